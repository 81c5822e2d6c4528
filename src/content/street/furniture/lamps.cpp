/*
 * Builds lamps as models whose glowing part depends on the power while their fittings stay the
 * same. A builder passes its shade, bulb or tubes to Luminous together with a light source, then
 * adds metal, glaze or plastic to the model it gets back. Ceiling lamps are measured downwards
 * from Y = 0, and wall lamps are raised by WallLampHeight against a wall at Z = 0. Shape and light
 * are placed separately, so moving one means moving the other.
 */
#include "content/street/furniture/lamps.h"

#include "content/street/furniture/parts.h"

namespace Content {
namespace {

constexpr Finish Parchment{Surface::Weave, 0xffd8a0, 2};
constexpr Finish Frosted{Surface::Enamel, 0xffe4b8, 2.5f};
constexpr Finish Filament{Surface::Plastic, 0xffe8c0, 8};
constexpr float WallLampHeight = 1.9f;

/// From `bottom` up to `top`, each of them (radius, height).
Shape Lampshade(const Vec2& bottom, const Vec2& top) {
    // The profile is a bare line without thickness, so the shade needs both sides drawn to be seen
    // from within.
    return Lathe({bottom, top}, 10).TwoSided();
}

} // namespace

Model Luminous(const Finish& glowing, const Shape& shape, const Lamp& lamp, Power power) {
    Model model;
    // With the power off the light is left out and the surface is kept, but the colour is replaced
    // by a dull one and the finish's third value, its glow, is left at its default.
    if (power == Power::On) {
        return model.Add(glowing, shape).Add(lamp);
    }
    return model.Add(Finish(glowing.surface, 0xb8b0a0), shape);
}

Model FloorLamp(Power power) {
    Model lamp = Luminous(Parchment, Lampshade({0.24f, 1.33f}, {0.13f, 1.65f}),
                          {.position = {0, 1.45f, 0}, .intensity = 1.3f}, power);
    lamp.Add(Metal::Brass, Lathe({{0.16f, 0},
                                  {0.14f, 0.025f},
                                  {0.016f, 0.07f},
                                  {0.012f, 0.7f},
                                  {0.028f, 0.75f},
                                  {0.012f, 0.8f},
                                  {0.012f, 1.45f}},
                                 6));
    // The source at 1.45 lies inside this box, so the box stops bodies only; if it stopped light
    // too, it would shut in the lamp's own.
    return lamp.Block({{-0.1f, 0, -0.1f}, {0.1f, 1.6f, 0.1f}}, Blocks::Bodies);
}

Model TableLamp(Power power) {
    Model lamp = Luminous(Parchment, Lampshade({0.17f, 0.29f}, {0.09f, 0.5f}),
                          {.position = {0, 0.4f, 0}, .intensity = 0.8f, .range = 6}, power);
    return lamp.Add(
        Glazed::Teal,
        Lathe({{0.06f, 0}, {0.045f, 0.025f}, {0.09f, 0.12f}, {0.065f, 0.2f}, {0.018f, 0.25f}, {0.015f, 0.34f}}, 7));
}

Model CeilingLamp(Power power) {
    const Shape dome = Lathe({{0, -0.14f}, {0.12f, -0.115f}, {0.19f, -0.04f}}, 10);
    Model lamp = Luminous(Frosted, dome, {.position = {0, -0.45f, 0}, .intensity = 1.3f}, power);
    // A knob points along +Z, and this quarter turn about X takes +Z to -Y, so it hangs from the
    // bottom of the dome.
    return lamp.Add(Metal::Brass, Lathe({{0.17f, -0.042f}, {0.21f, -0.04f}, {0.21f, 0}}, 10) +
                                      Knob().Turned(90, 0, 0).At(0, -0.135f, 0));
}

Model PendantLamp(Power power) {
    Model lamp = Luminous(Filament, Ball(Vec3(0.045f), 6).At(0, -0.65f, 0),
                          {.position = {0, -0.7f, 0}, .intensity = 1.3f}, power);
    const Shape shade = Lathe({{0.24f, -0.67f}, {0.17f, -0.56f}, {0.03f, -0.49f}}, 10);
    lamp.Add(Glazed::Avocado, shade);
    // The same shade again with its faces reversed, so that the inside can have a finish of its
    // own and glow only while the power is on.
    lamp.Add(Finish(Surface::Enamel, 0xffe4b8, power == Power::On ? 1.5f : 0), shade.InsideOut());
    return lamp.Add(Plastic::Black,
                    Tube({{0, -0.5f, 0}, {}}, {.radius = 0.006f, .sides = 3}) + Lathe({{0, -0.04f}, {0.06f, 0}}, 6));
}

Model BareBulb(Power power) {
    Model lamp =
        Luminous(Filament, Ball({0.035f, 0.05f, 0.035f}, 6).At(0, -0.38f, 0), {.position = {0, -0.45f, 0}}, power);
    return lamp.Add(Plastic::Black,
                    Lathe({{0.02f, -0.34f}, {0.02f, -0.29f}, {0.005f, -0.28f}, {0.005f, -0.03f}, {0.05f, 0}}, 5));
}

Model StripLight(Power power) {
    const Lamp light{.position = {0, -0.4f, 0}, .color = {0.75f, 0.95f, 0.85f, 1}, .intensity = 1.4f};
    // The tubes end at 0.57, just where the end caps begin: those are 0.03 wide and centred on
    // 0.585, which brings the whole to 0.6 either side.
    const Shape tubes =
        Tube({{-0.57f, -0.07f, 0.04f}, {0.57f, -0.07f, 0.04f}}, {.radius = 0.018f, .sides = 4}).Ringed(2);
    Model lamp = Luminous(Finish(Surface::Plastic, 0xd0ffe8, 4), tubes, light, power);
    if (power == Power::On) {
        lamp.noisemakers = {{Noisemaker::Kind::Lamp, light.position}};
    }
    return lamp.Add(Metal::Galvanised, Box({1.2f, 0.045f, 0.17f}).At(0, -0.045f, 0) +
                                           Box({0.03f, 0.05f, 0.15f}).At(0.585f, -0.095f, 0).Paired());
}

Model Sconce(Power power) {
    const Shape glass = Lampshade({0.04f, 0}, {0.09f, 0.15f}).At(0, WallLampHeight, 0.14f);
    Model lamp = Luminous(Frosted, glass,
                          {.position = {0, WallLampHeight + 0.1f, 0.3f}, .intensity = 0.7f, .range = 5.5f}, power);
    // Measured from the lamp's height rather than the floor, and raised along with the wall plate
    // below. The last point is 0.01 above the foot of the glass, so the arm runs into it.
    const Shape arm =
        Tube({{0, -0.04f, 0}, {0, -0.1f, 0.08f}, {0, -0.06f, 0.14f}, {0, 0.01f, 0.14f}}, {.radius = 0.01f, .sides = 4});
    return lamp.Add(Metal::Brass,
                    (arm + Forwards(Lathe({{0.055f, 0}, {0, 0.03f}})).At(0, -0.04f, 0)).At(0, WallLampHeight, 0));
}

Model PorchLantern(Power power) {
    constexpr Vec3 Foot{0, WallLampHeight, 0.14f};
    const Lamp light{.position = Foot + Vec3{0, 0.1f, 0.25f}, .intensity = 1.5f, .range = 9, .halo = 0.4f};
    Model lamp =
        Luminous(Finish(Surface::Enamel, 0xffd898, 5), Tapered(Vec2(0.09f), Vec2(0.14f), 0.2f).At(Foot), light, power);
    // The glass is 0.045 from its centre to a side at the foot and 0.07 at the top. The bars run
    // from 0.047 to 0.072, which keeps them 0.002 outside its corners.
    const Shape bars = Tube({{0.047f, 0, 0.047f}, {0.072f, 0.2f, 0.072f}}, {.radius = 0.008f, .sides = 3}).Fourfold();
    const Shape cage = bars + Tapered(Vec2(0.2f), Vec2(0.03f), 0.08f).At(0, 0.2f, 0) +
                       Tapered(Vec2(0.04f), Vec2(0.11f), 0.03f).At(0, -0.03f, 0);
    const Shape bracket = Backed(Box({0.09f, 0.26f, 0.02f})) + Beam({0, 0.25f, 0}, {0, 0.27f, Foot.z}, Vec2(0.02f));
    return lamp.Add(Metal::Iron, cage.At(Foot) + bracket.At(0, WallLampHeight, 0));
}

} // namespace Content
