/*
 * Builds the furniture, fences and clutter of the gardens, each as a fresh Model that the caller
 * places. A builder assembles simple shapes around the origin, with the ground at Y = 0, and adds
 * them under a finish. What a body bumps into is set apart from what is seen, mostly by one plain
 * box that may be lower or wider than the drawn parts. Where chance plays a part the seed is fixed
 * or comes from the length, so equal arguments give equal models.
 */
#include "content/street/outdoors/garden.h"

#include "content/street/furniture/goods.h"
#include "content/street/furniture/parts.h"
#include "content/street/furniture/seating.h"
#include "engine/core/random.h"

namespace Content {
namespace {

// How far posts go below the ground, so that no gap opens under them where it falls away.
constexpr float Buried = 0.25f;

/// `post` at both ends of a fence, and about every `spacing` between.
Shape Posts(const Shape& post, float length, float spacing) {
    // Rounds to whole bays so that both ends get a post. A length of 5 at a spacing of 2.4 gives 2
    // bays and 3 posts, 2.5 apart. A very short fence would round to 0 and divide by it below,
    // hence the minimum of 1.
    const int bays = std::max(static_cast<int>(std::round(length / spacing)), 1);
    return post.At(-length / 2, -Buried, 0).Repeated(bays + 1, {length / static_cast<float>(bays), 0, 0});
}

} // namespace

Model PicketFence(float length) {
    constexpr float Pitch = 0.17f;
    constexpr Finish Whitewash{Surface::Wood, 0xe8e6dc};
    Shape picket;
    picket.AddFace({{-0.045f, -0.1f, 0}, {0.045f, -0.1f, 0}, {0.045f, 0.9f, 0}, {0, 0.98f, 0}, {-0.045f, 0.9f, 0}});
    // A picket is a single flat face and would vanish from behind without this.
    picket = picket.TwoSided();

    // Fences whose lengths agree to the hundredth get the same crooked and missing pickets.
    Random random(static_cast<std::uint64_t>(length * 100));
    Model fence;
    const int count = static_cast<int>(length / Pitch);
    for (int index = 0; index < count; ++index) {
        // Spreads the pickets evenly over the real length instead of leaving a remainder at one
        // end. A length of 2 holds 11, which are 0.182 apart, the first at -0.909. Below one Pitch
        // the count is 0 and the loop, with its division, never runs.
        const float x = length * ((static_cast<float>(index) + 0.5f) / static_cast<float>(count) - 0.5f);
        // About one in fourteen leans up to seven times as far as the rest.
        const float lean = random.Signed() * (random.Chance(0.07f) ? 7 : 1);
        if (!random.Chance(0.03f)) {
            fence.Add(Whitewash, picket.Turned(0, 0, lean).At(x, 0.02f * random.Signed(), 0.025f));
        }
    }
    fence.Add(Whitewash.Shaded(0.8f), Box({length, 0.07f, 0.035f}).At(0, 0.22f, 0).Repeated(2, {0, 0.46f, 0}));
    fence.Add(Whitewash.Shaded(0.9f), Posts(Box({0.09f, 1.06f + Buried, 0.09f}), length, 2.4f));
    // One box for the whole length, so a missing picket is no way through. It stops bodies but
    // lets light pass.
    return fence.Block({{-length / 2, -Buried, -0.05f}, {length / 2, 1, 0.05f}}, Blocks::Bodies);
}

Model BoardFence(float length) {
    constexpr float Height = 1.85f;
    Model fence;
    // The boards alone are solid; rails and posts are added for show.
    fence.AddSolid(Wood::Weathered, Box({length, Height + Buried, 0.05f}).At(0, -Buried, 0));
    // The rails' backs touch the face of the boards: 0.045 less half of 0.04 is 0.025, half the
    // boards' thickness.
    fence.Add(Wood::Weathered.Shaded(0.75f),
              Box({length, 0.09f, 0.04f}).At(0, 0.35f, 0.045f).Repeated(2, {0, 1.1f, 0}).CrossGrained());
    return fence.Add(Wood::Weathered.Shaded(0.75f),
                     Posts(Box({0.11f, Height + Buried + 0.1f, 0.13f}).At(0, 0, 0.03f), length, 2.6f));
}

Model GardenBench() {
    const Shape slat = Box({1.5f, 0.028f, 0.1f});
    // The first tube is the front leg bent back into an armrest, the second the rear leg carried
    // up behind the backrest. The bar between them tops out at SeatHeight - 0.028, where the slats
    // of the seat begin.
    const Shape end = Tube({{0, 0, 0.24f}, {0, 0.62f, 0.22f}, {0, 0.64f, -0.22f}}, {.radius = 0.022f, .sides = 4}) +
                      Tube({{0, 0, -0.26f}, {0, 0.42f, -0.18f}, {0, 0.9f, -0.28f}}, {.radius = 0.022f, .sides = 4}) +
                      Box({0.03f, 0.04f, 0.42f}).At(0, SeatHeight - 0.068f, 0.02f);
    Model bench;
    bench.Add(Painted::Green, slat.At(0, SeatHeight - 0.028f, -0.11f).Repeated(4, {0, 0, 0.112f}) +
                                  slat.Turned(78, 0, 0).At(0, 0.58f, -0.2f).Repeated(3, {0, 0.125f, -0.026f}));
    bench.Add(Metal::Iron, end.At(0.7f, 0, 0).Paired());
    // Ends at the seat, so the backrest and arms do not stop a body.
    return bench.Block({{-0.75f, 0, -0.27f}, {0.75f, SeatHeight, 0.27f}}, Blocks::Bodies);
}

Model PatioSet() {
    Model set;
    set.Add(Painted::White,
            Cylinder(0.5f, 0.03f, 10).At(0, 0.7f, 0) +
                Tube({{0, 0, 0.38f}, {0, 0.35f, 0.12f}, {0, 0.7f, 0.32f}}, {.radius = 0.018f, .sides = 4}).Ringed(3));
    // Must come before the parasol: at this point the model holds just the table, and so the solid
    // does not grow to the parasol's height.
    set.Block(Blocks::Bodies);
    set.Add(Metal::Steel, Tube({{}, {0, 2.35f, 0}}, {.radius = 0.02f, .sides = 4}));
    set.Add(Finish(Surface::StripedPaper, 0xc8a078),
            Lathe({{0, 1.15f}, {0.17f, 1.1f}, {0.09f, 1.45f}, {0.12f, 1.8f}, {0, 2.3f}}, 7).Crumpled(0.02f, 1));
    return set.Add(Chair(Painted::White), {-0.8f, 0, 0.1f}, 100).Add(Chair(Painted::White), {0.85f, 0, -0.1f}, 250);
}

Model Lounger() {
    constexpr Finish Canvas{Surface::StripedPaper, 0x88b8c0};
    const Shape rail = Tube({{0, 0.78f, -0.92f}, {0, 0.3f, -0.3f}, {0, 0.3f, 0.92f}}, {.radius = 0.018f, .sides = 4}) +
                       Tube({{0, 0, -0.7f}, {0, 0.45f, -0.5f}}, {.radius = 0.016f, .sides = 4}) +
                       Tube({{0, 0, 0.75f}, {0, 0.3f, 0.65f}}, {.radius = 0.016f, .sides = 4});
    Model lounger;
    lounger.Add(Metal::Chrome, rail.At(0.31f, 0, 0).Paired());
    // The two sheets meet at Z = -0.3, where the rail bends up to the headrest.
    lounger.Add(Canvas, Beam({0, 0.3f, -0.3f}, {0, 0.3f, 0.9f}, {0.6f, 0.02f}) +
                            Beam({0, 0.77f, -0.9f}, {0, 0.3f, -0.3f}, {0.6f, 0.02f}));
    // Low enough to leave out the raised headrest.
    return lounger.Block({{-0.32f, 0, -0.9f}, {0.32f, 0.32f, 0.92f}}, Blocks::Bodies, Footing::Carpet);
}

Model Barbecue() {
    Model barbecue;
    barbecue.Add(Finish(Surface::Enamel, 0x8c2820), Ball({0.3f, 0.22f, 0.3f}).At(0, 0.78f, 0));
    barbecue.Add(Metal::Steel, Hoop(0.3f, 0.012f, 8).At(0, 0.77f, 0) +
                                   Tube({{0, 0, 0.3f}, {0, 0.65f, 0.15f}}, {.radius = 0.013f, .sides = 4}).Ringed(3) +
                                   Dish(0.22f).At(0, 0.28f, 0));
    barbecue.Add(Plastic::Black, BarHandle(0.14f).Turned(-90, 0, 0).At(0, 0.995f, 0));
    return barbecue.Block(Blocks::Bodies, Footing::Tile);
}

Model SwingSet() {
    constexpr float Top = 2.25f;
    const Shape legs = Tube({{1.4f, -0.1f, 0.8f}, {1.25f, Top, 0}}, {.radius = 0.035f}).Fourfold() +
                       Tube({{1.33f, 1, -0.43f}, {1.33f, 1, 0.43f}}, {.radius = 0.022f, .sides = 4}).Paired();
    // Hangs down from its own origin, so that turning it swings it about the top bar.
    const Shape chain = Tube({{}, {0, -1.75f, 0}}, {.radius = 0.011f, .sides = 3});
    const Shape seat = Box({0.48f, 0.03f, 0.18f});
    // Chains and seat share this placement, which keeps them joined at whatever angle is set here.
    const Transform swung{{0.55f, Top, 0}, Euler(-9, 4, 0)};
    Model swings;
    swings.Add(Finish(Surface::Rust, 0x487898), legs + Tube({{-1.32f, Top, 0}, {1.32f, Top, 0}}, {.radius = 0.04f}));
    swings.Add(Metal::Galvanised, chain.At(0.22f, 0, 0).Paired().Placed(swung) +
                                      chain.Scaled({1, 0.85f, 1}).At(-0.4f, Top, 0) +
                                      chain.Scaled({1, 0.4f, 1}).At(-0.8f, Top, 0));
    // The other seat hangs by one chain.
    swings.Add(Plastic::Red, seat.At(0, -1.77f, 0).Placed(swung) + seat.Turned(0, 20, 84).At(-0.41f, 0.54f, 0));
    // Each end frame has its own box, so the way between them, under the bar, stays open.
    for (const float side : {-1.0f, 1.0f}) {
        swings.Block(Bounds::Around({1.33f * side, 0.6f, 0}, {0.12f, 1.2f, 1.4f}), Blocks::Bodies);
    }
    return swings;
}

Model WashingLine() {
    constexpr float Line = 1.9f;
    Model washing;
    for (const float side : {-1.0f, 1.0f}) {
        washing.AddSolid(Metal::Galvanised,
                         Tube({{2 * side, -0.1f, 0}, {2 * side, Line + 0.1f, 0}}, {.radius = 0.035f}), Blocks::Bodies);
    }
    washing.Add(Fabric::Linen, Tube({{-2, Line + 0.05f, 0}, {-1.5f, Line, 0}, {1.5f, Line, 0}, {2, Line + 0.05f, 0}},
                                    {.radius = 0.008f, .sides = 3}));
    // The three cloths hang from the line between about -1.5 and 1.475. The box at the end spans
    // them, so move both together.
    washing.Add(Fabric::Linen, Drape({1.4f, 1.45f}, 4, 0.09f).Turned(-5, 0, 0).At(-0.8f, Line, 0));
    washing.Add(Fabric::Chintz, Drape({0.9f, 1.2f}, 3, 0.07f).Turned(-8, 0, 0).At(0.55f, Line, 0));
    washing.Add(Fabric::Rose, Drape({0.35f, 0.6f}, 2, 0.04f).At(1.3f, Line, 0));
    // The sheets hang to below the knee and brush the eyes: whoever comes to them goes round.
    return washing.Block({{-1.55f, 0.4f, -0.18f}, {1.5f, Line, 0.18f}}, Blocks::Bodies);
}

Model Woodpile() {
    constexpr float Radius = 0.11f;
    Random random(9);
    Model pile;
    for (int row = 0; row < 3; ++row) {
        const int count = 7 - row;
        for (int index = 0; index < count; ++index) {
            // Logs are two radii apart and centred on their count, so each row, one log shorter,
            // sits over the gaps of the one below: the bottom row starts at -0.66, the next at
            // -0.55. Rows rise by 1.7 radii instead of 2 because the logs nest.
            const Vec3 place{Radius * static_cast<float>(2 * index + 1 - count),
                             Radius * (0.9f + 1.7f * static_cast<float>(row)), 0.04f * random.Signed()};
            pile.Add(Surface::Bark, Forwards(Lathe({{Radius, -0.24f}, {Radius, 0.24f}}, 5)).At(place));
            // The bark is an open tube; this cap closes one end and its mirror image the other.
            const Shape cut = Forwards(Lathe({{Radius, 0.24f}, {0, 0.24f}}, 5));
            pile.Add(Wood::Pine, (cut + cut.Scaled({1, 1, -1})).At(place));
        }
    }
    return pile.Block(Blocks::BodiesAndLight);
}

Model Kennel() {
    constexpr float Depth = 1;
    Model kennel;
    kennel.AddSolid(Finish(Surface::Planks, 0xa05040),
                    Extrusion({{-0.4f, -0.1f}, {0.4f, -0.1f}, {0.4f, 0.62f}, {0, 0.95f}, {-0.4f, 0.62f}}, Depth),
                    Blocks::BodiesAndLight);
    kennel.Add(Surface::Shingles, Beam({0, 0.97f, 0}, {0.48f, 0.58f, 0}, {Depth + 0.14f, 0.04f}).Paired());
    // There is no real opening, just dark shapes a Skim in front of the wall. The disc's upper
    // half rounds off the doorway.
    kennel.Add(Shadow, (Panel({0.38f, 0.38f}) + Disc(0.19f).At(0, 0.38f, Skim)).At(0, 0.02f, Depth / 2 + Skim));
    kennel.Add(Metal::Galvanised,
               Tube({{0.3f, 0.3f, 0.5f}, {0.33f, 0.03f, 0.65f}, {0.1f, 0.03f, 1}, {0.4f, 0.03f, 1.4f}},
                    {.radius = 0.012f, .sides = 3}) +
                   Dish(0.13f).Scaled({1, 2.5f, 1}).At(-0.35f, 0.01f, 0.8f));
    // The chain's last point, (0.4, 1.4) on the plan, is 0.08 from the collar's middle, which puts
    // it on the ring.
    return kennel.Add(Plastic::Red, Hoop(0.08f, 0.015f, 7).At(0.44f, 0.02f, 1.47f));
}

// It gets no solid, so bodies pass through it.
Model Gnome() {
    Model gnome;
    gnome.Add(Painted::Blue, Lathe({{0.09f, 0}, {0.11f, 0.13f}, {0.06f, 0.27f}}, 6) +
                                 Ball({0.03f, 0.07f, 0.03f}, 4).At(0.1f, 0.18f, 0.02f).Paired());
    gnome.Add(Finish(Surface::Skin, 0xe8b898), Ball(Vec3(0.062f), 6).At(0, 0.3f, 0.01f));
    gnome.Add(Painted::White, Lathe({{0, -0.14f}, {0.055f, 0}, {0, 0.01f}}, 5).Turned(-18, 0, 0).At(0, 0.28f, 0.055f));
    gnome.Add(Shadow, Disc(0.009f, 4).At(0.022f, 0.312f, 0.068f).Paired());
    return gnome.Add(Plastic::Red, Lathe({{0.072f, 0.325f}, {0, 0.52f}}, 6));
}

Model Tricycle() {
    Model tricycle;
    tricycle.Add(Wheel(0.17f, 0.04f, Painted::White), {0, 0, 0.24f}, 20);
    tricycle.Add(Wheel(0.1f, 0.04f, Painted::White), {-0.22f, 0, -0.28f})
        .Add(Wheel(0.1f, 0.04f, Painted::White), {0.22f, 0, -0.28f});
    tricycle.Add(Finish(Surface::Rust, 0xd03828),
                 Tube({{0, 0.1f, -0.28f}, {0, 0.3f, -0.12f}, {0, 0.42f, 0.18f}}, {.radius = 0.02f, .sides = 4}) +
                     Box({0.42f, 0.02f, 0.1f}).At(0, 0.1f, -0.28f) +
                     Tube({{0.03f, 0.17f, 0.24f}, {0, 0.58f, 0.14f}}, {.radius = 0.015f, .sides = 4}));
    // Turned by the same 20 degrees as the front wheel, so that the steering agrees.
    tricycle.Add(Metal::Chrome, BarHandle(0.4f).Scaled({1, 1.5f, 3}).Turned(0, 20, 0).At(-0.03f, 0.58f, 0.06f));
    return tricycle.Add(Plastic::Black, Tapered({0.08f, 0.1f}, {0.18f, 0.2f}, 0.06f).At(0, 0.31f, -0.1f));
}

} // namespace Content
