#pragma once

#include "content/street/props/leaf.h"

// All of these stand against a wall.

namespace Content {

inline constexpr float CounterHeight = 0.9f;
inline constexpr float CounterDepth = 0.6f;
/// The width of one cupboard, and of the cooker.
inline constexpr float UnitWidth = 0.6f;

/// `units` cupboards with a drawer each, under a bare worktop with tiles behind it.
Cabinet Counter(const Finish& fronts, int units);
/// Two units wide, with a sink, taps and washing-up. Low enough at the back to go under a window.
Cabinet SinkUnit(const Finish& fronts);
/// They hang from 1.55 to 2.2.
Cabinet WallCupboards(const Finish& fronts, int units);
/// With a pan on the hob.
Model Cooker(const Finish& enamel);
/// 0.72 wide and 0.7 deep, with drawings stuck to its door.
Model Fridge(const Finish& enamel);
/// A toaster, a kettle, jars and packets, to stand on a worktop: 0.55 wide. Each `variant` is another few.
Model CounterClutter(int variant);

} // namespace Content
