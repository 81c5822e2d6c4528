#pragma once

#include "content/street/building/area.h"
#include "content/street/site.h"
#include "engine/graphics/terrain.h"

namespace Content {

/// Inside the boundary fence.
inline constexpr Area World{{-80, -60}, {80, 60}};
/// All the ground there is.
inline constexpr Area Land{{-92, -72}, {92, 72}};
inline constexpr Vec3 TerrainOrigin{Land.min.x, 0, Land.min.y};

/// 0 on lawns and by the road, rising to 1 in the woods round them.
float Wildness(const Vec2& point);

/// Lawns are level at 0; only the woods rise and fall.
float GroundHeight(const Vec2& point);

/// Grass and dirt, with holes where the road, the houses and the site's pits are.
TerrainData ShapeTerrain(const Site& site, const Materials& materials);

} // namespace Content
