/*
 * Grows trees, shrubs and litter out of a seed. Each seeded builder feeds its seed to its own
 * Random or straight to Crumpled, so a plant can be made again exactly; an extra draw in the
 * middle changes whatever is drawn after it. Leaves and twigs are flat cut-outs whose normals are
 * replaced, so that they are shaded as a mass and not card by card. They are never solid
 * themselves: plain boxes or the trunk stand in for them.
 */
#include "content/street/outdoors/plants.h"

#include "engine/core/random.h"

namespace Content {
namespace {

constexpr float Buried = 0.3f;

// Fills a cube, not a ball, so the length varies; Foliage normalises it to get a direction. The
// braces fix the order of the draws as x, y, z.
Vec3 Anywhere(Random& random) {
    return {random.Signed(), random.Signed(), random.Signed()};
}

/// Two cut-outs that cross, standing on the origin. They are lit as if they faced the sky.
Shape Cross(const Vec2& size) {
    Shape cross = Panel(size) + Panel(size).Turned(0, 90, 0);
    for (Shape::Corner& corner : cross.corners) {
        corner.normal = Axis::Up;
    }
    return cross;
}

/// Sprays of leaves all over an oval about the origin, each lit as that part of the oval would be.
Shape Foliage(const Vec3& radii, int count, float spraySize, Random& random) {
    Shape foliage;
    for (int index = 0; index < count; ++index) {
        Vec3 out = Anywhere(random);
        // Squeezes and lifts y, so that -1 becomes -0.4 while 1 stays 1. More sprays land on the
        // upper side, where they are seen.
        out = Normalized({out.x, 0.7f * out.y + 0.3f, out.z});
        const Quat facing = LookRotation(out + 0.7f * Anywhere(random));
        // A panel stands on its lower edge, so it is first lowered by half its height to turn
        // about its middle.
        foliage += Panel(Vec2(spraySize)).At(0, -spraySize / 2, 0).Placed({out * radii, facing});
    }
    for (Shape::Corner& corner : foliage.corners) {
        // Dividing by the radii makes the oval a unit ball, on which position is direction; the
        // upward push keeps the underside from going dark. This relies on the oval being about the
        // origin, so callers must move the foliage afterwards.
        corner.normal = Normalized(corner.position / radii + Axis::Up * 0.5f);
    }
    return foliage;
}

Model Trunk(float radius, const Vec3& top) {
    Model trunk;
    trunk.Add(Surface::Bark, Lathe({{1.9f * radius, -Buried}, {1.15f * radius, 0.2f}, {0.9f * radius, 0.7f}}, 6));
    trunk.Add(Surface::Bark, Tube({{0, 0.4f, 0}, {0, 0.55f * top.y, 0}, top},
                                  {.radius = radius, .sides = 6, .endRadius = 0.7f * radius}));
    // An upright box about the foot: it does not follow the tube when `top` lies to one side.
    return trunk.Block({{-radius, -Buried, -radius}, {radius, top.y, radius}}, Blocks::BodiesAndLight);
}

/// A crooked limb that forks `forks` more times and then ends in twigs.
void Limb(Model& tree, Random& random, const Transform& start, float length, float radius, int forks) {
    const Vec3 bend = start.Point(Vec3{0, length / 2, 0} + Anywhere(random) * 0.12f * length);
    // The lift is along the world's up, not the limb's, so limbs that lean far out curve back
    // towards the sky.
    const Vec3 end = start.Point({0, length, 0}) + Axis::Up * 0.12f * length;
    tree.Add(Surface::Bark, Tube({start.position, bend, end},
                                 {.radius = radius, .sides = forks > 0 ? 4 : 3, .endRadius = 0.55f * radius}));
    // Just 0 ends the recursion, so `forks` must not start below it. Starting at 2 gives 1 + 2 + 4
    // = 7 pieces of branch and 4 sprays of twigs.
    if (forks == 0) {
        tree.Add(Surface::Twigs, Cross(Vec2(2.6f)).Placed({Lerp(bend, end, 0.6f), start.rotation}));
        return;
    }
    const float turn = 360 * random.Value();
    for (const float side : {0.0f, 180.0f}) {
        const Quat spread = Euler(random.Range(18.0f, 40.0f), turn + side, 0);
        // The child's radius is the endRadius of its parent, so the joint shows no step.
        Limb(tree, random, {end, start.rotation * spread}, 0.8f * length, 0.55f * radius, forks - 1);
    }
}

} // namespace

Model BareTree(std::uint64_t seed) {
    Random random(seed);
    const Vec3 fork = Vec3{0, 3, 0} + Anywhere(random) * 0.3f;
    Model tree = Trunk(0.27f, fork);
    for (int limb = 0; limb < 3; ++limb) {
        const float yaw = 120 * static_cast<float>(limb) + 30 * random.Signed();
        // The first limb carries the trunk on almost straight up, while the other two spread out.
        const Quat lean = Euler(limb == 0 ? 8 : random.Range(28.0f, 50.0f), yaw, 0);
        // Limbs start 0.2, 0.4 and 0.6 below the top of the trunk, so that their ends are hidden
        // inside it.
        Limb(tree, random, {fork - Axis::Up * 0.2f * static_cast<float>(limb + 1), lean}, random.Range(1.7f, 2.3f),
             0.17f, 2);
    }
    return tree;
}

Model LeafyTree(std::uint64_t seed) {
    constexpr Vec3 Crown{0, 5.3f, 0};
    constexpr Vec3 Radii{2.2f, 1.9f, 2.2f};
    Random random(seed);
    Model tree = Trunk(0.25f, {0.2f * random.Signed(), 4, 0});
    tree.Add(Surface::Bark,
             Tube({{0, 2.3f, 0}, {0, 3.3f, 0.9f}, {0, 4.6f, 1.5f}}, {.radius = 0.13f, .sides = 4, .endRadius = 0.06f})
                 .Ringed(3));
    // A closed core, smaller than the leaves' oval, which stops the sky from showing through
    // between the sprays.
    tree.Add(Finish(Surface::Hedge, 0x98a090), Ball(Radii * 0.85f).Crumpled(0.25f, seed).At(Crown));
    tree.Add(Surface::Leaves, Foliage(Radii, 30, 2.4f, random).At(Crown));
    // The crown shades but does not stop bodies. Its box reaches 0.7 of each radius from the
    // middle, so its faces lie within the leaves.
    return tree.Block(Bounds::Around(Crown, Radii * 1.4f), Blocks::Light);
}

Model Pine(std::uint64_t seed) {
    constexpr int Tiers = 6;
    constexpr float Lowest = 2.1f;
    Random random(seed);
    const float height = random.Range(9.0f, 14.0f);
    // The top skirt starts 5 steps above Lowest and is 1.8 high, hence 6.8 steps in all. At a
    // height of 14 a step is 1.75, and the tip is at 2.1 + 8.75 + 3.15 = 14.
    const float step = (height - Lowest) / (Tiers + 0.8f);
    Model pine;
    // The trunk stops inside the skirts and is the one solid part.
    pine.AddSolid(Surface::Bark, Lathe({{0.24f, -Buried}, {0.14f, Lowest + 1.5f * step}}, 5), Blocks::BodiesAndLight);
    for (int tier = 0; tier < Tiers; ++tier) {
        const auto level = static_cast<float>(tier);
        const float radius = 0.2f * height * (1 - level / (Tiers + 1)) * random.Range(0.88f, 1.12f);
        // Each skirt is 1.8 steps high and so overlaps the next by 0.8, which hides its open top.
        // The last one narrows almost to a point instead.
        const Shape skirt = Lathe({{radius, 0}, {tier + 1 < Tiers ? 0.2f * radius : 0.02f, 1.8f * step}}, 5).Fitted();
        const Quat sag = Euler(4 * random.Signed(), 360 * random.Value(), 0);
        pine.Add(Surface::Needles, skirt.Placed({{0, Lowest + level * step, 0}, sag}));
    }
    return pine;
}

Model Shrub(const Vec3& size, std::uint64_t seed) {
    constexpr float Pitch = 0.8f;
    Random random(seed);
    // It is lofted along X, from one closed end to the other.
    const int count = std::max(static_cast<int>(size.x / Pitch), 1) + 1;
    // A scale of 0 draws the six points together at 0.4 of the height, which is how the first and
    // last rings close the ends.
    const auto ring = [&](float x, float scale) {
        std::vector<Vec3> points;
        for (const Vec2& at :
             {Vec2{-0.44f, -0.1f}, {0.44f, -0.1f}, {0.5f, 0.7f}, {0.3f, 0.98f}, {-0.3f, 0.98f}, {-0.5f, 0.7f}}) {
            points.emplace_back(x, size.y * Lerp(0.4f, at.y, scale), size.z * at.x * scale);
        }
        return points;
    };
    std::vector<std::vector<Vec3>> rings{ring(-size.x / 2, 0)};
    Model shrub;
    for (int index = 0; index < count; ++index) {
        // Full rings stay 0.2 short of both ends to leave room for the closing points. The length
        // must exceed 0.4, or they would run backwards.
        const float x = (size.x - 0.4f) * (static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f);
        const bool isEnd = index == 0 || index + 1 == count;
        rings.push_back(ring(x, isEnd ? 0.85f : random.Range(0.92f, 1.06f)));
        // Loose leaves break up its outline: all over the ends, and along the top between them.
        const float ragged = (isEnd ? 0.45f : 0.12f) * size.y;
        const Vec3 radii{0.2f, ragged, 0.44f * size.z};
        // Lowered by its own radius, so the oval of leaves tops out at 0.94 of the height whether
        // it is a large one at an end or a small one between.
        shrub.Add(Surface::Leaves, Foliage(radii, isEnd ? 14 : 4, 0.8f, random).At(x, 0.94f * size.y - ragged, 0));
    }
    rings.push_back(ring(size.x / 2, 0));
    shrub.Add(Surface::Hedge, Loft(rings).Crumpled(0.05f, seed));
    return shrub.Block(Bounds::Around({0, size.y / 2, 0}, size), Blocks::BodiesAndLight, Footing::Grass);
}

Model Bush(std::uint64_t seed) {
    constexpr Vec3 Radii{0.55f, 0.5f, 0.55f};
    constexpr Vec3 Middle{0, 0.35f, 0};
    Random random(seed);
    Model bush;
    bush.Add(Surface::Hedge, Ball(Radii, 6).Crumpled(0.07f, seed).At(Middle));
    bush.Add(Surface::Leaves, Foliage(Radii * 0.9f, 12, 0.75f, random).At(Middle));
    return bush.Block(Bounds::Around(Middle, Radii * 1.5f), Blocks::BodiesAndLight, Footing::Grass);
}

Model Hedge(float length, float height) {
    // The seed is the length in whole tenths, so hedges of 2.51 and 2.58 share one.
    return Shrub({length, height, 0.9f}, static_cast<std::uint64_t>(length * 10));
}

Model Weeds(std::uint64_t seed) {
    Random random(seed);
    const Vec2 size{0.8f, random.Range(0.35f, 0.7f)};
    // A cross looks the same after a quarter turn, so 90 degrees cover every bearing. Nothing here
    // is solid.
    return Model().Add(Surface::Weeds, Cross(size).Turned(0, 90 * random.Value(), 0).At(0, -0.03f, 0));
}

Model Rock(std::uint64_t seed) {
    Model rock;
    rock.Add(Finish(Surface::Concrete, 0xb0b0b0), Ball({0.55f, 0.36f, 0.42f}, 6).Crumpled(0.08f, seed).At(0, 0.08f, 0));
    return rock.Block({{-0.4f, -Buried, -0.3f}, {0.4f, 0.36f, 0.3f}}, Blocks::BodiesAndLight, Footing::Concrete);
}

Model Stump() {
    Model stump;
    stump.Add(Surface::Bark, Lathe({{0.5f, -Buried}, {0.3f, 0.12f}, {0.26f, 0.42f}}, 7));
    stump.Add(Wood::Pine.Shaded(0.75f), Lathe({{0.26f, 0.42f}, {0, 0.43f}}, 7));
    // Fits the cut top, not the roots, which flare to twice that width at the bottom.
    return stump.Block({{-0.25f, -Buried, -0.25f}, {0.25f, 0.42f, 0.25f}}, Blocks::BodiesAndLight);
}

} // namespace Content
