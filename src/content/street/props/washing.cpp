/*
 * Builds the washing machine, the clothes basket, the bath with its shower, and the toilet. Each
 * function puts together a fixed body and returns it with a function that adds the use spot and,
 * where there are some, the moving or hidden parts: the drum and the steam, the spawn point, the
 * overflow. Those parts are kept out of the body because they turn, play or appear on their own.
 * Backs are at Z 0, against the wall, except for the basket, which is round and centred on its
 * origin.
 */
#include "content/street/props/washing.h"

#include "content/street/furniture/decor.h"
#include "content/street/furniture/marks.h"
#include "content/street/furniture/parts.h"
#include "content/street/props/effects.h"
#include "engine/graphics/particle_system.h"

namespace Content {
namespace {

constexpr float MachineFront = 0.62f;
constexpr Vec3 Porthole{0, 0.43f, MachineFront};

/// Shallow enough to turn between the machine's front and the bulge of its glass.
Model Drum() {
    // Off centre, so that the turning can be seen. It reaches 0.04 forwards before crumpling,
    // while the glass bulges from 0.045 at its rim to 0.07 in the middle; a thicker bundle would
    // poke through.
    const Shape bundle = Ball({0.085f, 0.06f, 0.02f}, 6).Crumpled(0.008f, 1).At(0, -0.1f, 0.02f);
    Model drum;
    // A little larger than the chrome ring's inner radius of 0.18, so that the ring hides the
    // edge.
    drum.Add(Finish(Surface::Dials, 0x788088), Showing(Dial::Grille, Disc(0.19f)).At(0, 0, Skim));
    drum.Add(Fabric::Tartan, bundle)
        .Add(Fabric::Linen, bundle.Turned(0, 0, 75))
        .Add(Fabric::Navy, bundle.Turned(0, 0, -70));
    return drum;
}

Model Bath() {
    constexpr Vec3 Size{1.7f, 0.56f, 0.78f};
    // One outline of the bath at a given height, drawn in from the full size by `inset`. The
    // squareness stretches a unit circle and cuts it off at 1: at 1.5 the point at 45 degrees goes
    // from 0.71 to 1.06 and becomes a corner at 1, while at 1 nothing is cut and the ring stays an
    // oval.
    const auto ring = [&](float height, float inset, float squareness) {
        std::vector<Vec3> points;
        // The arc stops short of a full circle, so that no point is repeated where the ring
        // closes.
        for (const Vec3& round : Arc(1, 15, 345, 12)) {
            const Vec2 point =
                glm::clamp(Vec2(round) * squareness, -1.0f, 1.0f) * (Vec2{Size.x, Size.z} / 2.0f - inset);
            points.emplace_back(point.x, height, point.y + Size.z / 2);
        }
        return points;
    };
    Model bath;
    // Goes up the outside of the lip, over it and down the inside. The last inset, 0.39, is half
    // the bath's depth, so that ring shrinks to a line along the middle and closes the bottom. A
    // larger one would turn the ring inside out.
    bath.Add(Glazed::White, Loft({ring(Size.y - 0.05f, 0, 1.5f), ring(Size.y, 0, 1.5f), ring(Size.y, 0.07f, 1.2f),
                                  ring(0.2f, 0.14f, 1.15f), ring(0.14f, 0.39f, 1)}));
    // The tiled sides are 0.52 high and 0.01 in from the edge all round, so their top is tucked
    // under the lip, which starts at 0.51.
    bath.Add(Finish(Surface::Tile, 0xb8d0c8), Tray(Size - Vec3{0.02f, 0.04f, 0.02f}, 0.02f).At(0, 0, Size.z / 2));
    bath.Block(Blocks::BodiesAndLight, Footing::Tile);
    return bath.Add(Finish(Surface::Stain, 0x603818), Sheet({0.6f, 0.3f}).At(-0.25f, 0.185f, Size.z / 2));
}

} // namespace

Prop<WashingMachineProp> WashingMachineUnit() {
    constexpr float Fascia = MachineFront + Skim;
    Model body;
    body.AddSolid(Glazed::White, Backed(Bevelled({0.66f, 0.92f, MachineFront}, 0.015f)), Blocks::BodiesAndLight);
    body.Add(Plastic::Grey, Panel({0.61f, 0.12f}).At(0, 0.77f, Fascia) + Panel({0.62f, 0.012f}).At(0, 0.12f, Fascia));
    body.Add(Plastic::Beige, Fielded({0.18f, 0.08f}).At(0.19f, 0.79f, Fascia));
    body.Add(Metal::Chrome,
             Knob(0.036f).At(-0.2f, 0.83f, Fascia) + Knob(0.014f).At(-0.07f, 0.83f, Fascia).Repeated(2, {0.06f, 0, 0}));
    body.Add(Finish(Surface::Plastic, 0xff6030, 4), Disc(0.01f, 5).At(0.045f, 0.83f, Fascia + Skim));
    body.Add(Metal::Chrome,
             Forwards(Lathe({{0.245f, 0}, {0.23f, 0.045f}, {0.185f, 0.045f}, {0.18f, 0}}, 12)).At(Porthole));
    // Starts at the point 0.185, 0.045 of the chrome ring's profile and has as many sides, so the
    // two join without a gap.
    body.Add(Surface::Glass, Forwards(Lathe({{0.185f, 0.045f}, {0, 0.07f}}, 12)).At(Porthole));
    body.Add(FloorStain(0.9f, 0x303830), {0.1f, 0, 0.75f});
    return {body, [](const Rig& rig) {
                // The drum is modelled round its own centre and hung from a child at the porthole,
                // so that turning it about Z keeps it in place. The use box ends where the glass
                // bulges furthest, 0.07 in front of the machine.
                return WashingMachineProp{
                    rig.Usable("Washing Machine", {{-0.34f, 0, 0.1f}, {0.34f, 0.94f, MachineFront + 0.07f}}),
                    rig.Child("Porthole", {Porthole}).Part("Drum", Drum()),
                    AddSteam(rig.Child("Steam", {{0, 0.95f, MachineFront - 0.05f}}))};
            }};
}

Prop<BasketProp> ClothingBasket() {
    constexpr float Rim = 0.55f;
    Model body;
    body.AddSolid(Finish(Surface::Wicker, 0xd0a868),
                  Lathe({{0.19f, 0}, {0.24f, Rim}}, 9) + Hoop(0.235f, 0.02f, 9).At(0, Rim - 0.01f, 0),
                  Blocks::BodiesAndLight);
    body.Add(Fabric::Linen, Ball({0.22f, 0.09f, 0.22f}).Crumpled(0.015f, 1).At(0, Rim, 0));
    body.Add(Fabric::Tartan, Ball({0.14f, 0.07f, 0.12f}, 6).Crumpled(0.02f, 2).At(0.05f, Rim + 0.07f, 0.04f));
    // Lies over the rim: out past the basket's radius of 0.24, then down the outside.
    body.Add(Fabric::Navy, Tube({{-0.05f, Rim + 0.07f, 0},
                                 {-0.1f, Rim + 0.05f, 0.22f},
                                 {-0.11f, Rim - 0.06f, 0.26f},
                                 {-0.1f, Rim - 0.3f, 0.23f}},
                                {.radius = 0.045f, .sides = 4, .endRadius = 0.03f}));
    return {body, [](const Rig& rig) {
                // The spawn point is at 0.75, above the heap, whose top is at about 0.69, so that
                // what appears there does not start inside it.
                return BasketProp{rig.Usable("Clothing Basket", {{-0.28f, 0, -0.28f}, {0.28f, Rim + 0.12f, 0.28f}}),
                                  rig.Anchor("Spawn Point", {{0, Rim + 0.2f, 0}})};
            }};
}

Prop<UseSpot> Shower() {
    constexpr float Rail = 2.1f;
    constexpr float Edge = 0.72f;
    constexpr float Taps = -0.55f;
    Model body = Bath();
    // Starts 0.01 below the top of the bath, so that no wall shows between them.
    body.Add(Finish(Surface::Tile, 0xb8d0c8), Backed(Box({1.7f, 1.6f, 0.014f})).At(0, 0.55f, 0));
    body.Add(Metal::Chrome, Tube({{0, 0.75f, 0.04f}, {0, 1.95f, 0.04f}, {0, 2.04f, 0.12f}, {0, 2, 0.3f}},
                                 {.radius = 0.013f, .sides = 4})
                                .At(Taps, 0, 0));
    // The profile hangs down from its narrow end at the origin, so the head tilts about the joint
    // and stays on the end of the pipe, which is at the same place.
    body.Add(Metal::Chrome, Lathe({{0, -0.06f}, {0.075f, -0.06f}, {0.015f, 0}}).Turned(-20, 0, 0).At(Taps, 2, 0.3f));
    body.Add(Metal::Chrome, (Knob(0.035f).At(0.1f, 0, 0).Paired() +
                             Tube({{}, {0, 0, 0.14f}, {0, -0.05f, 0.17f}}, {.radius = 0.018f, .sides = 4}))
                                .At(Taps, 0.75f, 0.014f));
    body.Add(Metal::Chrome, Tube({{-0.84f, Rail, 0},
                                  {-0.84f, Rail, Edge - 0.06f},
                                  {-0.78f, Rail, Edge},
                                  {0.78f, Rail, Edge},
                                  {0.84f, Rail, Edge - 0.06f},
                                  {0.84f, Rail, 0}},
                                 {.radius = 0.012f, .sides = 4}));
    // Hangs from the rail to 0.58, just above the bath's edge at 0.56. It covers X -0.065 to 0.785
    // and leaves the end with the taps open.
    body.Add(Finish(Surface::DiamondPaper, 0xc8dcd0), Drape({0.85f, 1.52f}, 6, 0.06f).At(0.36f, Rail, Edge));
    body.Add(Bottle(0xd87890), {-0.78f, 0.56f, 0.07f});
    return {body, [](const Rig& rig) { return rig.Usable("Shower", {{-0.85f, 0.3f, 0.05f}, {0.85f, 2, 0.8f}}); }};
}

Prop<ToiletProp> Toilet() {
    const auto oval = [](const Shape& shape) { return shape.Scaled({1, 1, 1.3f}); };
    // Scales first and moves afterwards; the other way round, the offset of 0.45 would be
    // stretched to 0.585. Whatever belongs to the bowl goes through here, so that it stays
    // concentric with it.
    const auto onBowl = [&](const Shape& shape) { return oval(shape).At(0, 0, 0.45f); };
    Model body;
    body.Add(
        Glazed::White,
        onBowl(Lathe({{0.13f, 0}, {0.1f, 0.16f}, {0.18f, 0.32f}, {0.19f, 0.4f}, {0.15f, 0.4f}, {0.09f, 0.27f}}, 10)));
    body.Add(Glazed::White, Box({0.2f, 0.4f, 0.21f}).At(0, 0, 0.145f) +
                                Bevelled({0.46f, 0.38f, 0.18f}, 0.025f).At(0, 0.4f, 0.1f) +
                                Bevelled({0.49f, 0.04f, 0.21f}, 0.012f).At(0, 0.775f, 0.105f));
    body.Block(Blocks::Bodies, Footing::Tile);
    // At this height the inside of the bowl has a radius of about 0.108, so a disc of 0.115 runs
    // slightly into the glaze and leaves no gap.
    body.Add(Finish(Surface::Enamel, 0x70b0d0), onBowl(Lathe({{0.115f, 0.31f}, {0, 0.31f}}, 10)));
    body.Add(Wood::Cherry, onBowl(Lathe({{0.2f, 0.4f}, {0.19f, 0.425f}, {0.135f, 0.425f}, {0.125f, 0.4f}}, 10)));
    body.Add(Wood::Cherry, oval(Cylinder(0.175f, 0.018f, 10)).Turned(87, 0, 0).At(0, 0.64f, 0.21f));
    body.Add(Metal::Chrome, BarHandle(0.07f).At(0.18f, 0.72f, 0.19f));
    // Stands on the lid of the cistern, whose top is at 0.775 + 0.04 = 0.815.
    body.Add(Fabric::Linen, Cylinder(0.055f, 0.1f, 7).At(-0.14f, 0.815f, 0.1f));
    body.Add(Plastic::Red, Lathe({{0.06f, 0}, {0.045f, 0.06f}, {0, 0.08f}}, 6).At(0.22f, 0, 0.2f));
    body.Add(Wood::Pine, Tube({{0.22f, 0.06f, 0.2f}, {0.22f, 0.4f, 0.22f}}, {.radius = 0.01f, .sides = 3}));

    constexpr Finish Sludge{Surface::Scum, 0x805030};
    // Starts on top of the seat, goes out over its edge and follows the bowl down, getting
    // thinner. `Ringed` sets seven of them round the axis before `onBowl` makes the whole oval.
    const Shape trickle = Tube({{0.17f, 0.425f, 0}, {0.205f, 0.4f, 0}, {0.185f, 0.31f, 0}, {0.11f, 0.16f, 0}},
                               {.radius = 0.022f, .sides = 4, .endRadius = 0.008f});
    Model filth;
    filth.Add(Sludge, onBowl(Lathe({{0.15f, 0.43f}, {0, 0.44f}}, 10) + trickle.Ringed(7)));
    filth.Add(Finish(Surface::Stain, 0x402810), Panel({0.42f, 0.36f}).At(0, 0.42f, 0.245f));
    filth.Add(FloorStain(1.1f, 0x302008), {0, 0, 0.6f});
    // The filth is copied into the function, as it is a local that is gone by the time the prop is
    // built. It becomes a part that starts inactive and shows the overflow when activated.
    return {body, [filth](const Rig& rig) {
                GameObject& overflow = rig.Part("Filth", filth);
                overflow.SetActive(false);
                return ToiletProp{rig.Usable("Toilet", {{-0.27f, 0, 0.05f}, {0.27f, 0.84f, 0.73f}}), overflow};
            }};
}

} // namespace Content
