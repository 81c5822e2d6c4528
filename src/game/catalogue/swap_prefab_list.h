#pragma once

#include "engine/core/maths.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace PrefabSwapperLanecrest {

/// The building pieces that an authoring tool may swap for one another, and the extras that go with each.
/// The game itself never reads it.
class SwapPrefabList {
public:
    /// The four lists of the extras need not be equally long.
    struct SwapPrefabProperties {
        std::string prefabName;
        std::string category;
        std::vector<std::string> addAdditional;
        std::vector<std::string> addAdditionalButtonName;
        std::vector<Vec3> addAdditionalPos;
        /// Euler angles.
        std::vector<Vec3> addAdditionalRot;
    };

    static constexpr std::array<std::string_view, 3> prefabsFolders{
        "Assets/LanecrestNeighborhoodHousePack/Prefabs/Building",
        "Assets/LanecrestNeighborhoodHousePack/Prefabs/Ground",
        "Assets/LanecrestNeighborhoodHousePack/Prefabs/Doors",
    };

    /// Made at the first call and never changed. A category's rows stand together.
    static std::span<const SwapPrefabProperties> swapPrefabProperties();
};

} // namespace PrefabSwapperLanecrest
