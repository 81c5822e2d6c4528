/*
 * Stages a small hut under a street lamp and photographs its light from outside, from inside, by
 * flashlight and with a tape effect. The hut is described as a plan of boxes, blockers, room
 * bounds and lamps, which is baked into scenery before the camera is placed.
 */
#include "engine/graphics/light_baker.h"
#include "engine/graphics/tape_volume.h"
#include "playtest/tour/chapters.h"

namespace {

constexpr Vec3 RoomSize{6, 2.6f, 5};
constexpr float WallThickness = 0.2f;

/// A plain hut under a street lamp, where nothing but the light is to be looked at.
SceneryPtr BakeHut() {
    SceneryPlan plan;
    const MaterialPtr grey = MakeMaterial({.tint = {0.6f, 0.6f, 0.6f, 1}});
    // Each box goes in twice, once as a mesh to draw and once as a blocker of the same size.
    const auto add = [&](const Vec3& centre, const Vec3& size, std::vector<Transform>& blockers) {
        plan.pieces.push_back({MakeMesh(BoxMesh(size, grey)), {centre}});
        blockers.push_back({centre, {}, size});
    };
    const Vec3 middle{0, RoomSize.y / 2, 0};
    for (const Vec3& side : {Axis::Left, Axis::Right, Axis::Forward, Axis::Up, Axis::Down}) {
        // The axis of `side` shrinks to the wall thickness: Left gives 0.2 x 2.6 x 5. Its centre
        // lies at x = -3.1, so the inner face meets the room's edge at -3. Back is not listed,
        // which leaves that side open.
        const Vec3 size = glm::mix(RoomSize, Vec3(WallThickness), glm::abs(side));
        add(middle + side * (RoomSize + WallThickness) / 2.0f, size, plan.walls);
    }
    // The top of the ground is at -0.1, under the floor's top at 0, so the two faces don't
    // coincide.
    add({0, -0.6f, 0}, {80, 1, 80}, plan.shades);
    add({0, 0.75f, 1}, {1.6f, 0.08f, 0.9f}, plan.shades);
    add({-1.6f, 0.5f, 1.6f}, {0.6f, 1, 0.6f}, plan.shades);
    plan.rooms = {Bounds::Around(middle, RoomSize)};
    plan.lamps = {{.position = {2.4f, 1.5f, 1.9f}},
                  {.position = {8, 6.5f, 0}, .intensity = 12, .range = 16, .direction = Axis::Down, .halo = 1}};
    return BakeScenery(plan);
}

} // namespace

void StageLight(Studio& studio) {
    studio.GetScene().Create("Hut").Add<Scenery>(BakeHut());
    studio.camera.Place({0, FreeCamera::EyeHeight, -18}, {2, 5, 0});
    studio.Snap("outdoors");

    studio.camera.Place({-1, FreeCamera::EyeHeight, -2.2f}, {-0.3f, 0.9f, 2});
    studio.Snap("lamp");
    studio.camera.SetFlashlight(true);
    studio.Snap("flashlight");
    // Nothing takes the effect away again, so it has to come last.
    studio.GetScene().Create("Damage").Add<TapeVolume>().weight = 1;
    studio.Snap("torn-tape");
}
