/*
 * Fills a placed piece's fields from its catalogue row, and the two lists of choices that an
 * authoring tool offers. The lists belong to the current `Runtime`, so its pieces share them and a
 * new call replaces their contents.
 */
#include "game/catalogue/swap_prefab.h"

namespace PrefabSwapperLanecrest {
namespace {

using Row = SwapPrefabList::SwapPrefabProperties;

struct SharedLists {
    std::vector<std::string> categories;
    std::vector<std::string> prefabs;
};

// Keeps the order of first appearance: the three rows of "Stairs" add that category once.
void AddOnce(std::vector<std::string>& list, const std::string& name) {
    if (std::ranges::find(list, name) == list.end()) {
        list.push_back(name);
    }
}

} // namespace

std::vector<std::string>& SwapPrefab::categoryList() {
    return Runtime::Current().Get<SharedLists>().categories;
}

std::vector<std::string>& SwapPrefab::prefabList() {
    return Runtime::Current().Get<SharedLists>().prefabs;
}

void SwapPrefab::Initialize() {
    // Goes first, because `CreatePrefabList` filters by the category found here.
    FindPrefabProperties();
    CreateCategoryList();
    CreatePrefabList();
}

void SwapPrefab::FindPrefabProperties() {
    const auto rows = SwapPrefabList::swapPrefabProperties();
    // The whole name must match, so an object's name with anything added finds no row.
    if (const auto row = std::ranges::find(rows, Object().name, &Row::prefabName); row != rows.end()) {
        GetPrefabProperties(*row);
    }
}

void SwapPrefab::GetPrefabProperties(const Row& row) {
    // Both copies start equal, so a later difference marks an edit.
    exCategory = category = row.category;
    exPrefab = prefab = row.prefabName;
    additionals = row.addAdditional;
    additionalsBtns = row.addAdditionalButtonName;
    additionalsPos = row.addAdditionalPos;
    additionalsRot = row.addAdditionalRot;
}

void SwapPrefab::CleanPrefabProperties() {
    // Static, because the component's spans go on pointing into the row after the call.
    static const Row blank;
    GetPrefabProperties(blank);
}

void SwapPrefab::CreateCategoryList() {
    categoryList().clear();
    for (const Row& row : SwapPrefabList::swapPrefabProperties()) {
        AddOnce(categoryList(), row.category);
    }
}

void SwapPrefab::CreatePrefabList() const {
    prefabList().clear();
    for (const Row& row : SwapPrefabList::swapPrefabProperties()) {
        if (row.category == category) {
            AddOnce(prefabList(), row.prefabName);
        }
    }
}

void SwapPrefabListVisualizer::Refresh() {
    prefabList = SwapPrefabList::swapPrefabProperties();
    Log::Info("PrefabSwapper ::: Refreshing visualization prefab list");
}

} // namespace PrefabSwapperLanecrest
