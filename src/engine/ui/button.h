#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

/// How a button tints its target graphic.
struct ButtonColors {
    Color normal = Colors::White;
    Color highlighted = Colors::White;
    Color pressed{0.7f, 0.7f, 0.7f, 1};
    Color disabled{0.5f, 0.5f, 0.5f, 1};
    /// Brightens all four, up to white.
    float multiplier = 1;
};

/// Is clicked when a finger that came down on it lifts on it. It looks pressed for a moment after any touch, even a
/// tap that came and went within one frame, so that every touch is seen to arrive.
class Button final : public Control {
public:
    /// In unscaled seconds after the finger lifts.
    static constexpr double PressLingers = 0.15;

    Ref<Graphic> targetGraphic;
    /// Shown only while the button is pointed at or held.
    Ref<GameObject> highlight;
    /// Shown only while the button is not interactable.
    Ref<GameObject> lockMark;
    Event<> clicked;

    void SetIsInteractable(bool interactable);
    const ButtonColors& GetColors() const { return colors; }
    void SetColors(const ButtonColors& block);

private:
    void OnEnable() override;
    void OnPress(const Grip& /*grip*/) override { ShowState(); }
    void OnRelease(Release release) override;
    void OnHoverChange() override { ShowState(); }
    Sequence LetThePressFade();
    bool LooksPressed() const { return IsHeld() || isFadingPress; }
    void ShowState();
    Color StateColor() const;

    ButtonColors colors;
    bool isInteractable = true;
    bool isFadingPress = false;
    SequenceHandle pressFading;
};
