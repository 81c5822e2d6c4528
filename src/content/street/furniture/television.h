#pragma once

#include "content/street/kit/model.h"

namespace Content {

/// On its stand against a wall, 1.1 by 0.55, without its screen.
Model TelevisionSet();
/// The bulging glass of that set.
Shape TelevisionScreen();
/// Both together, switched off.
Model DeadTelevision();

} // namespace Content
