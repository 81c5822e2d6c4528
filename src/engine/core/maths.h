#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numbers>

// Space is left-handed: +X right, +Y up, +Z forward, in metres. Angles are in degrees.
// A vector made without a value is zero, and a rotation or matrix is the identity.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha, from 0 to 1.
using Color = glm::vec4;

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
} // namespace Axis

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is held within 0 and 1. Use `glm::mix` to overshoot.
template <class T> constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// How far `value` is from `from` to `to`, within 0 and 1; 0 when the two are the same.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// 3t² - 2t³, with `t` held within 0 and 1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// `value` wrapped into 0 up to `length`.
float Repeat(float value, float length);

/// The shorter turn from one angle to another, above -180 and up to 180.
float DeltaAngle(float from, float to);

inline float Length(const Vec3& vector) {
    return glm::length(vector);
}

inline float SquaredLength(const Vec3& vector) {
    return glm::dot(vector, vector);
}

inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(b - a);
}

/// Without its vertical part.
constexpr Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

/// Zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);

bool IsFinite(const Vec3& vector);

/// From 0 to 180; 0 when either vector is zero.
float AngleBetween(const Vec3& a, const Vec3& b);

/// Turns about Z, then X, then Y. A positive X looks down, a positive Y turns right.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// The inverse of `Euler`, each angle from 0 up to 360.
Vec3 EulerAngles(const Quat& rotation);

/// No turn at all when the axis is zero.
Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns +Z to `forward`, keeping +Y as near to `up` as it can. No turn at all when `forward` is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);

/// A rotation as an angle about an axis.
struct Turn {
    /// From -180 to 180.
    float degrees = 0;
    /// Zero when there is no turn.
    Vec3 axis;
};

Turn ShortestTurn(const Quat& rotation);
