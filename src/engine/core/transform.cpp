/*
 * Writes a transform out as a matrix and undoes its scale for the inverse functions.
 */
#include "engine/core/transform.h"

Mat4 Transform::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling whole columns puts the scale before the turn.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 Transform::Unscale(const Vec3& vector) const {
    const auto divide = [](float value, float by) { return by == 0 ? 0.0f : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}
