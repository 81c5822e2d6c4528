#pragma once

#include "engine/graphics/roster.h"

/// Looks along its object's +Z. Of the cameras that run, the one with the highest priority is shown; of equals, the
/// one that was enabled last. Without any the screen is black under the interface.
class Camera final : public Rostered<Camera> {
public:
    /// From the bottom of the picture to its top.
    float fieldOfView = 60;
    float nearClip = 0.05f;
    float farClip = 200;
    int priority = 0;
    /// A camera that only stands in for a while, such as a hiding spot's, is not a main one.
    bool isMain = true;

    /// The first running camera that is a main one; none if there is none. It costs no search.
    static Camera* Main(const Scene& scene);
    static Camera* Shown(const Scene& scene);

    /// X and Y are 0 at the picture's lower left corner and 1 at its upper right; Z is the metres ahead of the camera.
    /// X and Y of a point behind the camera are mirrored.
    Vec3 WorldToViewportPoint(const Vec3& point) const;

    /// Half the width and height of what is seen one metre ahead.
    Vec2 Spread() const;
};
