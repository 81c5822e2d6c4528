#pragma once

#include "engine/graphics/roster.h"

/// Damages the worn tape on which the world is always shown. The heaviest volume that runs counts.
class TapeVolume final : public Rostered<TapeVolume> {
public:
    /// 0 leaves the picture as it is, 0.2 is a bad stretch of tape, and 1 tears it wide open.
    float weight = 0;
};
