/*
 * Builds what stands before a house's doors: a stoop, a roofed porch, a number plate and a
 * garage's ramp. Each is modelled with the house's wall at Z = 0 and +Z leading away from it. The
 * deck is as high as the ground floor, so that one can walk straight in, and the porch takes its
 * stoop, posts, rails and roof from that height upwards.
 */
#include "content/street/building/porch.h"

#include "content/street/building/roof.h"
#include "content/street/building/stairs.h"

namespace Content {
namespace {

constexpr float Deck = FloorLevel(0);
constexpr float Headroom = 2.45f;

void AddRail(Model& porch, const Vec3& from, const Vec3& to, const Finish& trim) {
    Bounds extent;
    extent.Include(from);
    // The two ends alone span a box with no thickness, which the padding below makes solid. It
    // fits only a rail that runs along X or Z.
    extent.Include(to + Axis::Up);
    porch.Add(Balustrade(from, to, trim)).Block(extent.Padded(0.04f), Blocks::Bodies);
}

} // namespace

Model Stoop(const Vec2& size, const Finish& finish) {
    constexpr float Tread = 0.35f;
    Model stoop;
    stoop.AddSolid(finish, Box({size.x, Deck, size.y}).At(0, 0, size.y / 2));
    // One step at half the deck's height, so that neither rise is more than 0.1.
    return stoop.AddSolid(finish.Shaded(0.85f),
                          Box({std::min(size.x, 2.4f), Deck / 2, Tread}).At(0, 0, size.y + Tread / 2));
}

Model Porch(const Vec2& size, const Facade& facade) {
    constexpr float HalfEntry = 1.2f;
    constexpr float Overhang = 0.25f;
    const Vec2 corner{size.x / 2 - 0.1f, size.y - 0.1f};
    // Only a porch wider than 4.2 m has room for front rails beside the entry. At 5 m they run
    // from 1.2 to 2.4 on either side, and at 3.2 m the front stays open.
    const bool isWide = corner.x > HalfEntry + 0.8f;
    const Shape post = Box({0.14f, Headroom, 0.14f});

    Model porch = Stoop(size, Finish(Surface::Decking));
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 outer{side * corner.x, Deck, corner.y};
        porch.AddSolid(facade.trim, post.At(outer), Blocks::BodiesAndLight);
        AddRail(porch, {outer.x, Deck, 0}, outer, facade.trim);
        if (isWide) {
            const Vec3 inner{side * HalfEntry, Deck, corner.y};
            porch.AddSolid(facade.trim, post.At(inner), Blocks::BodiesAndLight);
            AddRail(porch, inner, outer, facade.trim);
        }
    }
    // Depth comes first, because the roof is turned by a quarter when it is added.
    const Vec2 cover{size.y + Overhang, size.x + 2 * Overhang};
    // The wider the porch, the flatter its roof, to keep it low: 0.45 at a width of 3.2 m, but
    // about 0.31 at 5 m.
    const float pitch = std::min(0.45f, 1.7f / cover.y);
    return porch.Add(GabledRoof(cover, pitch, facade.walls, facade), {0, Deck + Headroom, cover.x / 2}, 90);
}

Model HouseNumber(int number) {
    // The strokes of a figure of eight: clockwise from the top, and then the middle one.
    constexpr std::array<Vec2, 7> Strokes{{{0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}, {0, 0}}};
    // Which strokes each figure lights: 7 is the top and the two on the right. There are only ten
    // figures, so `at` throws for a number outside 0 to 9.
    constexpr std::array<std::string_view, 10> Figures{"012345", "12",     "01346", "01236",   "1256",
                                                       "02356",  "023456", "012",   "0123456", "012356"};
    constexpr Vec3 Middle{0, 1.55f, 0.02f};
    constexpr float Unit = 0.04f;
    constexpr float Weight = 0.024f;

    Model plate;
    plate.Add(Painted::Black, Box(Bounds::Around(Middle, {0.19f, 0.27f, 0.02f})));
    for (const char index : Figures.at(number)) {
        const Vec2 stroke = Strokes.at(index - '0');
        // Strokes centred on X = 0 lie flat and the others stand. Each is 0.104 long, its own
        // weight more than two units, so that the corners close.
        const Vec2 size = Weight + 2 * Unit * (stroke.x == 0 ? Vec2(1, 0) : Vec2(0, 1));
        // Whoever reads it has -X on the right.
        const Vec3 place = Middle + Vec3(-stroke.x * Unit, stroke.y * Unit - size.y / 2, 0.015f);
        plate.Add(Finish(Surface::Paint, 0xf0d080), Panel(size).At(place));
    }
    return plate;
}

Model Apron(float width) {
    constexpr float Length = 1.5f;
    const Finish concrete(Surface::Concrete);
    Model apron;
    apron.Add(concrete, Extrusion({{0, 0}, {Length, 0}, {0, Deck}}, width).Turned(0, -90, 0));
    // Down by the deck's height over the length of the ramp.
    const Quat slope = LookRotation({0, -Deck, Length});
    // A tilted box as thick as the deck is high, centred on the ground half way along, so its top
    // follows the slope that is seen.
    apron.solids.push_back({{{0, 0, Length / 2}, slope}, {width, Deck, Length}, Blocks::Bodies, Footing::Concrete});
    return apron;
}

} // namespace Content
