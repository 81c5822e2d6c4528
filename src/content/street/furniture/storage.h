#pragma once

#include "content/street/props/leaf.h"

// All of these stand against a wall. Sizes are width (X) by depth (Z).

namespace Content {

inline constexpr float DresserHeight = 0.9f;
inline constexpr float NightstandHeight = 0.56f;

/// Three drawers, 1 by 0.48, with a bare top.
Cabinet Dresser(const Finish& wood);
/// One drawer, 0.45 by 0.4, with a bare top.
Cabinet Nightstand(const Finish& wood);
/// Drawers over cupboards, 1.5 by 0.45, as high as a dresser, with a bare top.
Cabinet Sideboard(const Finish& wood);
/// 0.9 by 0.32, 1.9 high. Each `seed` fills it differently.
Model Bookcase(const Finish& wood, std::uint64_t seed);
/// 0.5 by 0.32, 2.05 high.
Model GrandfatherClock(const Finish& wood);
/// 1.45 by 0.6.
Model Piano();

} // namespace Content
