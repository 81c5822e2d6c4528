#pragma once

#include <cstdint>
#include <string_view>

/// A key by its place on the keyboard. An on-screen button can hold one too.
enum class Key : std::uint8_t {
    None,
    W,
    A,
    S,
    D,
    C,
    E,
    F,
    G,
    Q,
    Up,
    Left,
    Down,
    Right,
    Space,
    LeftShift,
    LeftControl,
    Tab,
    Enter,
    Backspace,
    /// Also a phone's back key.
    Escape,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    /// The mouse's button while the cursor is captured. A free cursor's is a pointer.
    Click,
    Count,
};

/// The axes that `Input` knows. Any other name reads 0.
namespace AxisName {
/// From -1 to 1: A and D, the arrows, or the stick.
inline constexpr std::string_view Horizontal = "Horizontal";
/// From -1 to 1: S and W, the arrows, or the stick.
inline constexpr std::string_view Vertical = "Vertical";
/// How far the mouse or the looking finger has gone to the right in this frame.
inline constexpr std::string_view MouseX = "Mouse X";
/// How far it has gone up.
inline constexpr std::string_view MouseY = "Mouse Y";
} // namespace AxisName

/// The key behind a named button: "Jump" is Space, "Sprint" Shift, "Crouch" Control, "Crouch Toggle" C and
/// "Pick Up" Q. Any other name gives `Key::None`, which is never down.
Key KeyOfButton(std::string_view name);
