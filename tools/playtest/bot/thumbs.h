#pragma once

#include "engine/input/input.h"
#include "engine/ui/interface.h"

/// All that the bot has to act with: fingers on the screen. What they do holds for one frame.
class Thumbs {
public:
    explicit Thumbs(Runtime& runtime);

    /// Lifts whatever was pressed for the last frame.
    void LetGo();

    /// To the right and forward, up to 1.
    void PushStick(const Vec2& tilt);
    /// In the units of the look axes: to the right and up.
    void DragView(const Vec2& amount);
    void HoldSprint();

    /// False when no such control can be touched now.
    bool Tap(std::string_view controlName);
    /// Touches the screen where `object` is.
    void Tap(const GameObject& object);

private:
    enum Finger : std::uint8_t { LeftThumb, RightThumb, RightIndex };

    void Touch(Finger finger, std::string_view controlName, const Vec2& drag = {});
    /// Where a thumb goes down on `object`. Logs an error when another control lies over it there.
    Vec2 PointOn(const GameObject& object);

    Input& input;
    Interface& interface;
};
