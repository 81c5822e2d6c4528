/*
 * Angle, vector and rotation helpers that give a defined result, such as zero or the identity, for
 * input too short to have a direction. Most of them rest on `Normalized`, `Repeat` and
 * `DeltaAngle`.
 */
#include "engine/core/maths.h"

#include <cmath>

float Repeat(float value, float length) {
    // For -90 and 360 the floor is -1, which gives 270.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value exactly on `length`, and a zero `length` gives NaN;
    // both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 this is 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(const Vec3& vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : Vec3{};
}

bool IsFinite(const Vec3& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can push the quotient just past 1, where `acos` would give NaN.
    return lengths < 1e-15f ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const Vec3 right = rotation * Axis::Right;
    const Vec3 up = rotation * Axis::Up;
    const Vec3 forward = rotation * Axis::Forward;
    const float level = Length(Flat(forward));

    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        // Both carry the cosine of the pitch as a factor, which cancels out until it nears zero.
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn: call it yaw.
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{}) {
        // `up` runs along `forward` or is zero, so the cross product has no direction. Another
        // axis is used, chosen so as not to be nearly parallel to `z`.
        x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Turn ShortestTurn(const Quat& rotation) {
    const Vec3 imaginary{rotation.x, rotation.y, rotation.z};
    const Vec3 axis = Normalized(imaginary);
    if (axis == Vec3{}) {
        return {};
    }
    // The doubled arctangent runs from 0 to 360, so 270 comes out as -90 about the same axis.
    return {DeltaAngle(0, glm::degrees(2 * std::atan2(Length(imaginary), rotation.w))), axis};
}
