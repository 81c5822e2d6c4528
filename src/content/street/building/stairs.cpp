/*
 * Builds a flight of stairs with its panelling, the edge of the well above, banisters and solids,
 * and a balustrade that can be used alone. Stairs passes one model through the Add functions,
 * which share the measures below. These follow from StoreyHeight and StairwellSize, so a change to
 * either moves steps, rails and ramp together. What is seen and what is walked on are separate:
 * the steps are faces, and a sloping box carries the feet.
 */
#include "content/street/building/stairs.h"

namespace Content {
namespace {

constexpr int Risers = 15;
constexpr float Rise = StoreyHeight / Risers;
// There is one tread fewer than risers, because the floor above serves as the last tread: 3.92 /
// 14 = 0.28.
constexpr float Going = StairwellSize.y / (Risers - 1);
constexpr float Side = StairwellSize.x / 2;
constexpr float Run = StairwellSize.y;
constexpr float RailHeight = 0.92f;

Shape Riser(float halfWidth, float z) {
    return Face({{-halfWidth, 0, z}, {halfWidth, 0, z}, {halfWidth, Rise, z}, {-halfWidth, Rise, z}}, Axis::Back);
}

void AddSteps(Model& stairs, const Finish& runner) {
    constexpr Vec3 Step{0, Rise, Going};
    constexpr float Nosing = 0.025f;
    constexpr float RunnerSide = 0.38f;
    const Shape nose = Face({{-Side, Rise - 0.035f, -Nosing},
                             {Side, Rise - 0.035f, -Nosing},
                             {Side, Rise, -Nosing},
                             {-Side, Rise, -Nosing}},
                            Axis::Back);
    stairs.Add(Painted::White, Riser(Side, 0).Repeated(Risers, Step));
    stairs.Add(Wood::Walnut, (LevelFace({{-Side, -Nosing}, {Side, Going}}, Rise) + nose).Repeated(Risers - 1, Step));
    // The runner lies 0.008 above the treads and 0.008 in front of the risers, so that its faces
    // do not coincide with theirs.
    stairs.Add(runner,
               LevelFace({{-RunnerSide, -Nosing}, {RunnerSide, Going}}, Rise + 0.008f).Repeated(Risers - 1, Step));
    stairs.Add(runner.Shaded(0.7f), Riser(RunnerSide, -0.008f).Repeated(Risers, Step));
}

/// The panelling that closes the space beneath.
void AddSpandrel(Model& stairs) {
    const Finish panelling(Surface::Panelling);
    // The slanting edge touches the foot of each riser: after 14 goings it has climbed 14 rises,
    // one short of the storey.
    stairs.Add(panelling, Face({{-Side, 0, 0}, {-Side, 0, Run}, {-Side, StoreyHeight - Rise, Run}}, Axis::Left));
    stairs.Add(panelling,
               Face({{-Side, 0, Run}, {Side, 0, Run}, {Side, CeilingHeight, Run}, {-Side, CeilingHeight, Run}},
                    Axis::Forward));
    // Starting half a rise up and ending half a rise below the storey keeps the string parallel to
    // the steps, centred half a rise above the panelling's edge.
    const Shape string = Beam({0, Rise / 2, 0}, {0, StoreyHeight - Rise / 2, Run}, {0.05f, 0.3f});
    stairs.Add(Painted::White, string.At(Side - 0.01f, 0, 0).Paired());
}

/// The edge of the floor above, all round the well.
void AddWell(Model& stairs) {
    const auto edge = [](const Vec2& from, const Vec2& to, const Vec3& outwards) {
        return Face({{from.x, CeilingHeight, from.y},
                     {to.x, CeilingHeight, to.y},
                     {to.x, StoreyHeight, to.y},
                     {from.x, StoreyHeight, from.y}},
                    outwards);
    };
    // The faces look into the well from three sides. At the far end stands the top riser.
    stairs.Add(Painted::White,
               edge({-Side, 0}, {-Side, Run}, Axis::Right).Paired() + edge({-Side, 0}, {Side, 0}, Axis::Forward));
}

void AddBanisters(Model& stairs) {
    constexpr float Beside = -Side - 0.04f;
    constexpr float Before = -0.04f;
    constexpr float Top = StoreyHeight + RailHeight;
    // The raking rail ends where it meets the ceiling.
    constexpr float RakeShare = 0.62f;
    // The same share of the height and of the run keeps the rail parallel to the flight; it stops
    // after about 2.43 of the 3.92.
    stairs.Add(
        Balustrade({-Side, Rise, 0}, {-Side, Rise + RakeShare * (StoreyHeight - Rise), RakeShare * Run}, Wood::Walnut));
    // The upper rails stand 0.04 outside the well, along its open side and across the end above
    // the first step. The far end stays free, as that is where one steps off.
    stairs.Add(Balustrade({Beside, StoreyHeight, Before}, {Beside, StoreyHeight, Run}, Wood::Walnut));
    stairs.Add(Balustrade({Beside, StoreyHeight, Before}, {Side, StoreyHeight, Before}, Wood::Walnut));
    const Shape newel = Box({0.1f, RailHeight + 0.12f, 0.1f}) + Ball(Vec3(0.065f), 6).At(0, RailHeight + 0.17f, 0);
    stairs.Add(Wood::Walnut, newel.Scaled({1.1f, 1.2f, 1.1f}).At(-Side, 0, 0) + newel.At(Beside, StoreyHeight, Before) +
                                 newel.At(Beside, StoreyHeight, Run));
    // Balustrades are not solid, so these boxes hold people back. The first goes from the lower
    // floor to the top of the upper rail and also closes the side of the flight; light passes
    // through both.
    stairs.Block({{Beside - 0.04f, 0, 0}, {-Side, Top, Run}}, Blocks::Bodies);
    stairs.Block({{Beside, StoreyHeight, 2 * Before}, {Side, Top, 0}}, Blocks::Bodies);
}

void AddSolids(Model& stairs, Footing footing) {
    constexpr float Thickness = 0.1f;
    // Starting one going before the first riser makes the ramp run through the front edges of the
    // treads: at z = 0 it is one rise high, level with the first tread.
    constexpr Vec3 Foot{0, 0, -Going};
    constexpr Vec3 Head{0, StoreyHeight, Run};
    const Quat slope = LookRotation(Head - Foot);
    // The centre is lowered by half the thickness, at right angles to the slope, to bring the top
    // face onto the line from Foot to Head.
    const Vec3 centre = (Foot + Head) / 2.0f + slope * Axis::Down * (Thickness / 2);
    stairs.solids.push_back({{centre, slope}, {2 * Side, Thickness, Distance(Foot, Head)}, Blocks::Bodies, footing});
    // Boxes from steps 2, 5, 8 and 11 fill the space beneath. The front edge of a box is one rise
    // below the ramp's surface, so the ramp remains what is walked on.
    for (int step = 2; step < Risers - 1; step += 3) {
        const auto from = static_cast<float>(step);
        stairs.Block({{-Side, 0, from * Going}, {Side, from * Rise, Run}});
    }
}

} // namespace

Model Balustrade(const Vec3& from, const Vec3& to, const Finish& rail) {
    constexpr float Spacing = 0.17f;
    constexpr Vec3 Up{0, RailHeight, 0};
    // Length is measured on the plan, so a raking rail has the same spacing as a level one.
    // Rounding down widens it slightly: 3.96 gives 23 gaps of 0.172. At least one gap avoids a
    // division by zero.
    const int gaps = std::max(1, static_cast<int>(Length(Flat(to - from)) / Spacing));
    const Vec3 step = (to - from) / static_cast<float>(gaps);
    Model balustrade;
    balustrade.Add(rail, Beam(from + Up, to + Up, {0.07f, 0.055f}));
    // Balusters stand between the gaps, 22 for 23 gaps, and none at the two ends, where a newel
    // can stand.
    return balustrade.Add(Painted::White,
                          Tube({from, from + Up}, {.radius = 0.02f, .sides = 4}).At(step).Repeated(gaps - 1, step));
}

Model Stairs(const Finish& runner) {
    Model stairs;
    AddSteps(stairs, runner);
    AddSpandrel(stairs);
    AddWell(stairs);
    AddBanisters(stairs);
    AddSolids(stairs, Footing::Wood);
    return stairs;
}

} // namespace Content
