/*
 * Builds crockery and packaged groceries that stand on the origin, and mixes some of them into
 * rows. Provisions puts the others to use: it draws a label for each place on a shelf and answers
 * with tins, a bottle or a packet. Its width and seed fix the result, so the same pair gives the
 * same row.
 */
#include "content/street/furniture/goods.h"

#include "content/street/furniture/decor.h"
#include "content/street/furniture/parts.h"
#include "engine/core/random.h"

namespace Content {

Shape Dish(float radius) {
    // The profile scales with the radius. At 0.12 the rim is 0.024 high and the well about 0.008.
    return Lathe({{0.6f * radius, 0}, {radius, 0.2f * radius}, {0.6f * radius, 0.07f * radius}, {0, 0.07f * radius}});
}

Shape Cup() {
    return Lathe({{0, 0}, {0.038f, 0}, {0.044f, 0.095f}, {0.036f, 0.095f}, {0, 0.02f}}, 7) +
           Tube(Arc(0.03f, -90, 90, 4), {.radius = 0.007f, .sides = 3}).At(0.04f, 0.05f, 0);
}

Model Packet(Label label, const Vec3& size) {
    // `out` is the packet's full size in the direction the side faces, so half of it reaches the
    // surface. Ringing by two adds the opposite side.
    const auto side = [&](float width, float out) { return Showing(label, Panel({width, size.y})).At(0, 0, out / 2); };
    Model packet;
    packet.Add(Surface::Labels, side(size.x, size.z).Ringed(2) + side(size.z, size.x).Turned(0, 90, 0).Ringed(2));
    packet.Add(Finish(Surface::Cardboard, 0xd8c8a8), Sheet({size.x, size.z}).At(0, size.y, 0));
    return packet;
}

Model Tin(Label label, float radius, float height) {
    // Shared by label and lid, so that their corners meet.
    constexpr int Sides = 6;
    Model tin;
    tin.Add(Surface::Labels, Showing(label, Lathe({{radius, 0}, {radius, height}}, Sides).Fitted()).Turned(0, 180, 0));
    tin.Add(Metal::Chrome, Lathe({{radius, height}, {0, height}}, Sides));
    return tin;
}

Model Carton(const Vec3& size) {
    Model carton;
    carton.Add(Finish(Surface::Cardboard, 0xb8905c), Box(size));
    // The tape is Skim longer than the box and raised by half of that, so it stands out by Skim /
    // 2 on the top and at both ends.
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
    // Rounds down: 0.5 gives two places, at -0.105 and 0.105. A width below 0.21 gives an empty
    // row.
    const int count = static_cast<int>(width / Pitch);
    for (int index = 0; index < count; ++index) {
        const auto label = static_cast<Label>(random.Range(1, 4));
        const Vec3 place{Pitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2), 0, 0};
        // Drawn for every place, even where a bottle ignores it. Moving it would change the rows
        // that existing seeds give.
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

} // namespace Content
