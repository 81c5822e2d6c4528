/*
 * Both sizes come from the interface's `PlaceOf`: `area` in units, `Bounds` in pixels.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/interface.h"

Vec2 RectTransform::Size() const {
    return Service<Interface>().PlaceOf(Object()).area.Size();
}

Rect ScreenRectOf(const GameObject& object) {
    return object.GetRuntime().Get<Interface>().PlaceOf(object).Bounds();
}
