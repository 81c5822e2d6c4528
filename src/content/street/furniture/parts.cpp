#include "content/street/furniture/parts.h"

#include "content/street/furniture/decor.h"
#include "engine/core/random.h"

namespace Content {
namespace {

constexpr float LeafThickness = 0.02f;
constexpr Vec2 ScreenSize{0.6f, 0.46f};
constexpr Vec3 ScreenFoot{0.07f, 0.62f, 0.485f};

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
    return Tube({{-end, 0, 0}, {0.015f - end, 0, 0.03f}, {end - 0.015f, 0, 0.03f}, {end, 0, 0}}, 0.011f, 3);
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
    const std::vector<Vec3> field = rectangle(1.8f * depth, depth);
    Shape panel;
    panel.AddFace(field);
    for (std::size_t side = 0; side < 4; ++side) {
        panel.AddFace({base[side], base[(side + 1) % 4], field[(side + 1) % 4], field[side]});
    }
    return panel.Shaded([](const Shape::Corner& corner) { return corner.position.z > 0 ? 1.0f : 0.45f; })
        .At(0, size.y / 2, 0);
}

Shape Carcass(const Vec3& size, float wall) {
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
    const float middle = -side * size.x / 2;
    const float knobHeight = front.y > 1 ? 0.08f : size.y - 0.08f;
    Model door;
    door.Add(finish, Backed(Box({size, LeafThickness})).At(middle, 0, 0));
    door.Add(finish.Shaded(0.88f), Fielded(size - 0.14f).At(middle, 0.07f, LeafThickness));
    door.Add(handle, Knob().At(-side * (size.x - 0.035f), knobHeight, LeafThickness));
    return {door, {front - Axis::Right * middle}, {.kind = LeafKind::Cupboard, .turn = side * 88}};
}

Shape Dish(float radius) {
    return Lathe({{0.6f * radius, 0}, {radius, 0.2f * radius}, {0.6f * radius, 0.07f * radius}, {0, 0.07f * radius}});
}

Shape Cup() {
    return Lathe({{0, 0}, {0.038f, 0}, {0.044f, 0.095f}, {0.036f, 0.095f}, {0, 0.02f}}, 7) +
           Tube(Arc(0.03f, -90, 90, 4), 0.007f, 3).At(0.04f, 0.05f, 0);
}

Model Packet(Label label, const Vec3& size) {
    const auto side = [&](float width, float out) { return Showing(label, Panel({width, size.y})).At(0, 0, out / 2); };
    Model packet;
    packet.Add(Surface::Labels, side(size.x, size.z).Ringed(2) + side(size.z, size.x).Turned(0, 90, 0).Ringed(2));
    packet.Add(Finish(Surface::Cardboard, 0xd8c8a8), Sheet({size.x, size.z}).At(0, size.y, 0));
    return packet;
}

Model Tin(Label label, float radius, float height) {
    constexpr int Sides = 6;
    Model tin;
    tin.Add(Surface::Labels, Showing(label, Lathe({{radius, 0}, {radius, height}}, Sides).Fitted()).Turned(0, 180, 0));
    tin.Add(Metal::Chrome, Lathe({{radius, height}, {0, height}}, Sides));
    return tin;
}

Model Carton(const Vec3& size) {
    Model carton;
    carton.Add(Finish(Surface::Cardboard, 0xb8905c), Box(size));
    carton.Add(Finish(Surface::Plastic, 0x86643a),
               Box({0.07f, 0.1f, size.z + Skim}).At(0, size.y - 0.1f + Skim / 2, 0));
    carton.Add(Finish(Surface::Books, 0x807870),
               Panel(Vec2{0.3f * size.x, 0.05f}).Quarter(0).At(0.27f * size.x, 0.3f * size.y, size.z / 2 + Skim));
    return carton;
}

Model Provisions(float width, std::uint64_t seed) {
    constexpr float Pitch = 0.21f;
    Random random(seed);
    Model row;
    const int count = static_cast<int>(width / Pitch);
    for (int index = 0; index < count; ++index) {
        const auto label = static_cast<Label>(random.Range(1, 4));
        const Vec3 place{Pitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2), 0, 0};
        const float yaw = 20 * random.Signed();
        if (label == Label::Beans) {
            row.Add(Tin(label), place, yaw).Add(Tin(label), place + Vec3{0.07f, 0, -0.06f});
        } else if (random.Chance(0.3f)) {
            row.Add(Bottle(random.Chance(0.5f) ? 0x34583c : 0xc8c0a0), place);
        } else {
            row.Add(Packet(label, {0.16f, random.Range(0.17f, 0.26f), 0.07f}), place, yaw);
        }
    }
    return row;
}

Model TelevisionSet() {
    constexpr float StandHeight = 0.54f;
    constexpr float SetTop = StandHeight + 0.62f;
    constexpr float Controls = -0.33f;
    Model set;
    set.Add(Wood::Walnut, Carcass({1.1f, 0.4f, 0.52f}, 0.035f).At(0, 0.14f, 0.02f).CrossGrained());
    set.Add(Wood::Walnut, TurnedLeg(0.14f, 0.03f).At(0.48f, 0, 0.2f).Fourfold().At(0, 0, 0.28f));
    set.Add(Plastic::Black, Box({0.44f, 0.1f, 0.34f}).At(0.22f, 0.175f, 0.33f));
    set.Add(Finish(Surface::Dials, 0x60ffb0, 2),
            Showing(Dial::Readout, Panel({0.09f, 0.06f})).At(0.1f, 0.195f, 0.5f + Skim));
    set.Add(Finish(Surface::Books, 0xa0a0a0), Panel({0.24f, 0.19f}).Quarter(2).At(-0.34f, 0.175f, 0.46f));

    set.Add(Wood::Oak, Bevelled({0.86f, 0.62f, 0.44f}, 0.02f).At(0, StandHeight, 0.26f));
    set.Add(Plastic::Grey, Frame(ScreenSize + 0.06f, 0.035f, 0.025f).At(ScreenFoot - Vec3{0, 0.03f, 0.005f}));
    set.Add(Surface::Dials, Showing(Dial::Grille, Panel({0.12f, 0.22f})).At(Controls, 0.6f, 0.48f + Skim));
    set.Add(Metal::Chrome, Knob(0.028f).At(Controls, 0.92f, 0.47f).Repeated(2, {0, 0.11f, 0}));

    set.Add(Plastic::Black, Lathe({{0.06f, 0}, {0.04f, 0.035f}, {0, 0.045f}}, 6).At(0, SetTop, 0.22f));
    set.Add(Metal::Chrome, Tube({{0, 0, 0}, {0.26f, 0.46f, -0.04f}}, 0.005f, 3).Paired().At(0, SetTop + 0.03f, 0.22f));
    return set.Block({{-0.55f, 0, 0}, {0.55f, SetTop, 0.5f}}, Blocks::BodiesAndLight);
}

Shape TelevisionScreen() {
    constexpr int Cells = 3;
    const Vec2 cell = ScreenSize / static_cast<float>(Cells);
    Shape pane;
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            const Vec2 low = Vec2(column, row) * cell - ScreenSize / 2.0f;
            const Vec2 high = low + cell;
            pane.AddFace({{low, 0}, {high.x, low.y, 0}, {high, 0}, {low.x, high.y, 0}});
        }
    }
    const auto bulge = [](const Vec3& point) {
        return point + Axis::Forward * (0.035f - 0.24f * SquaredLength(point));
    };
    return pane.Fitted().Warped(bulge).At(ScreenFoot + Axis::Up * (ScreenSize.y / 2));
}

} // namespace Content
