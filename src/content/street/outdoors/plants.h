#pragma once

#include "content/street/kit/model.h"

// Each `seed` grows another plant. All are free-standing, and reach a little below the ground.

namespace Content {

/// About 9 high; 400 triangles.
Model BareTree(std::uint64_t seed);
/// About 8 high and 6 across; 200 triangles.
Model LeafyTree(std::uint64_t seed);
/// 9 to 14 high; 70 triangles, so woods are made of these.
Model Pine(std::uint64_t seed);
/// A clipped mass of leaves.
Model Shrub(const Vec3& size, std::uint64_t seed);
/// About 1.3 across and 1 high.
Model Bush(std::uint64_t seed);
/// Along X, centred, 0.9 thick.
Model Hedge(float length, float height = 1.3f);
/// A tuft of long grass; 4 triangles, not solid.
Model Weeds(std::uint64_t seed);
/// About a metre across.
Model Rock(std::uint64_t seed);
Model Stump();

} // namespace Content
