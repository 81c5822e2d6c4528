#pragma once

#include "engine/ui/graphic.h"

namespace Content {

/// The picture of the makers' other game, 16 by 9 and without words: a drowned church, and one window lit. Painted
/// once, at its first use.
Sprite QuillmerePoster();

} // namespace Content
