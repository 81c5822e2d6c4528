/*
 * Makes the shapes and moving leaves that furniture is put together from. Shapes are mostly
 * modelled centred or upright, then turned and shifted so that they stand on the origin and face
 * +Z. Drawer and CupboardDoor combine these shapes into a LeafPlan, which holds the model, where
 * it sits when shut and how it moves.
 */
#include "content/street/furniture/parts.h"

#include "content/street/furniture/decor.h"

namespace Content {
namespace {

constexpr float LeafThickness = 0.02f;

} // namespace

Shape Backed(const Shape& shape) {
    return shape.At(0, 0, -shape.Extent().min.z);
}

Shape TurnedLeg(float height, float radius) {
    return Lathe({{0.55f * radius, 0}, {radius, 0.68f * height}, {0.6f * radius, 0.76f * height}, {radius, height}}, 5);
}

Shape Knob(float radius) {
    return Forwards(Lathe({{0.4f * radius, 0}, {radius, 1.4f * radius}, {0, 2 * radius}}, 5));
}

Shape BarHandle(float length) {
    const float end = length / 2;
    return Tube({{-end, 0, 0}, {0.015f - end, 0, 0.03f}, {end - 0.015f, 0, 0.03f}, {end, 0, 0}},
                {.radius = 0.011f, .sides = 3});
}

Shape Hoop(float radius, float thickness, int sides) {
    return Lathe(
        {{radius - thickness, 0}, {radius + thickness, 0}, {radius, 1.6f * thickness}, {radius - thickness, 0}}, sides);
}

Shape Fielded(const Vec2& size, float depth) {
    const auto rectangle = [&](float inset, float z) {
        const Vec2 half = size / 2.0f - inset;
        return std::vector<Vec3>{
            {-half.x, -half.y, z}, {half.x, -half.y, z}, {half.x, half.y, z}, {-half.x, half.y, z}};
    };
    const std::vector<Vec3> base = rectangle(0, 0);
    // The raised face is inset by 1.8 times the depth on each side, or 0.0216 at the default
    // depth. A panel must therefore be more than 0.0432 wide and high, or the face would turn
    // inside out.
    const std::vector<Vec3> field = rectangle(1.8f * depth, depth);
    Shape panel;
    panel.AddFace(field);
    for (std::size_t side = 0; side < 4; ++side) {
        panel.AddFace({base[side], base[(side + 1) % 4], field[(side + 1) % 4], field[side]});
    }
    // Corners on the wall are darkened to 0.45 and raised ones keep full brightness, so the slope
    // fades towards its outer edge.
    return panel.Shaded([](const Shape::Corner& corner) { return corner.position.z > 0 ? 1.0f : 0.45f; })
        .At(0, size.y / 2, 0);
}

Shape Carcass(const Vec3& size, float wall) {
    // Depth and height change places because Forwards tips the tray over: its open top becomes the
    // front and its height becomes the depth. The tipped case is centred on Y = 0, so it is raised
    // by half its height.
    return Forwards(Tray({size.x, size.z, size.y}, wall)).At(0, size.y / 2, 0);
}

Model Wheel(float radius, float width, const Finish& hub) {
    const float half = width / 2;
    const float rim = 0.6f * radius;
    const auto upright = [&](const Shape& shape) { return shape.Turned(0, 0, 90).At(0, radius, 0); };
    Model wheel;
    wheel.Add(Plastic::Black,
              upright(Lathe({{rim, -half}, {radius, -0.8f * half}, {radius, 0.8f * half}, {rim, half}}, 10)));
    wheel.Add(hub, upright(Lathe({{rim, half}, {0, 1.2f * half}}, 10)).Paired());
    return wheel;
}

LeafPlan Drawer(const Finish& finish, const Finish& handle, const Vec2& size, const Vec3& front) {
    // The box stops 0.05 short of the wall at Z = 0, so `front.z` must be greater than that. A
    // front at 0.44 gives a depth of 0.39 and a slide of about 0.25.
    const float depth = front.z - 0.05f;
    Model drawer;
    drawer.Add(finish, Backed(Box({size, LeafThickness / 2})).CrossGrained());
    drawer.Add(finish, Fielded(size).At(0, 0, LeafThickness / 2).CrossGrained());
    drawer.Add(handle, BarHandle(0.15f).At(0, size.y / 2, LeafThickness));

    Model inside;
    inside.Add(Wood::Pine, Tray({size.x - 0.05f, size.y - 0.04f, depth}, 0.01f).At(0, 0.015f, -depth / 2));
    const auto paper = static_cast<Paper>(static_cast<int>(front.y * 37) % 3);
    inside.Add(Surface::Papers, Showing(paper, Sheet({0.19f, 0.24f})).Turned(0, 12, 0).At(0.03f, 0.03f, -0.15f));
    return {drawer, {front}, {.kind = LeafKind::Drawer, .slide = {0, 0, 0.65f * depth}}, inside};
}

LeafPlan CupboardDoor(const Finish& finish, const Finish& handle, const Vec2& size, const Vec3& front, float side) {
    // The model's origin is the hinge, as the door turns about it. With the hinge at side 1 and a
    // width of 0.46, the middle is at -0.23, and the position returned is moved 0.23 the other way
    // to keep the door centred on `front`.
    const float middle = -side * size.x / 2;
    // Doors that start above 1 have their knob near the bottom edge, lower ones near the top, so
    // that it is within reach.
    const float knobHeight = front.y > 1 ? 0.08f : size.y - 0.08f;
    Model door;
    door.Add(finish, Backed(Box({size, LeafThickness})).At(middle, 0, 0));
    door.Add(finish.Shaded(0.88f), Fielded(size - 0.14f).At(middle, 0.07f, LeafThickness));
    door.Add(handle, Knob().At(-side * (size.x - 0.035f), knobHeight, LeafThickness));
    return {door, {front - Axis::Right * middle}, {.kind = LeafKind::Cupboard, .turn = side * 88}};
}

} // namespace Content
