#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <string_view>

class GameObject;

namespace Content {

/// The names of the controls' objects, by which a tool or a test finds where to put a finger.
namespace ControlName {
inline constexpr std::string_view Stick = "Stick";
inline constexpr std::string_view Look = "Look";
inline constexpr std::string_view Use = "Use";
inline constexpr std::string_view Drop = "Drop";
inline constexpr std::string_view Carry = "Carry";
inline constexpr std::string_view Sprint = "Sprint";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Crouch = "Crouch";
inline constexpr std::string_view Flashlight = "Flashlight";
} // namespace ControlName

/// Where the use button stands, which also knocks at a door.
Anchoring UseButtonPlace();

/// How far the touch controls reach in from either bottom corner of the screen, across and up, in interface units.
Vec2 ThumbsReach();

/// A dot, small within the square that the hand fills. Painted once, at its first use.
Sprite CrosshairDot();
/// The hand that the dot turns into over what can be used, on a dark disc, because the flashlight makes whatever is
/// aimed at white. Painted once, at its first use.
Sprite CrosshairHand();

/// Lays the crosshair, the touch controls and the keyboard's prompts out on `canvas`, and hands them to the components
/// of `player`, whose keys must be set. They are shown for as long as he has his controls.
void AddPlayerControls(GameObject& canvas, GameObject& player);

} // namespace Content
