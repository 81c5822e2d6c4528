#include "engine/render/moving_light.h"

namespace {

constexpr float NoticeableMove = 0.08f;
/// The cosine of half the angle, which is about 6 degrees.
constexpr float NoticeableTurn = 0.9986f;
/// Something that has come further since it was last seen did not walk here.
constexpr float Leap = 1;
constexpr float EasePerPicture = 0.25f;

/// Without scenery there is only the sky.
constexpr LightCube OpenAir{Vec4{0, 0, 0, 0.4f}, Vec4{0, 0, 0, 0.5f}, Vec4{0, 0, 0, 0.8f},
                            Vec4{0, 0, 0, 0.1f}, Vec4{0, 0, 0, 0.6f}, Vec4{0, 0, 0, 0.3f}};

} // namespace

void MovingLight::Follow(const LightField* field, const Vec3& centre, const Quat& rotation) {
    const float moved = sampledAt && field == sampledField ? Distance(sampledAt->position, centre) : Leap;
    const bool hasTurned = sampledAt && std::abs(glm::dot(sampledAt->rotation, rotation)) < NoticeableTurn;
    if (moved > NoticeableMove || hasTurned) {
        sampledField = field;
        sampledAt = {centre, rotation};
        sampled = field ? field->Around(centre, rotation) : OpenAir;
        isIndoors = field && field->RoomAt(centre) != LightField::Outdoors;
    }
    std::ranges::transform(shown, sampled, shown.begin(), [&](const Vec4& from, const Vec4& to) {
        return moved >= Leap ? to : Lerp(from, to, EasePerPicture);
    });
}
