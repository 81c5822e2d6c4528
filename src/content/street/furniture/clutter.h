#pragma once

#include "content/street/kit/model.h"

// What people leave lying about. None of it is solid, and all of it is free-standing unless it says otherwise.

namespace Content {

/// A shirt, about a metre across.
Model DroppedShirt(const Finish& fabric);
/// A pizza box, and bottles standing and fallen: 0.8 across.
Model Leftovers();
/// Bundles tied with string, 0.7 by 0.4 and up to knee high.
Model OldNewspapers(std::uint64_t seed);
/// Against a wall, on which the mop leans.
Model MopAndBucket();
/// A rag doll that sits with its head on one side.
Model Doll();
/// Stubs that are still burning, on a saucer.
Model Candles();
/// Leans on a wall: 1.7 long.
Model Bicycle();
/// Hangs on a wall over a worktop: 0.7 wide.
Model UtensilRail();

} // namespace Content
