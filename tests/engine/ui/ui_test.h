#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "support/scene_test.h"

/// An empty canvas on a 1280x720 screen, where a unit is a pixel.
class UiTest : public SceneTest {
protected:
    UiTest() { canvas.Add<Canvas>(); }

    /// `corner` is measured from the parent's bottom left.
    static GameObject& Box(GameObject& parent, const Vec2& corner, const Vec2& size) {
        GameObject& box = parent.AddChild("Box");
        box.Add<RectTransform>(Anchoring{{}, {}, {}, corner, size});
        return box;
    }

    static Vec2 CentreOf(const Component& component) { return ScreenRectOf(component.Object()).Centre(); }

    Input& input = runtime.Get<Input>();
    Interface& interface = runtime.Get<Interface>();
    Display& display = runtime.Get<Display>();
    GameObject& canvas = scene.Create("Canvas");
};
