/*
 * Builds the places where someone can hide, each as a model with a usable box around it and an eye
 * pose to look out from. The cupboards, the locker and the shed share a slatted door whose gaps
 * lie at eye height, and are lined with a dark finish. The bed and the hedge reuse existing models
 * and add a few things near the eye. The eye has to match the openings in front of it, so moving a
 * door or its slats means checking the pose as well.
 */
#include "content/street/props/hiding_spots.h"

#include "content/street/furniture/bedroom.h"
#include "content/street/furniture/decor.h"
#include "content/street/furniture/goods.h"
#include "content/street/furniture/parts.h"
#include "content/street/outdoors/plants.h"

namespace Content {
namespace {

/// The inside of a hiding place is painted dark, since no shadow is baked there.
constexpr float Gloom = 0.28f;

/// `reach` is the part of the body that can be used.
Prop<HidingSpot> Hideout(Model body, const Bounds& reach, const Transform& eye) {
    // The bounds and the eye are copied into the function, which runs later. The padding keeps the
    // usable box just outside the model's surfaces.
    return {std::move(body), [=](const Rig& rig) {
                return HidingSpot{rig.Usable("Hiding Spot", reach.Padded(0.02f)), rig.Anchor("Eye", eye)};
            }};
}

struct Louvres {
    // Slats fill the door between these two heights, measured from its foot. Below and above them
    // it is solid.
    float bottom = 0;
    float top = 0;
    // The distance from one slat to the next.
    float pitch = 0.055f;
    /// The width of the door on either side of them.
    float stile = 0.06f;
};

/// A door with slats that can be seen through from close behind, standing on the origin.
Model LouvredDoor(const Finish& finish, const Vec2& size, const Louvres& louvres) {
    constexpr float Thickness = 0.024f;
    const float width = size.x - 2 * louvres.stile;
    const Shape frame = Box({louvres.stile, size.y, Thickness}).At((size.x - louvres.stile) / 2, 0, 0).Paired() +
                        Box({width, louvres.bottom, Thickness}) +
                        Box({width, size.y - louvres.top, Thickness}).At(0, louvres.top, 0);
    // Rounded to the nearest, as the heights need not be a whole number of pitches apart. The
    // cupboard's 0.93 over 0.055 is 16.9, so it gets 17 slats, where cutting off the fraction
    // would leave a wide gap at the top.
    const int count = static_cast<int>(std::round((louvres.top - louvres.bottom) / louvres.pitch));
    // Tilted by 45 degrees, a slat covers about 0.39 of its pitch when seen from straight in
    // front, and the rest is left open to look through.
    const Shape slats = Panel({width, 0.55f * louvres.pitch})
                            .Turned(-45, 0, 0)
                            .At(0, louvres.bottom, Thickness / 2)
                            .Repeated(count, {0, louvres.pitch, 0});
    Model door;
    door.Add(finish, frame + slats);
    // The inside of the door: the slats turned inside out, and a flattened copy of the frame just
    // behind the real one, both in the dark finish.
    return door.Add(finish.Shaded(Gloom),
                    slats.InsideOut() + frame.Scaled({1, 1, 0.1f}).At(0, 0, -Thickness / 2 - Skim));
}

/// A tall case with a dark lining and no doors. Its front is at `size.z`.
Model TallCase(const Finish& finish, const Vec3& size) {
    Model model;
    model.AddSolid(finish.Shaded(0.9f), Carcass(size), Blocks::BodiesAndLight);
    // The lining stands 0.025 in from the sides, the floor and the top. Set 0.024 forwards, it
    // ends 0.001 behind the front edge, so the case's own finish shows there.
    const Vec3 inner = size - Vec3{0.05f, 0.05f, 0.025f};
    return model.Add(finish.Shaded(Gloom), Carcass(inner, Skim).At(0, 0.025f, 0.024f));
}

Prop<HidingSpot> Press(const Finish& finish, const Finish& clothes) {
    constexpr Vec3 Size{1.16f, 1.98f, 0.6f};
    constexpr float DoorX = Size.x / 4;
    Model press = TallCase(finish, Size);
    press.Add(finish, Tapered({Size.x, Size.z}, {1.22f, 0.67f}, 0.07f).At(0, Size.y, 0.33f));
    press.Add(finish.Shaded(0.8f), Box({1.2f, 0.09f, 0.04f}).At(0, 0, Size.z + 0.02f));
    for (const float side : {-1.0f, 1.0f}) {
        // The doors are 0.024 thick and centred 0.012 in front of the case, so their backs are
        // flush with it. Fittings on the doors therefore start at Size.z + 0.024. A gap of 0.008
        // is left between the two.
        press.Add(LouvredDoor(finish, {0.572f, 1.87f}, {.bottom = 0.85f, .top = 1.78f}),
                  {DoorX * side, 0.1f, Size.z + 0.012f});
    }
    press.Add(finish.Shaded(0.87f), Fielded({0.42f, 0.62f}).At(DoorX, 0.2f, Size.z + 0.024f).Paired());
    const Shape sidePanels = Fielded({0.44f, 0.62f}).At(0, 0.2f, 0) + Fielded({0.44f, 0.92f}).At(0, 0.95f, 0);
    press.Add(finish.Shaded(0.8f), sidePanels.Turned(0, 90, 0).At(Size.x / 2, 0, Size.z / 2).Paired());
    press.Add(Metal::Brass, Knob(0.022f).At(0.035f, 1.02f, Size.z + 0.024f).Paired());
    // The coats hang in the left half, out of the way of the eye, which is behind the right door.
    press.Add(Coat(clothes.Shaded(0.5f)), {-0.42f, 1.85f, 0.3f}, 90)
        .Add(Coat(Fabric::Tweed.Shaded(0.5f)), {-0.25f, 1.85f, 0.3f}, 84);
    // The door's foot is at 0.1, so its slats span 0.95 to 1.88, and the eye at 1.55 looks out
    // between them.
    return Hideout(press, {{-0.6f, 0, 0}, {0.6f, Size.y, 0.64f}},
                   {{DoorX - 0.04f, 1.55f, Size.z - 0.26f}, Euler(3, -4, 0)});
}

} // namespace

Prop<HidingSpot> Wardrobe(const Finish& wood) {
    return Press(wood, Fabric::Wine);
}

Prop<HidingSpot> HallCloset() {
    return Press(Painted::White, Fabric::Navy);
}

Prop<HidingSpot> HidingBed(const Finish& wood, const Finish& cover) {
    Model bed = Bed(wood, cover);
    bed.Add(Carton({0.3f, 0.18f, 0.36f}), {0.52f, 0, 1.6f}, 14);
    // The eye is 0.15 above the floor and rolled by 4 degrees, as for a head lying down.
    return Hideout(bed, {{-0.75f, 0, 0.1f}, {0.75f, 0.62f, 2.08f}}, {{0, 0.15f, 1.55f}, Euler(-3, 0, 4)});
}

Prop<HidingSpot> Locker() {
    constexpr Vec3 Size{0.9f, 1.95f, 0.52f};
    constexpr Finish Steel{Surface::Rust, 0x7c9488};
    constexpr float DoorX = Size.x / 4;
    Model locker = TallCase(Steel, Size);
    for (const float side : {-1.0f, 1.0f}) {
        // With the door's foot at 0.03 the slats span 1.35 to 1.73, around the eye at 1.55.
        const Louvres vents{.bottom = 1.32f, .top = 1.7f, .pitch = 0.042f, .stile = 0.05f};
        locker.Add(LouvredDoor(Steel, {0.44f, 1.9f}, vents), {DoorX * side, 0.03f, Size.z + 0.012f});
    }
    locker.Add(Surface::Dials,
               Showing(Dial::Grille, Panel({0.28f, 0.16f})).At(DoorX, 0.16f, Size.z + 0.024f + Skim).Paired());
    locker.Add(Metal::Chrome, BarHandle(0.14f).Turned(0, 0, 90).At(0.04f, 1.05f, Size.z + 0.024f).Paired());
    return Hideout(locker, {{-0.45f, 0, 0}, {0.45f, Size.y, 0.55f}}, {{DoorX, 1.55f, Size.z - 0.17f}});
}

Prop<HidingSpot> Shed() {
    constexpr Vec3 Half{1.2f, 0, 1};
    constexpr float Eaves = 2.1f;
    constexpr float Ridge = 2.62f;
    constexpr float Jamb = 0.45f;
    constexpr Finish Boards{Surface::Planks, 0x8c6c58};
    const Shape back = Extrusion({{-Half.x, 0}, {Half.x, 0}, {Half.x, Eaves}, {0, Ridge}, {-Half.x, Eaves}}, 0.04f);
    // The right half of the front, mirrored to make the left. The notch in its outline leaves a
    // doorway 0.9 wide and 2 high, which the door below fills exactly.
    const Shape front =
        Extrusion({{Jamb, 0}, {Half.x, 0}, {Half.x, Eaves}, {0, Ridge}, {0, 2}, {Jamb, 2}}, 0.04f).Paired();
    // Shortened by 0.04 so that the sides fit between the front and the back, which reach 0.02
    // inwards from their positions.
    const Shape sides = Box({0.04f, Eaves, 2 * Half.z - 0.04f}).At(Half.x - 0.02f, 0, 0).Paired();
    // One pair of sloping beams serves for both the roof and its trim, so the two keep the same
    // pitch.
    const auto slope = [&](float thickness, float depth) {
        return Beam({0, Ridge + 0.02f, 0}, {Half.x + 0.14f, Eaves - 0.04f, 0}, {depth, thickness}).Paired();
    };

    Model shed;
    shed.AddSolid(Boards, back.At(0, 0, -Half.z) + front.At(0, 0, Half.z) + sides, Blocks::BodiesAndLight);
    shed.Add(Surface::Shingles, slope(0.06f, 2 * Half.z + 0.24f));
    // The roof ends at Half.z + 0.12, and this trim, 0.03 deep, is centred 0.015 beyond that, so
    // it sits against the roof's edge.
    shed.Add(Painted::White.Shaded(0.8f), slope(0.11f, 0.03f).At(0, -0.01f, Half.z + 0.135f) +
                                              Box({0.08f, Eaves, 0.08f}).At(Half.x - 0.01f, 0, Half.z).Fourfold());
    // Sunk by the width of its own bar, so that the bottom bar is under the floor and the opening
    // inside is the doorway's 0.9 by 2.
    shed.Add(Painted::White.Shaded(0.8f), Frame({1.04f, 2.14f}, 0.07f, 0.04f).At(0, -0.07f, Half.z));
    shed.Add(LouvredDoor(Wood::Weathered, {2 * Jamb, 2}, {.bottom = 1.2f, .top = 1.85f, .pitch = 0.09f, .stile = 0.1f}),
             {0, 0, Half.z});
    shed.Add(Wood::Weathered.Shaded(0.8f),
             Beam({-0.38f, 0.15f, 0}, {0.38f, 1.1f, 0}, {0.02f, 0.1f}).At(0, 0, Half.z + 0.02f));
    shed.Add(Metal::Iron, BarHandle(0.16f).Turned(0, 0, 90).At(-0.38f, 1.02f, Half.z + 0.015f));
    shed.Add(Boards.Shaded(Gloom), Carcass({2 * Half.x - 0.1f, Eaves, 2 * Half.z - 0.06f}).At(0, 0, 0.03f - Half.z));
    return Hideout(shed, {{-0.6f, 0, Half.z - 0.1f}, {0.6f, 2, Half.z + 0.04f}}, {{0, 1.55f, Half.z - 0.36f}});
}

Prop<HidingSpot> HidingHedge() {
    constexpr Vec3 Size{2.3f, 1.75f, 1.4f};
    // Close to the front of the hedge, which is at z = 0.7.
    constexpr Vec3 Eye{0, 0.9f, 0.42f};
    // From within, the hedge's skin is not drawn, so these leaves are all that the view is framed by.
    const Shape spray = Panel(Vec2(0.5f)).At(0, -0.25f, 0);
    Shape fringe;
    for (const Vec3& place : Arc(0.3f, 10, 334, 10)) {
        // The ring is stretched sideways into an oval around the view, 0.3 in front of the eye.
        // Multiplying x by 900 gives the sprays very different angles without any random numbers,
        // so the fringe is the same every time.
        fringe += spray.Turned(0, 0, 900 * place.x).At(Eye + Vec3{1.45f * place.x, place.y, 0.3f + 0.1f * place.y});
    }
    // The seed is fixed, so the hedge keeps one shape that the eye and the fringe can be fitted
    // to.
    Model hedge = Shrub(Size, 7);

    hedge.Add(Finish(Surface::Leaves, 0x909890), fringe);
    return Hideout(hedge, Bounds::Around({0, Size.y / 2, 0}, Size), {Eye});
}

} // namespace Content
