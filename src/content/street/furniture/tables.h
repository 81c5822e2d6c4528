#pragma once

#include "content/street/kit/model.h"

// Sizes are width (X) by depth (Z).

namespace Content {

inline constexpr float TableHeight = 0.76f;
inline constexpr float SideTableHeight = 0.58f;

/// Free-standing and bare.
Model Table(const Finish& wood, const Vec2& size, float height = TableHeight);
/// Free-standing and laid, with four chairs: 1.4 by 1.7 in all.
Model DiningSet(const Finish& wood, const Finish& cloth);
/// Free-standing, 1.1 by 0.55, with things left on it.
Model CoffeeTable(const Finish& wood);
/// Free-standing, round and bare, 0.5 across.
Model SideTable(const Finish& wood);
/// Against a wall, 1 by 0.35 and as high as a table, with a telephone off its hook. Its +X end is clear.
Model HallTable(const Finish& wood);
/// Against a wall, 1.2 by 0.6, with papers and a chair that reaches out to 1.
Model Desk(const Finish& wood);

} // namespace Content
