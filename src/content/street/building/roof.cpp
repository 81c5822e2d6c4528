/*
 * Builds roofs, chimneys and aerials as models that stand on the origin, and sets a roof on top of
 * its house. Roof grows the plan's area by the eaves, swaps the sides if the ridge has to run
 * north, and passes the size to the hipped or the gabled builder. Both start from Slopes and add
 * their own ends.
 */
#include "content/street/building/roof.h"

namespace Content {
namespace {

constexpr float Eaves = 0.5f;
constexpr float Fascia = 0.18f;

/// The box of the eaves, and the two long slopes up to a ridge that is `ridgeLength` long.
Model Slopes(const Vec2& size, float rise, float ridgeLength, const Facade& facade) {
    const Vec2 half = size / 2.0f;
    const float top = Fascia + rise;
    const Shape slope = Face(
        {{-half.x, Fascia, half.y}, {half.x, Fascia, half.y}, {ridgeLength / 2, top, 0}, {-ridgeLength / 2, top, 0}},
        Axis::Up);
    Model roof;
    roof.AddSolid(facade.trim, Box({size.x, Fascia, size.y}), Blocks::Light);
    roof.Add(facade.roof, slope.Ringed(2));
    roof.Add(facade.roof.Shaded(0.7f), Box({ridgeLength, 0.08f, 0.2f}).At(0, top - 0.05f, 0));
    // This stays under the slopes: at 0.45 of the half depth they are still at 0.55 of the rise,
    // above the block's top at half the rise.
    const Vec2 loft{std::max(ridgeLength / 2 - Eaves, 0.1f), half.y * 0.45f};
    roof.Block(Area{-loft, loft}.Between(Fascia, Fascia + rise / 2), Blocks::Light);
    return roof;
}

Model HippedRoof(const Vec2& size, float pitch, const Facade& facade) {
    const Vec2 half = size / 2.0f;
    const float rise = half.y * pitch;
    // Taking the depth off the length gives the ends the pitch of the long slopes: 10 by 8 leaves
    // a ridge of 2, so the run is 4 on every side. The minimum keeps a short ridge on a square
    // plan.
    const float ridgeLength = std::max(size.x - size.y, 0.4f);
    Model roof = Slopes(size, rise, ridgeLength, facade);
    const std::vector<Vec3> hip{
        {half.x, Fascia, -half.y}, {half.x, Fascia, half.y}, {ridgeLength / 2, Fascia + rise, 0}};
    return roof.Add(facade.roof, Face(hip, Axis::Up).Ringed(2));
}

} // namespace

Model GabledRoof(const Vec2& size, float pitch, const Finish& gables, const Facade& facade) {
    const Vec2 half = size / 2.0f;
    const float rise = half.y * pitch;
    const float top = Fascia + rise;
    // The gable is flush with the outer face of the wall below, which lies Eaves - HalfWall in
    // from the edge. A shallow roof gets less overhang: a half depth of 1 allows 0.1.
    const float wall = half.x - std::min(Eaves - HalfWall, half.y / 10);
    const Vec3 foot{half.x, Fascia, half.y};
    const Vec3 apex{half.x, top, 0};

    Model roof = Slopes(size, rise, size.x, facade);
    roof.Add(gables, Face({{wall, Fascia, -half.y}, {wall, Fascia, half.y}, {wall, top, 0}}, Axis::Right).Ringed(2));
    const Shape soffit = Face({foot, apex, {wall, top, 0}, {wall, Fascia, half.y}}, Axis::Down);
    const Shape bargeboard = Beam(foot, apex, {0.05f, Fascia}).At(0, -0.05f, 0);
    return roof.Add(facade.trim, (soffit + bargeboard).Fourfold());
}

Model Roof(const RoofPlan& plan, const Facade& facade) {
    Area area = plan.area.Padded(Eaves);
    if (plan.abuts) {
        const Vec2 back = OnPlan(Inwards(*plan.abuts)) * (Eaves + HalfWall / 2);
        // Only the abutting edge moves, because the clamps drop the other sign and axis. It ends
        // HalfWall / 2 inside the wall's middle line, hidden in the wall's thickness.
        area = {area.min + glm::max(back, 0.0f), area.max + glm::min(back, 0.0f)};
    }
    const bool isTurned = plan.ridge == Ridge::NorthSouth;
    const Vec2 size = isTurned ? Vec2(area.Size().y, area.Size().x) : area.Size();
    const Model roof = plan.isHipped ? HippedRoof(size, plan.pitch, facade)
                                     : GabledRoof(size, plan.pitch, facade.WallsOf(plan.storeys - 1), facade);
    return Model().Add(roof, {area.Centre().x, FloorLevel(plan.storeys), area.Centre().y}, isTurned ? 90 : 0);
}

// `height` is that of the brickwork; the cap and the pots come on top of it.
Model Chimney(float height) {
    Model chimney;
    chimney.AddSolid(Finish(Surface::Brick), Box({1.1f, height, 0.7f}));
    chimney.Add(Finish(Surface::Concrete), Box({1.24f, 0.12f, 0.84f}).At(0, height, 0));
    return chimney.Add(Glazed::Terracotta, Cylinder(0.13f, 0.45f, 6).At(0.27f, height + 0.12f, 0).Paired());
}

Model Aerial() {
    constexpr float Height = 2.2f;
    const Shape rod = Tube({{0, Height, -0.4f}, {0, Height, 0.4f}}, {.radius = 0.015f, .sides = 3});
    return Model().Add(Metal::Iron, Tube({{}, {0, Height, 0}}, {.radius = 0.025f, .sides = 3}) +
                                        Tube({{-0.7f, Height, 0}, {0.7f, Height, 0}}, {.radius = 0.02f, .sides = 3}) +
                                        rod.At(-0.6f, 0, 0).Repeated(5, {0.3f, 0, 0}));
}

} // namespace Content
