/*
 * Builds a pool, a mailbox, a bin and a roundabout as props, each pairing a fixed body with a
 * function that a rig runs later. That function makes the use spots and the parts that switch or
 * turn, and returns handles to them. The pool's helpers share the constants below, so its shell,
 * ladder, water and colliders agree on one set of edges. Heights count from the ground at Y = 0,
 * which puts the pool's bed at -1.5.
 */
#include "content/street/props/yard.h"

#include "content/street/furniture/goods.h"
#include "content/street/furniture/parts.h"
#include "content/street/outdoors/roadside.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/names.h"

namespace Content {
namespace {

constexpr Vec3 Half = PoolSize / 2.0f;
constexpr float Deck = 0.04f;
// The first step's top, at -0.1525, stays dry, and the second's, at -0.345, lies under water.
constexpr float WaterLevel = -0.28f;
// The pool's edge is at Z = 2 and the paving ends at 3.2, so a stand at 2.75 is on the paving.
constexpr Vec3 ToolStand{0, Deck, Half.z + 0.75f};
/// The middle of the rail across the tool stand, over its foot.
constexpr float StandRail = 1.14f;
constexpr Finish PoolTiles{Surface::Tile, 0x9cccd8};

Model Basin() {
    constexpr int Steps = 7;
    constexpr float Going = 0.32f;
    // One more rise than there are steps, because the last one leads down to the bed: 1.54 / 8 =
    // 0.1925, so the tops go from -0.1525 to -1.3075, one rise above -1.5.
    constexpr float Rise = (PoolSize.y + Deck) / (Steps + 1);
    constexpr float Bed = -PoolSize.y;
    constexpr Vec3 Outer = Half + PoolSurround;

    Model basin;
    basin.AddSolid(PoolTiles, Box(Bounds{{-Half.x, Bed - 0.3f, -Half.z}, {Half.x, Bed, Half.z}}));
    // The first two sides take in the corners and the other two fit between them, so the boxes
    // meet without overlapping.
    for (const Bounds& side : {Bounds{{-Outer.x, Bed, Half.z}, {Outer.x, Deck, Outer.z}},
                               Bounds{{-Outer.x, Bed, -Outer.z}, {Outer.x, Deck, -Half.z}},
                               Bounds{{Half.x, Bed, -Half.z}, {Outer.x, Deck, Half.z}},
                               Bounds{{-Outer.x, Bed, -Half.z}, {-Half.x, Deck, Half.z}}}) {
        // Only the top 0.14 is drawn as paving. The solid reaches down to the bed, and so is also
        // the wall that keeps a swimmer in.
        basin.Add(Surface::Paving, Box(Bounds{{side.min.x, -0.1f, side.min.z}, side.max}));
        basin.Block(side, Blocks::Everything, Footing::Concrete);
    }
    // The frame is measured from its lower edge, so it moves back by half its own depth, 4.02 / 2
    // = 2.01, to lie centred on the pool. The coping does the same with 4.5 / 2 = 2.25.
    const Shape walls =
        Forwards(Frame({PoolSize.x + 0.02f, PoolSize.z + 0.02f}, 0.02f, PoolSize.y).At(0, -Half.z - 0.01f, 0));
    basin.Add(PoolTiles, walls);
    const Shape coping = Frame({PoolSize.x + 0.5f, PoolSize.z + 0.5f}, 0.29f, 0.06f).At(0, -Half.z - 0.25f, 0);
    basin.Add(Finish(Surface::Stucco, 0xd8d4c4), Forwards(coping).At(0, Deck + 0.015f, 0));

    // Each step is a block standing on the bed across the pool's full width. At 0.32 deep it is
    // too narrow for `IsPerch`, which asks for more than 0.5.
    for (int step = 0; step < Steps; ++step) {
        const float start = -Half.x + Going * static_cast<float>(step);
        const float top = Deck - Rise * static_cast<float>(step + 1);
        basin.AddSolid(PoolTiles.Shaded(1.1f), Box(Bounds{{start, Bed, -Half.z}, {start + Going, top, Half.z}}),
                       Blocks::Bodies);
    }
    return basin;
}

// Drawn only; `AssemblePool` adds the collider. The rails rise from the bed at X = 3.4, bend over
// the edge and come down in the paving at 3.92.
Shape Ladder() {
    const Shape rail = Tube({{-0.1f, -PoolSize.y, 0},
                             {-0.1f, 0.6f, 0},
                             {0.02f, 0.78f, 0},
                             {0.3f, 0.78f, 0},
                             {0.42f, 0.6f, 0},
                             {0.42f, 0, 0}},
                            {.radius = 0.022f});
    const Shape rungs = Box({0.08f, 0.025f, 0.6f}).At(-0.1f, -1.25f, 0).Repeated(5, {0, 0.28f, 0});
    return (rail.At(0, 0, -0.3f).Repeated(2, {0, 0, 0.6f}) + rungs).At(Half.x, 0, 0);
}

Model PoolTools() {
    const Transform leaning{{0.12f, 0, 0}, Euler(0, 0, -7)};
    Model tools;
    tools.Add(Wood::Weathered, Box({0.07f, 1.3f, 0.07f}).At(0.32f, 0, 0.06f).Paired() +
                                   Box({0.75f, 0.08f, 0.03f}).At(0, StandRail - 0.04f, 0.03f));
    // The hoop's middle is its radius of 0.2 above the end of the 1.7 pole, so the two touch. The
    // net below shares `leaning`, and has to, to stay in its hoop.
    tools.Add(Plastic::Blue,
              (Tube({{}, {0, 1.7f, 0}}, {.radius = 0.016f, .sides = 4}) + Forwards(Hoop(0.2f, 0.016f)).At(0, 1.9f, 0))
                  .Placed(leaning));
    tools.Add(Surface::ChainLink,
              Forwards(Lathe({{0.19f, 0}, {0.12f, 0.14f}, {0, 0.18f}})).At(0, 1.9f, 0).Placed(leaning));
    tools.Add(Plastic::Red, Forwards(Hoop(0.22f, 0.06f)).At(-0.2f, 0.92f, -0.1f) +
                                Forwards(Hoop(0.22f, 0.06f)).Scaled({1, 1, -1}).At(-0.2f, 0.92f, -0.1f));
    return tools.Add(Packet(Label::Suds, {0.24f, 0.34f, 0.16f}), {-0.1f, 0, -0.05f}, 10);
}

// Both waters use this one face, so swapping them leaves the level where it was.
Shape WaterSurface() {
    Shape water;
    water.AddFace({{-Half.x, 0, -Half.z}, {-Half.x, 0, Half.z}, {Half.x, 0, Half.z}, {Half.x, 0, -Half.z}});
    return water.At(0, WaterLevel, 0);
}

Model DirtyWater() {
    Model water;
    water.Add(Finish(Surface::Scum, 0xffffff, 0.06f), WaterSurface());
    water.Add(Surface::Bark, Tube({{0.4f, 0, 0.9f}, {1.2f, 0.03f, 0.6f}, {1.7f, 0.12f, 0.8f}},
                                  {.radius = 0.04f, .sides = 4, .endRadius = 0.015f})
                                 .At(0, WaterLevel, 0));
    // It is only a shirt.
    const Shape shirt =
        Ball({0.36f, 0.07f, 0.22f}) +
        Tube({{0.2f, 0, 0.15f}, {0.4f, 0, 0.5f}, {0.7f, -0.04f, 0.55f}}, {.radius = 0.055f, .sides = 4}) +
        Tube({{0.2f, 0, -0.15f}, {0.25f, 0, -0.5f}, {0, -0.04f, -0.7f}}, {.radius = 0.055f, .sides = 4});
    return water.Add(Fabric::Linen.Shaded(0.7f), shirt.Crumpled(0.015f, 1).At(0.9f, WaterLevel, -0.8f));
}

PoolProp AssemblePool(const Rig& rig) {
    const Rig ladder = rig.Child("Ladder");
    // Set on a child of its own, so that the rest of the pool keeps its layer.
    ladder.Root().layer = Layer::Ladder;
    ladder.Collide({{Half.x - 0.14f, -PoolSize.y, -0.35f}, {Half.x, Deck, 0.35f}});

    GameObject& clean = rig.Part("Clean Water", Model().Add(Finish(Surface::Water, 0xffffff, 0.22f), WaterSurface()));
    clean.SetActive(false);
    const UseSpot tools = rig.Usable("Pool Tools", Bounds::Around(ToolStand + Axis::Up * 0.9f, {0.8f, 1.8f, 0.3f}));
    // On the stand's rail, and not up among the poles that lean on it.
    tools.marker->SetLocalPosition(ToolStand + Axis::Up * StandRail);
    return {tools, rig.Part("Dirty Water", DirtyWater()), clean};
}

} // namespace

Prop<PoolProp> Pool() {
    Model body = Basin();
    body.Add(Metal::Chrome, Ladder());
    body.Add(PoolTools(), ToolStand);
    // Stops bodies at the stand itself; the use spot is a larger box around it, which takes in the
    // leaning poles.
    body.Block(Bounds::Around(ToolStand + Axis::Up * 0.6f, {0.7f, 1.2f, 0.15f}), Blocks::Bodies);
    return {body, AssemblePool};
}

Prop<MailboxProp> Mailbox() {
    return {PlainMailbox(Metal::Galvanised), [](const Rig& rig) {
                return MailboxProp{
                    rig.Usable("Mailbox", Bounds::Around({0, MailboxHeight + 0.08f, 0}, {0.36f, 0.42f, 0.56f})),
                    rig.Anchor("Spawn Point", {{0, MailboxHeight + 0.02f, 0.36f}})};
            }};
}

Prop<UseSpot> Bin() {
    // The box is 0.025 wider than the bin on each side.
    return {PlainBin(), [](const Rig& rig) { return rig.Usable("Bin", {{-0.35f, 0, -0.35f}, {0.35f, 1.02f, 0.35f}}); }};
}

Prop<Ref<GameObject>> Roundabout() {
    constexpr float Radius = 1.5f;
    constexpr float Height = 0.2f;
    constexpr int Sides = 12;
    constexpr Finish Scarlet{Surface::Rust, 0xc03830};
    const Shape handrail =
        Tube({{0, Height, 1.3f}, {0, 0.85f, 1.27f}, {0, 0.95f, 1.12f}, {0, 0.95f, 0}}, {.radius = 0.022f});
    Model deck;
    deck.Add(Scarlet, Lathe({{Radius, 0.08f}, {Radius, Height}, {Radius - 0.1f, Height}}, Sides) +
                          Lathe({{0.07f, Height}, {0.07f, 1}, {0, 1.06f}}));
    // The planks run 0.02 in under the rim, 1.42 against 1.4, and `Skim` keeps their tops out of
    // the rim's plane.
    deck.Add(Finish(Surface::Planks, 0x6c8ca0), Cylinder(Radius - 0.08f, 0.1f, Sides).At(0, Height - 0.1f - Skim, 0));
    deck.Add(Finish(Surface::Rust, 0xe0b838), handrail.Ringed(4));

    // Only the iron foot is fixed. The deck is captured by copy, since the function runs after
    // `Roundabout` has returned.
    return {Model().Add(Metal::Iron, Cylinder(0.4f, 0.1f)), [deck](const Rig& rig) {
                GameObject& object = rig.Part("Roundabout", deck);
                // Each of these planks spans the deck between two of its opposite sides.
                const float halfAngle = Pi / Sides;
                // With 12 sides the half angle is 15 degrees, which gives a box about 0.78 wide
                // and 2.9 long, its corners on the 1.5 radius.
                const Vec3 plank{2 * Radius * std::sin(halfAngle), Height, 2 * Radius * std::cos(halfAngle)};
                // A box serves two opposite sides, so six of them, turned 0 to 150 degrees in
                // steps of 30, cover all twelve.
                for (int side = 0; side < Sides / 2; ++side) {
                    object.Add<BoxCollider>(Axis::Up * (Height / 2), plank,
                                            Euler(0, 360.0f * static_cast<float>(side) / Sides, 0));
                }
                // Kinematic, so the deck goes where it is put and pushes or gravity don't move it.
                object.Add<RigidBody>().isKinematic = true;
                return Ref<GameObject>(object);
            }};
}

} // namespace Content
