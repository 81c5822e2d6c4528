#pragma once

#include "engine/input/key.h"
#include "engine/ui/control.h"

/// Feeds the walking axes. It is centred wherever the thumb lands in its rectangle.
class TouchStick final : public Control {
public:
    /// A child that goes to the thumb, and back to its place when the thumb lifts.
    Ref<RectTransform> base;
    /// A child of `base`, centred in it, that shows the tilt.
    Ref<RectTransform> knob;
    /// How far the thumb goes for a full tilt, in interface units.
    float radius = 70;
    /// The share of the radius that counts as no tilt.
    float deadZone = 0.12f;

private:
    void OnPress(const Grip& grip) override;
    void OnDrag(const Grip& grip) override;
    void OnRelease(Release release) override;
    void Tilt(const Vec2& offset);

    Vec2 centre;
    Vec2 restingPlace;
};

/// Dragging a finger that came down here feeds the look axes.
class LookArea final : public Control {
private:
    void OnDrag(const Grip& grip) override;
};

/// Holds a key, and so its named button, for as long as a finger is on it.
class TouchButton final : public Control {
public:
    Key key = Key::None;
    /// The finger that holds it can look around as well.
    bool alsoLooks = false;
    /// Shown only while the button is held.
    Ref<GameObject> highlight;

private:
    void OnEnable() override { SetActive(highlight, false); }
    void OnPress(const Grip& grip) override;
    void OnDrag(const Grip& grip) override;
    void OnRelease(Release release) override;
};
