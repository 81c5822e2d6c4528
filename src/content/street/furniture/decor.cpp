/*
 * Builds floor coverings, wall pieces and tabletop objects from simple solids. Picture,
 * PictureGroup and StandingPhoto all go through Framed, which takes the frame, image and
 * proportions from the Subject's number, so the order of that enum matters. Wall pieces are raised
 * to their height here, while tabletop ones stay at the origin for the caller to place. Litter and
 * BookPile depend on their seed alone, and the same seed gives the same result.
 */
#include "content/street/furniture/decor.h"

#include "content/street/furniture/parts.h"
#include "engine/core/random.h"

#include <array>

namespace Content {
namespace {

constexpr float EyeLevel = 1.6f;
constexpr float Pile = 0.012f;

/// Stands on the origin, with its back on Z = 0.
Model Framed(Subject subject, float scale) {
    // The number decides three things: even subjects get walnut and odd ones brass, those before
    // Family are portraits, and the remainder by 4 picks the quarter of the image. Lake is 5, so
    // it gets brass and quarter 1 of the scenes.
    const int index = static_cast<int>(subject);
    const bool isPortrait = subject < Subject::Family;
    const Vec2 size = (isPortrait ? Vec2{0.42f, 0.52f} : Vec2{0.66f, 0.54f}) * scale;
    const float bar = 0.045f * scale;
    Model picture;
    picture.Add(index % 2 == 0 ? Wood::Walnut : Metal::Brass.Shaded(0.75f), Frame(size, bar, 0.03f * scale));
    // The image fills the opening inside the bars: at full size a portrait of 0.42 by 0.52 leaves
    // 0.33 by 0.43.
    return picture.Add(isPortrait ? Surface::Portraits : Surface::Scenes,
                       Panel(size - 2 * bar).Quarter(index % 4).At(0, bar, 0.012f * scale));
}

Shape Frond(float length, float droop) {
    Shape frond;
    // A frond is two triangles that share an edge at the crest: one widens from the root, the
    // other narrows to the tip. A larger droop lowers the tip. At length 0.42 and droop 0.8 it
    // falls to 0.042, while the crest stays at 0.315. A negative droop raises it.
    const Vec3 crest{0, 0.75f * length, 0.35f * length};
    const Vec3 across{0.11f * length, 0.03f, 0};
    frond.AddFace({{}, crest + across, crest - across});
    frond.AddFace({crest - across, crest + across, {0, (0.9f - droop) * length, 0.75f * length}});
    return frond.TwoSided();
}

} // namespace

Model Rug(float width, float depth, std::uint32_t tint) {
    Model rug;
    rug.Add(Finish(Surface::Rug, tint), Sheet({width, depth}).At(0, Pile, 0));
    // The fringe starts exactly at the rug's edge, since its middle is half its own 0.07 further
    // out. It lies at half the pile.
    return rug.Add(Finish(Surface::Wicker, 0xb0a484),
                   Sheet({0.07f, depth}).At(width / 2 + 0.035f, Pile / 2, 0).Paired());
}

Model Runner(float length, std::uint32_t tint) {
    // Modelled along X and then turned a quarter, so that the length runs along Z.
    return Model().Add(Finish(Surface::Braid, tint),
                       Tapered({length, 1}, {length - 0.02f, 0.98f}, Pile).Turned(0, 90, 0));
}

Model OvalRug(float width, float depth, std::uint32_t tint) {
    // A circle of the full width, squeezed along Z by depth / width: 2 by 1 gives 0.5. The width
    // must not be zero.
    const Shape round = Lathe({{width / 2, Pile}, {width / 4, Pile}, {0, Pile}}, 16);
    return Model().Add(Finish(Surface::Braid, tint), round.Scaled({1, 1, depth / width}));
}

Model Mat(const Finish& fabric) {
    Model mat;
    return mat.Add(fabric, Tapered({0.8f, 0.5f}, {0.77f, 0.47f}, 0.016f));
}

Model PottedPlant() {
    Model plant;
    plant.AddSolid(Glazed::Terracotta,
                   Lathe({{0.11f, 0}, {0.16f, 0.26f}, {0.18f, 0.26f}, {0.18f, 0.31f}, {0.15f, 0.31f}}),
                   Blocks::BodiesAndLight);
    // Soil reaches 0.16, wider than the pot's mouth of 0.15, so its edge is hidden under the lip.
    plant.Add(Surface::Dirt, Lathe({{0.16f, 0.28f}, {0, 0.29f}}));
    // The tall fronds are narrowed along Z before they are ringed, which draws each one towards
    // the stem. Done afterwards, it would flatten the whole plant.
    plant.Add(Finish(Surface::Wood, 0x4c7038),
              (Frond(0.5f, 0.25f).Ringed(6) + Frond(0.85f, -0.1f).Scaled({1, 1, 0.45f}).Ringed(5)).At(0, 0.28f, 0));
    return plant.Add(Finish(Surface::Wood, 0x8c7838), Frond(0.42f, 0.8f).Turned(0, 25, 0).Ringed(3).At(0, 0.28f, 0));
}

Model CoatStand() {
    Model stand;
    stand.Add(Wood::Walnut, Lathe({{0.19f, 0}, {0.17f, 0.03f}, {0.025f, 0.08f}, {0.02f, 1.8f}, {0, 1.83f}}, 6));
    stand.Add(Metal::Brass,
              Tube({{0, 1.62f, 0}, {0, 1.62f, 0.11f}, {0, 1.72f, 0.16f}}, {.radius = 0.008f, .sides = 3}).Ringed(4));
    // The coat hangs down from its collar, so this point is at the hook and the hem ends 0.63
    // above the floor.
    stand.Add(Coat(Fabric::Navy.Shaded(0.6f)), {0, 1.68f, 0.11f});
    stand.Add(
        Finish(Surface::Weave, 0x484038),
        Lathe({{0, 0}, {0.16f, 0}, {0.09f, 0.02f}, {0.08f, 0.11f}, {0, 0.1f}}).Turned(14, 0, 0).At(0, 1.76f, 0.03f));
    // Deeper in front than behind, 0.2 against 0.15, because the coat hangs on that side.
    return stand.Block({{-0.15f, 0, -0.15f}, {0.15f, 1.8f, 0.2f}}, Blocks::Bodies);
}

Model Coat(const Finish& fabric) {
    // The body is flattened before the sleeves join it, so the sleeves keep their round section.
    const Shape body =
        Lathe({{0, -1.05f}, {0.24f, -1.05f}, {0.18f, -0.5f}, {0.21f, -0.12f}, {0.05f, -0.02f}, {0, 0}}, 7)
            .Scaled({1, 1, 0.4f});
    const Shape sleeves =
        Tube({{0.17f, -0.11f, 0}, {0.23f, -0.4f, 0.01f}, {0.22f, -0.72f, 0.04f}}, {.radius = 0.055f, .sides = 4})
            .Paired();
    Model coat;
    return coat.Add(fabric, (body + sleeves).Crumpled(0.01f, 5));
}

Model Shoes() {
    // The profile has its toe towards +X. The turn points it along Z, and the callers below add
    // their own angles to that.
    const Shape shoe = Extrusion({{-0.13f, 0}, {0.13f, 0}, {0.12f, 0.04f}, {-0.01f, 0.09f}, {-0.13f, 0.09f}}, 0.085f)
                           .Turned(0, -90, 0);
    Model shoes;
    shoes.Add(Finish(Surface::Plastic, 0x4c3020),
              shoe.Turned(0, 6, 0).At(-0.22f, 0, 0) + shoe.Turned(0, -14, 0).At(-0.1f, 0, 0.03f));
    // The scale applies after the placing, so it shrinks the positions too: 0.38 becomes about
    // 0.25.
    return shoes.Add(Plastic::Red,
                     (shoe.At(0.15f, 0, 0) + shoe.Turned(0, 50, 0).At(0.38f, 0, 0.1f)).Scaled(Vec3(0.65f)));
}

Model Litter(std::uint64_t seed) {
    Random random(seed);
    Model litter;
    for (int sheet = 0; sheet < 5; ++sheet) {
        // Each sheet gets its own height, from 2 to 6 times Skim, so sheets that overlap never
        // share a plane and flicker.
        const Vec3 place{0.4f * random.Signed(), Skim * static_cast<float>(sheet + 2), 0.4f * random.Signed()};
        litter.Add(Surface::Papers,
                   Sheet({0.23f, 0.3f}).Quarter(sheet % 2).Turned(0, 360 * random.Value(), 0).At(place));
    }
    return litter;
}

Model Picture(Subject subject, float tilt) {
    Model picture;
    // Half a portrait's height of 0.52 is taken off, which centres it on eye level. The tilt turns
    // it about the middle of its lower edge.
    return picture.Add(Framed(subject, 1), Transform{{0, EyeLevel - 0.26f, 0}, Euler(0, 0, tilt)});
}

Model PictureGroup(int variant) {
    // The remainder keeps to the four portraits, and three places in a row always differ. Variant
    // 2 gives Child, ScratchedOut and Mother. The variant must not be negative, as the remainder
    // would be too.
    const auto sitter = [&](int place) { return static_cast<Subject>((variant + place) % 4); };
    Model group;
    group.Add(Framed(sitter(0), 0.8f), {0.5f, EyeLevel - 0.28f, 0});
    group.Add(Framed(sitter(1), 1), {0.02f, EyeLevel - 0.16f, 0});
    return group.Add(Framed(sitter(2), 0.7f), Transform{{-0.46f, EyeLevel - 0.3f, 0}, Euler(0, 0, 8)});
}

Model Notice(Paper paper) {
    Model notice;
    notice.Add(Surface::Papers, Showing(paper, Panel({0.3f, 0.38f})).Turned(0, 0, 2).At(0, EyeLevel - 0.25f, 2 * Skim));
    // The pin sits near the top of the sheet, 0.365 above its foot. The tilt of 2 degrees moves
    // that point about 0.013 to the left, hence the X of -0.012.
    return notice.Add(Plastic::Red, Knob(0.008f).At(-0.012f, EyeLevel + 0.115f, 2 * Skim));
}

Model WallClock() {
    constexpr float Height = 2;
    Model clock;
    clock.Add(Wood::Cherry, Forwards(Lathe({{0.19f, 0}, {0.175f, 0.045f}, {0.15f, 0.02f}}, 12)).At(0, Height, 0));
    // Position and radius must match the dial drawn below, or the recorded face would no longer
    // lie on it.
    clock.clockFaces = {{{0, Height, 0.025f}, {}, Vec3(0.16f)}};
    return clock.Add(Surface::Dials, Showing(Dial::Clock, Disc(0.16f, 12)).At(0, Height, 0.025f));
}

Model Mirror() {
    // Frame and glass take the same stretch and height from here, so the glass keeps fitting its
    // frame.
    const auto oval = [](const Shape& shape) { return shape.Scaled({1, 1.45f, 1}).At(0, EyeLevel - 0.05f, 0); };
    Model mirror;
    mirror.Add(Metal::Brass, oval(Forwards(Hoop(0.26f, 0.025f, 12))));
    return mirror.Add(Surface::Mirror, oval(Disc(0.255f, 12).At(0, 0, 0.012f)));
}

Model LightSwitch() {
    Model plate;
    plate.Add(Plastic::Beige, Fielded({0.08f, 0.12f}, 0.006f).At(0, 1.2f, 0));
    return plate.Add(Plastic::Grey, Panel({0.016f, 0.03f}).At(0, 1.245f, 0.006f + Skim));
}

Model Curtains(const Finish& fabric, float width, float top, float bottom) {
    constexpr float Out = 0.12f;
    const float reach = width / 2 + 0.26f;
    const float drop = top - bottom;
    // Works in the panel's own space, where the top is Y = 0, so it must run before the panel is
    // moved. The pull peaks at 0.4 when 0.625 of the way down and eases to about 0.24 at the hem.
    // There, an inner edge at -0.24 moves to about -0.06. The drop must not be zero.
    const auto gather = [&](const Vec3& point) {
        const float pull = 0.4f * std::sin(Pi * 0.8f * Clamp01(-point.y / drop));
        return Vec3{Lerp(point.x, 0.22f, pull), point.y, point.z};
    };
    Model curtains;
    curtains.Add(fabric, Drape({0.48f, drop}, 4, 0.06f).Warped(gather).At(reach - 0.27f, top, Out).Paired());
    curtains.Add(Wood::Walnut,
                 Tube({{-reach, top + 0.01f, Out}, {reach, top + 0.01f, Out}}, {.radius = 0.016f, .sides = 4}));
    // The rod joins the pole to the wall at Z = 0, and the ball caps the pole's end.
    return curtains.Add(Wood::Walnut,
                        (Ball(Vec3(0.032f), 4).At(0, 0, Out) + Tube({{}, {0, 0, Out}}, {.radius = 0.01f, .sides = 3}))
                            .At(reach, top + 0.01f, 0)
                            .Paired());
}

Model Vase(const Finish& glaze) {
    const Shape stalk = Tube({{0, 0.2f, 0}, {0, 0.42f, 0.04f}, {0, 0.44f, 0.11f}}, {.radius = 0.004f, .sides = 3});
    Model vase;
    // The last point dips to 0.22 inside the neck and closes it. The stalks start lower, at 0.2,
    // so their ends are hidden.
    vase.Add(glaze, Lathe({{0.04f, 0}, {0.075f, 0.09f}, {0.03f, 0.2f}, {0.042f, 0.25f}, {0, 0.22f}}, 7));
    vase.Add(Fabric::Olive, stalk.Ringed(3));
    // Ringed by three like the stalks, so each flower lands on a stalk's end.
    return vase.Add(Fabric::Wine, Ball({0.025f, 0.032f, 0.025f}, 4).At(0, 0.415f, 0.12f).Ringed(3));
}

Model BookPile(std::uint64_t seed) {
    constexpr std::array Covers{Fabric::Wine, Fabric::Navy, Fabric::Olive, Fabric::Mustard};
    constexpr float Thickness = 0.035f;
    Random random(seed);
    Model pile;
    // The draw is the top level and the loop runs down to 0, so a draw of 1 makes two books.
    for (int level = random.Range(1, 3); level >= 0; --level) {
        Model book;
        book.Add(random.Pick(Covers), Box({0.16f, Thickness, 0.22f}));
        // The pages stick out 0.0025 at both ends and on the +X side, but stay inside the cover at
        // the spine.
        book.Add(Fabric::Linen, Box({0.155f, Thickness - 0.012f, 0.225f}).At(0.005f, 0.006f, 0));
        pile.Add(book, {0, Thickness * static_cast<float>(level), 0}, 18 * random.Signed());
    }
    return pile;
}

Model StandingPhoto(Subject subject) {
    Model photo;
    photo.Add(Framed(subject, 0.4f), Transform{{}, Euler(-12, 0, 0)});
    // The strut meets the photo's back: leaned by 12 degrees, the back lies about 0.03 behind the
    // origin at a height of 0.14.
    return photo.Add(Painted::Black, Panel({0.15f, 0.19f}).InsideOut().Turned(-12, 0, 0) +
                                         Beam({0, 0, -0.09f}, {0, 0.14f, -0.03f}, {0.03f, Skim}));
}

Model AlarmClock() {
    Model clock;
    clock.Add(Wood::Walnut, Box({0.16f, 0.075f, 0.09f}));
    return clock.Add(Finish(Surface::Dials, 0xff3820, 3),
                     Showing(Dial::Readout, Panel({0.13f, 0.065f})).At(0, 0.005f, 0.045f + Skim));
}

Model Radio() {
    // Half the depth of the case, and so the Z of its front, on which the grille, dial and knobs
    // are placed.
    constexpr float Front = 0.07f;
    Model radio;
    radio.Add(Wood::Cherry, Bevelled({0.36f, 0.21f, 2 * Front}, 0.02f));
    radio.Add(Finish(Surface::Dials, 0xe0c898),
              Showing(Dial::Grille, Panel({0.17f, 0.15f})).At(0.065f, 0.03f, Front + Skim));
    radio.Add(Finish(Surface::Plastic, 0xffb850, 1.2f), Panel({0.1f, 0.04f}).At(-0.09f, 0.13f, Front + Skim));
    radio.Add(Plastic::Beige, Knob().At(-0.12f, 0.07f, Front).Repeated(2, {0.06f, 0, 0}));
    return radio.Add(Metal::Chrome,
                     Tube({{-0.14f, 0.2f, -0.04f}, {0.05f, 0.5f, -0.04f}}, {.radius = 0.004f, .sides = 3}));
}

Model Candlestick() {
    Model stick;
    stick.Add(Metal::Brass, Lathe({{0.05f, 0}, {0.01f, 0.025f}, {0.01f, 0.11f}, {0.028f, 0.13f}, {0, 0.13f}}, 5));
    return stick.Add(Painted::Cream, Lathe({{0.012f, 0.13f}, {0.011f, 0.25f}, {0, 0.26f}}, 4));
}

Model Bottle(std::uint32_t colour) {
    Model bottle;
    return bottle.Add(Finish(Surface::Enamel, colour),
                      Lathe({{0.038f, 0}, {0.038f, 0.15f}, {0.014f, 0.2f}, {0.012f, 0.26f}, {0, 0.262f}}, 5));
}

} // namespace Content
