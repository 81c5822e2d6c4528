/*
 * Builds loose objects from simple solids, borrowing Bottle and Dish for the leftovers and the
 * candles. Nothing here calls Block. Things that tilt or lean, such as the doll's head and the
 * bicycle, are modelled straight and then placed with a single transform, so their parts stay
 * together. OldNewspapers is the one function with a seed, and the same seed gives the same
 * stacks.
 */
#include "content/street/furniture/clutter.h"

#include "content/street/furniture/decor.h"
#include "content/street/furniture/goods.h"
#include "content/street/furniture/parts.h"
#include "engine/core/random.h"

namespace Content {

Model DroppedShirt(const Finish& fabric) {
    const Shape sleeves =
        Tube({{0.15f, 0, 0.18f}, {0.38f, 0, 0.2f}, {0.48f, 0, -0.02f}}, {.radius = 0.06f, .sides = 4}) +
        Tube({{-0.15f, 0, 0.18f}, {-0.33f, 0, 0.02f}, {-0.3f, 0, -0.25f}}, {.radius = 0.06f, .sides = 4});
    const Shape shirt = Padded({0.42f, 0.1f, 0.55f}, 0.045f).At(0, -0.04f, 0) + sleeves;
    // Crumpling comes before the flattening, so the creases shrink to 0.4 of their height as well.
    // The lift of 0.022 then brings the underside back up to about the floor.
    return Model().Add(fabric, shirt.Crumpled(0.028f, 1).Scaled({1, 0.4f, 1}).At(0, 0.022f, 0));
}

Model Leftovers() {
    constexpr Finish Greasy{Surface::Cardboard, 0xc8b890};
    constexpr Vec3 Size{0.36f, 0.035f, 0.36f};
    Model leftovers;
    // Backed puts the lid's rear edge on the turning axis, so the lid swings open about that edge.
    // It is then moved to the top of the tray's rear wall.
    leftovers.Add(Greasy, Tray(Size, 0.012f) +
                              Backed(Box({Size.x, 0.006f, Size.z})).Turned(-115, 0, 0).At(0, Size.y, -Size.z / 2));
    leftovers.Add(Surface::Lasagne, Sheet({0.15f, 0.2f}).Turned(0, 30, 0).At(0.04f, 0.02f, 0));
    leftovers.Add(Bottle(0x503018), {0.3f, 0, -0.08f}).Add(Bottle(0x503018), {0.38f, 0, 0.02f});
    // Lying down, the bottle has its axis 0.045 up, which clears its radius of 0.038.
    return leftovers.Add(Bottle(0x304828), Transform{{-0.25f, 0.045f, 0.1f}, Euler(90, -50, 0)});
}

Model OldNewspapers(std::uint64_t seed) {
    constexpr Vec3 Size{0.3f, 0.14f, 0.38f};
    Model bundle;
    bundle.Add(Finish(Surface::Wood, 0xb8b098), Box(Size).CrossGrained());
    bundle.Add(Surface::Papers, Showing(Paper::Newspaper, Sheet({Size.x, Size.z})).At(0, Size.y + Skim, 0));
    // The string is a thin box slightly taller and longer than the bundle. It rises 2 * Skim above
    // the top, so it also shows over the newspaper sheet, which lies at one Skim.
    bundle.Add(Fabric::Tweed.Shaded(0.5f), Box({0.012f, Size.y + 2 * Skim, Size.z + Skim}));

    Random random(seed);
    Model papers;
    for (const float x : {-0.18f, 0.18f}) {
        // The draw is the index of the top bundle, not a count: 0 gives one bundle and 2 gives
        // three, at 0.28, 0.14 and 0. Both stacks draw from the same sequence, so the first
        // affects the second.
        for (int level = random.Range(0, 4); level >= 0; --level) {
            papers.Add(bundle, {x, Size.y * static_cast<float>(level), 0}, 12 * random.Signed());
        }
    }
    return papers;
}

Model MopAndBucket() {
    constexpr Vec3 Middle{0, 0, 0.24f};
    Model mop;
    mop.Add(Metal::Galvanised, Lathe({{0.12f, 0}, {0.16f, 0.28f}, {0.15f, 0.28f}, {0.14f, 0.2f}}).At(Middle));
    // The water is slightly wider than the bucket's inside at this height, so no gap shows round
    // it. It also covers the inner wall's open end at 0.2.
    mop.Add(Finish(Surface::Enamel, 0x381410), Lathe({{0.145f, 0.21f}, {0, 0.21f}}).At(Middle));
    mop.Add(
        Metal::Iron,
        Tube(Arc(0.165f, 0, 180, 5), {.radius = 0.006f, .sides = 3}).Turned(115, 0, 0).At(Middle + Axis::Up * 0.27f));
    // Starts just under the water, at 0.2 against 0.21, and ends 0.02 from the wall, which leaves
    // room for its radius of 0.014.
    return mop.Add(Wood::Pine, Tube({Middle + Axis::Up * 0.2f, {0.14f, 1.35f, 0.02f}}, {.radius = 0.014f, .sides = 4}));
}

Model Doll() {
    constexpr Finish Calico{Surface::Weave, 0xe8dcc8};
    // Shared by the face, hair and eyes, so that all of them tilt as one.
    const Transform head{{0.015f, 0.27f, 0.01f}, Euler(8, 0, -28)};
    const Shape limbs = Tube({{0.04f, 0.025f, 0.05f}, {0.08f, 0.02f, 0.24f}}, {.radius = 0.02f, .sides = 4}) +
                        Tube({{0.04f, 0.19f, 0}, {0.11f, 0.06f, 0.04f}}, {.radius = 0.015f, .sides = 4});
    Model doll;
    doll.Add(Fabric::Chintz, Lathe({{0.12f, 0}, {0.06f, 0.1f}, {0.04f, 0.21f}, {0, 0.22f}}, 6));
    doll.Add(Calico, limbs.Paired() + Ball(Vec3(0.06f), 6).Placed(head));
    // The hair is a slightly larger ball set back by 0.018. Its front reaches 0.046 against 0.06
    // for the head, which leaves the face bare.
    doll.Add(Fabric::Wine.Shaded(0.6f),
             (Ball(Vec3(0.064f), 6).At(0, 0.012f, -0.018f) +
              Tube({{0.055f, 0.02f, 0}, {0.075f, -0.1f, 0.02f}}, {.radius = 0.014f, .sides = 3}).Paired())
                 .Placed(head));
    return doll.Add(Shadow, Disc(0.014f, 5).At(0.022f, 0.004f, 0.054f).Paired().Placed(head));
}

Model Candles() {
    Model candles;
    candles.Add(Glazed::White, Dish(0.12f));
    // Each entry is the foot of a flame, and its Y is also the height of the candle below it.
    for (const Vec3& top : {Vec3{0.04f, 0.17f, 0}, {-0.04f, 0.11f, 0.03f}, {-0.01f, 0.07f, -0.045f}}) {
        candles.Add(Finish(Surface::Plastic, 0xf0d8a0, 0.4f), Cylinder(0.02f, top.y, 5).At(Flat(top)));
        candles.Add(Finish(Surface::Plastic, 0xffc060, 8), Lathe({{0, 0}, {0.009f, 0.015f}, {0, 0.05f}}, 4).At(top));
    }
    // One lamp serves all three flames. It sits at 0.3, above the tallest tip at 0.17 + 0.05 =
    // 0.22.
    return candles.Add(
        Lamp{.position = {0, 0.3f, 0}, .color = {1, 0.62f, 0.32f, 1}, .intensity = 0.25f, .range = 3.5f});
}

Model Bicycle() {
    constexpr Vec3 Rear{-0.52f, 0.33f, 0};
    constexpr Vec3 Front{0.52f, 0.33f, 0};
    constexpr Vec3 Crank{-0.08f, 0.29f, 0};
    constexpr Vec3 Saddle{-0.24f, 0.82f, 0};
    constexpr Vec3 Head{0.36f, 0.85f, 0};
    const auto bar = [](const Vec3& from, const Vec3& to) { return Tube({from, to}, {.radius = 0.017f, .sides = 3}); };
    // Takes a wheel lying flat round the origin, stands it up at the rear hub and copies it 1.04
    // forward to the front one.
    const auto wheels = [&](const Shape& wheel) { return Forwards(wheel).At(Rear).Repeated(2, Front - Rear); };

    Model upright;
    upright.Add(Plastic::Black, wheels(Hoop(0.31f, 0.022f, 12)) +
                                    Tapered({0.12f, 0.06f}, {0.26f, 0.14f}, 0.05f).At(Saddle + Axis::Up * 0.04f));
    // Each strip spans the whole wheel, so five of them, 72 degrees apart, make ten evenly spaced
    // spokes.
    upright.Add(Metal::Steel,
                wheels(Sheet({0.6f, 0.008f}).Ringed(5)) +
                    Tube({Head + Vec3{-0.12f, 0.1f, -0.2f}, Head + Axis::Up * 0.12f, Head + Vec3{-0.12f, 0.1f, 0.24f}},
                         {.radius = 0.014f, .sides = 3}));
    upright.Add(Finish(Surface::Rust, 0x486c98), bar(Rear, Saddle) + bar(Rear, Crank) +
                                                     bar(Crank, Saddle + Axis::Up * 0.06f) + bar(Saddle, Head) +
                                                     bar(Crank, Head) + bar(Front, Head + Vec3{-0.02f, 0.12f, 0}));
    // The bicycle is modelled upright on Z = 0 and then leaned. The rear handlebar end, 0.95 up
    // and 0.2 back, comes to about 0.01 from the wall, so a change of angle needs a new offset.
    return Model().Add(upright, Transform{{0, 0, 0.34f}, Euler(-8, 0, 0)});
}

Model UtensilRail() {
    constexpr float Height = 1.45f;
    constexpr float Out = 0.03f;
    // Tools hang down from Y = 0, so placing one at Height hooks it on the rail.
    const Shape handle = Panel({0.02f, 0.2f}).At(0, -0.2f, 0);
    const Shape blade = Extrusion({{-0.02f, 0}, {0.03f, 0}, {0.025f, -0.12f}, {-0.02f, -0.2f}}, Skim);
    Model rail;
    rail.Add(Metal::Steel, BarHandle(0.7f).At(0, Height, 0));
    rail.Add(Finish(Surface::Metal, 0xb87048),
             (handle + Forwards(Lathe({{0.1f, -0.02f}, {0.085f, 0.02f}, {0, 0.02f}})).At(0, -0.28f, 0))
                 .At(0.22f, Height, Out));
    rail.Add(Wood::Pine, (handle + Disc(0.03f, 6).At(0, -0.22f, Skim)).At(0.05f, Height, Out));
    // One knife is missing from the row.
    rail.Add(Plastic::Black, Panel({0.024f, 0.11f}).At(-0.07f, Height - 0.11f, Out).Repeated(2, {-0.2f, 0, 0}));
    return rail.Add(Metal::Chrome, blade.At(-0.07f, Height - 0.11f, Out).Repeated(2, {-0.2f, 0, 0}));
}

} // namespace Content
