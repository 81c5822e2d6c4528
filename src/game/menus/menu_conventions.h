#pragma once

#include "engine/core/maths.h"

#include <string>

class Runtime;

namespace Hollenby::UI {

/// How the menus mark an entry, unless the scene says otherwise.
namespace EntryColor {
inline constexpr Color Unselected = Colors::White;
inline constexpr Color Selected{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Locked{0.5f, 0.5f, 0.5f, 1};
} // namespace EntryColor

/// "Night 3", in the player's language.
std::string NightCaption(Runtime& runtime, int night);

} // namespace Hollenby::UI
