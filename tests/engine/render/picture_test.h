#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "support/scene_test.h"

/// A camera at the origin that looks along +Z, and a real renderer off screen.
class PictureTest : public SceneTest {
protected:
    static void SetUpTestSuite() { window.emplace("Test", glm::ivec2(320, 180), Window::Kind::OffScreen); }
    static void TearDownTestSuite() { window.reset(); }

    PictureTest() { runtime.Get<Display>().size = {320, 180}; }

    void Photograph() {
        Step();
        picture = renderer.Photograph();
    }

    /// The mean of a few pixels about a place in the viewport, which evens out the tape's grain.
    Color ColorAt(const Vec2& place) const {
        constexpr int reach = 2;
        const glm::ivec2 centre = place * Vec2(picture.Width(), picture.Height());
        Color sum;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                sum += ToColor(picture.At(centre.x + x, centre.y + y));
            }
        }
        return sum / sum.a;
    }
    Color ColorOf(const Vec3& point) const { return ColorAt(camera.WorldToViewportPoint(point)); }
    float BrightnessOf(const Vec3& point) const { return glm::dot(Vec3(ColorOf(point)), Vec3(1)) / 3; }

    static inline std::optional<Window> window;
    Camera& camera = Spawn<Camera>();
    Renderer renderer{runtime};
    Texture picture{1, 1};
};
