/*
 * Gathers what one picture is drawn from: the viewing frustum, the fog and how far one sees
 * through it, the clocks, the flashlight and the strongest point lights. Both public constructors
 * go through the private one, which derives sizes and distances from the quality, environment and
 * frustum. The camera's then looks up the light field and the room before it searches for lights.
 * The remaining methods only read the result.
 */
#include "engine/render/view.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/color_space.h"
#include "engine/graphics/light.h"

#include <algorithm>

namespace {

constexpr float FlashlightStrength = 6;
constexpr float ClearAirDensity = 0.024f;
/// Fog of this thickness lets through a fortieth of a thing's light.
constexpr float OpaqueThickness = 2.4f;
/// And this a tenth.
constexpr float DimmingThickness = 1.75f;
// Reached once the fog leaves an eighth of the light: 0.5 / 0.125 = 4.
constexpr float MostFogLoosening = 4;
/// Indoors there is only a little dust in the air.
constexpr float IndoorFogShare = 0.45f;
/// A room's own walls lie on its bounds, and must be lit.
constexpr float RoomPadding = 0.03f;
/// Of a field of view of 60 degrees.
constexpr float OrdinarySpread = 0.577f;
constexpr double ClockTurn = 4000;

PointLight PointLightOf(const Light& light, const LightField* field) {
    const Vec3 position = light.Object().Position();
    Bounds reach = Bounds{position, position}.Padded(light.range);
    // A lamp in a room reaches no further than its walls, so it does not light the neighbouring
    // rooms. Without a field it counts as outdoors and keeps its whole range.
    if (const int room = field ? field->RoomAt(position) : LightField::Outdoors; room != LightField::Outdoors) {
        const Bounds walls = field->RoomBounds(room).Padded(RoomPadding);
        reach = {glm::max(reach.min, walls.min), glm::min(reach.max, walls.max)};
    }
    return {position, 1 / (light.range * light.range),
            Vec4(Linear(light.color) * light.intensity * LightField::LampStrength, 0), Vec4(reach.min, 0),
            Vec4(reach.max, 0)};
}

// A range of zero must be ruled out here, since `PointLightOf` divides by its square.
bool Shines(const Light& light, Light::Kind kind) {
    return light.kind == kind && light.intensity > 0 && light.range > 0;
}

} // namespace

View::View(const Camera& camera, const Quality& drawnAt)
    : View(camera.Object().GetRuntime(), drawnAt,
           Frustum(camera.Object().Position(), camera.Object().Rotation(), camera.Spread()), camera.nearClip,
           camera.farClip) {
    Runtime& runtime = camera.Object().GetRuntime();
    if (const auto sceneries = Running<Scenery>(runtime); !sceneries.empty()) {
        lightField = sceneries.front()->baked->lightField.get();
        if (const int room = lightField->RoomAt(frustum.Origin()); room != LightField::Outdoors) {
            shelter = lightField->RoomBounds(room);
        }
    }
    // Needs `lightField` already set, or lamps would shine through walls.
    FindFlashlight(runtime);
    FindPointLights(runtime);
}

View::View(Runtime& runtime, const Quality& drawnAt)
    : View(runtime, drawnAt, Frustum({}, glm::identity<Quat>(), Vec2(OrdinarySpread * 16 / 9, OrdinarySpread)), 0.1f,
           100) {
    // The beam is still the frustum itself; a colour other than zero is enough for `HasBeam`, and
    // so for the shadows' pass.
    beamColor = Vec3(FlashlightStrength);
}

// Later members are worked out from earlier ones, so their order in the struct matters. With a
// density of 0.1 and a far clip of 100, the thickness of 10 exceeds 2.4 and sight ends at 24.
View::View(Runtime& runtime, const Quality& drawnAt, const Frustum& seen, float near, float far)
    : quality(drawnAt), environment(runtime.Get<Environment>()), frustum(seen), nearClip(near), farClip(far),
      pixelSpread(2 * frustum.Spread().y / static_cast<float>(quality.lines)),
      detail(quality.detail * std::max(OrdinarySpread / frustum.Spread().y, 1.0f)),
      fogDensity(environment.fog ? environment.fogDensity : ClearAirDensity),
      sight(fogDensity * farClip > OpaqueThickness ? OpaqueThickness / fogDensity : farClip), beam(frustum) {
    // The remainder is taken in double, before the time is narrowed to a float.
    seconds = static_cast<float>(std::fmod(runtime.GetClock().Now(), ClockTurn));
    unscaledSeconds = static_cast<float>(std::fmod(runtime.GetClock().UnscaledNow(), ClockTurn));
}

float View::FogDensityOf(bool isIndoors) const {
    return fogDensity * (isIndoors && shelter ? IndoorFogShare : 1);
}

// Squaring gives 2 to the power of -1.44 * thickness^1.5: a thickness of 1 lets through about
// 0.37.
float View::Clarity(float distance, bool isIndoors) const {
    const float thickness = distance * FogDensityOf(isIndoors);
    const float halfClarity = std::exp2(-0.72f * thickness * std::sqrt(thickness));
    return halfClarity * halfClarity;
}

float View::FogLoosening(float distance, bool isIndoors) const {
    return std::clamp(0.5f / Clarity(distance, isIndoors), 1.0f, MostFogLoosening);
}

float View::DimSight(bool isIndoors) const {
    return std::min(sight, DimmingThickness / FogDensityOf(isIndoors));
}

bool View::IsInBeam(const Bounds& bounds) const {
    return HasBeam() && beam.Touches(bounds) && beam.DistanceTo(bounds) < beamRange;
}

bool View::IsNearPointLight(const Bounds& bounds) const {
    // An unfilled slot has a `perSquaredRange` of 0, and its box is not to be relied on.
    return std::ranges::any_of(
        points, [&](const PointLight& light) { return light.perSquaredRange > 0 && light.Reach().Overlaps(bounds); });
}

void View::FindFlashlight(Runtime& runtime) {
    for (const Light* light : Running<Light>(runtime)) {
        if (Shines(*light, Light::Kind::Flashlight)) {
            // The angle is the whole cone's, so 90 degrees gives a spread of 1. Of several
            // flashlights the last one wins.
            const float spread = std::tan(glm::radians(light->spotAngle) / 2);
            beam = {light->Object().Position(), light->Object().Rotation(), Vec2(spread)};
            beamColor = Linear(light->color) * light->intensity * FlashlightStrength;
            beamRange = light->range;
        }
    }
}

void View::FindPointLights(Runtime& runtime) {
    std::array<float, std::tuple_size_v<decltype(points)>> weights{};
    for (const Light* light : Running<Light>(runtime)) {
        if (!Shines(*light, Light::Kind::Point)) {
            continue;
        }
        const PointLight point = PointLightOf(*light, lightField);
        const float weight = light->intensity / (1 + frustum.DistanceTo(point.Reach()));
        // The weakest slot gives way: with weights of 0.5 and 0.2, a light of 0.3 replaces the
        // second. Empty slots weigh 0 and so go first, and a tie keeps the earlier light.
        auto* lightest = std::ranges::min_element(weights);
        if (weight > *lightest && frustum.Touches(point.Reach())) {
            *lightest = weight;
            points.at(lightest - weights.begin()) = point;
        }
    }
}
