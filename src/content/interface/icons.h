#pragma once

#include "engine/ui/graphic.h"

namespace Content {

/// White on nothing, so that an image's colour is the icon's.
enum class Icon : std::uint8_t {
    Disc,
    Ring,
    /// A thin ring around a dot.
    Target,
    Diamond,
    Play,
    Pause,
    Close,
    Tick,
    /// Points up.
    Arrow,
    /// Points down.
    Chevron,
    Hand,
    Drop,
    Carry,
    Sprint,
    Jump,
    Crouch,
    Flashlight,
    Exit,
    Eye,
    Lock,
    House,
    Speech,
    Warning,
    Count,
};

/// Drawn once, at its first use.
Sprite SpriteOf(Icon icon);

/// The pages of a flipbook in which its reels turn. Drawn once, at its first use.
std::vector<Sprite> RunningCassette();

} // namespace Content
