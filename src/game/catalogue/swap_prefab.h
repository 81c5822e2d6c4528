#pragma once

#include "engine/scene/component.h"
#include "game/catalogue/swap_prefab_list.h"

namespace PrefabSwapperLanecrest {

/// On a placed piece: what an authoring tool needs in order to swap it. Nothing here runs by itself.
class SwapPrefab final : public Component {
public:
    bool placed = false;
    std::string category;
    std::string prefab;
    std::span<const std::string> additionals;
    std::span<const std::string> additionalsBtns;
    std::span<const Vec3> additionalsPos;
    std::span<const Vec3> additionalsRot;
    /// What the last look-up found, so that a tool can tell what has been edited since.
    std::string exCategory;
    std::string exPrefab;

    /// Every category, once `CreateCategoryList` has run.
    static std::vector<std::string>& categoryList();
    /// The pieces in the category of whichever piece last ran `CreatePrefabList`.
    static std::vector<std::string>& prefabList();

    void Initialize();
    /// Looks the piece up by its object's name. An unknown name changes nothing.
    void FindPrefabProperties();
    /// Refers to the row's lists, and does not copy them.
    void GetPrefabProperties(const SwapPrefabList::SwapPrefabProperties& row);
    void CleanPrefabProperties();
    static void CreateCategoryList();
    void CreatePrefabList() const;
};

/// Shows the whole catalogue to an authoring tool.
class SwapPrefabListVisualizer final : public Component {
public:
    std::span<const SwapPrefabList::SwapPrefabProperties> prefabList;

    void Refresh();
};

} // namespace PrefabSwapperLanecrest
