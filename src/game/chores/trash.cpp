/*
 * Scatters a night's trash bags over random places and counts them into the bin. Prepare spawns
 * the bags and records their markers, a pickup retires the bag's marker and points the guidance at
 * the bin, and a deposit destroys the carried bag and either points back to the bags or completes
 * the chore. The three lists are cleared together but shrink separately: spawnedTrashBags on a
 * deposit, trashBagToLocator on a bag's first pickup, and activeLocators not until the next
 * clearing.
 */
#include "game/chores/trash.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/chores/night_access.h"
#include "game/chores/task_manager.h"
#include "game/chores/waypoint_manager.h"
#include "game/chores/waypoint_object.h"
#include "game/items/item_object.h"
#include "game/items/player_inventory.h"

namespace Hollenby {

namespace {

constexpr int FewestBags = 2;
constexpr int MostBags = 3;

} // namespace

TrashTaskManager::TrashTaskManager()
    : Chore({"TrashTaskManager", &TaskManager::CompleteTrashTask, "Task complete - all trash bags collected!",
             "Task reset"},
            isComplete) {}

void TrashTaskManager::Prepare() {
    trashBagsCollected = 0;
    SpawnTrashBags();
    SetTrashBinInteractable(true);
    Log::Info("[TrashTaskManager] Task started - collect {} trash bags and take them to the bin",
              totalTrashBagsToCollect);
}

void TrashTaskManager::SpawnTrashBags() {
    // Bags left from an earlier start go first, so the lists describe one night only.
    ClearSpawnedTrashBags();
    if (!trashBagPrefab) {
        Log::Error("[TrashTaskManager] Trash bag prefab not assigned!");
        return;
    }
    if (trashSpawnLocations.empty()) {
        Log::Error("[TrashTaskManager] No spawn locations assigned!");
        return;
    }

    // A copy, so that used places can be struck off without touching the assigned list. Null
    // entries are dropped because each drawn place is dereferenced below.
    std::vector<GameObject*> places(trashSpawnLocations.begin(), trashSpawnLocations.end());
    std::erase(places, nullptr);
    // The upper bound of Range is exclusive, so Range(2, 4) gives 2 or 3. The number of places
    // caps the result: a draw of 3 with 2 places spawns 2 bags, and the loop never draws from an
    // empty list.
    totalTrashBagsToCollect = std::min(Dice().Range(FewestBags, MostBags + 1), static_cast<int>(places.size()));
    for (int bag = 0; bag < totalTrashBagsToCollect; ++bag) {
        const auto place = places.begin() + Dice().Range(0, static_cast<int>(places.size()));
        SpawnTrashBag(**place);
        // Each entry is used at most once, so two bags don't land on the same one.
        places.erase(place);
    }

    if (waypointManager) {
        // WaypointManager copies the list, so it is handed over only when all the bags have been
        // spawned.
        waypointManager->UpdateTrashBagWaypoints(activeLocators);
    }
    Log::Info("[TrashTaskManager] Total locators tracked: {}", activeLocators.size());
}

void TrashTaskManager::SpawnTrashBag(const GameObject& spawnPoint) {
    GameObject& bag = GetScene().Instantiate(trashBagPrefab, {spawnPoint.Position(), spawnPoint.Rotation()});
    if (auto* item = bag.Get<ItemObject>()) {
        item->itemCode = trashBagItemCode;
    } else {
        Log::Warning("[TrashTaskManager] Trash bag prefab missing ItemObject component!");
    }
    spawnedTrashBags.emplace_back(bag);
    TrackLocator(bag, spawnPoint.name);
    Log::Info("[TrashTaskManager] Spawned trash bag at {}", spawnPoint.name);
}

/// The marker stays hidden until the board selects this chore.
void TrashTaskManager::TrackLocator(GameObject& bag, std::string_view place) {
    // A bag without a marker still lies in the house and counts towards the total; it is only left
    // out of both marker lists.
    const auto* holder = bag.Get<LocatorHolder>();
    if (!holder || !holder->HasLocator()) {
        Log::Warning("[TrashTaskManager] Trash bag at {} missing LocatorHolder or locator reference!", place);
        return;
    }
    holder->SetLocatorActive(false);
    Waypoint::Reopen(holder->locator);
    activeLocators.push_back(holder->locator);
    trashBagToLocator.push_back({bag, holder->locator});
    Log::Info("[TrashTaskManager] Locator deactivated for bag at {}", place);
}

void TrashTaskManager::ShowTrashBagLocators() const {
    Log::Info("[TrashTaskManager] Trash bag locators activated: {}/{}", SwitchLocators(true), activeLocators.size());
}

void TrashTaskManager::HideTrashBagLocators() const {
    Log::Info("[TrashTaskManager] Trash bag locators deactivated: {}/{}", SwitchLocators(false), activeLocators.size());
}

// Returns how many markers were really switched. Retired markers stay in activeLocators, but
// Waypoint::Switch refuses to show one whose WaypointObject is completed: with 3 bags and one
// already picked up, showing logs 2/3.
int TrashTaskManager::SwitchLocators(bool isActive) const {
    int switched = 0;
    for (GameObject* locator : activeLocators) {
        switched += Waypoint::Switch(locator, isActive) ? 1 : 0;
    }
    return switched;
}

void TrashTaskManager::OnTrashBagPickedUp(const GameObject* trashBag) {
    if (!IsTaskActive()) {
        return;
    }
    const auto marked =
        std::ranges::find_if(trashBagToLocator, [trashBag](const MarkedBag& entry) { return entry.bag == trashBag; });
    if (marked != trashBagToLocator.end()) {
        if (marked->locator) {
            Waypoint::Retire(marked->locator);
            Say("Deactivated locator for picked up trash bag");
        }
        // With the entry gone, picking up the same bag again only moves the guidance to the bin.
        trashBagToLocator.erase(marked);
    }
    if (waypointManager) {
        waypointManager->SwitchToTrashBinWaypoint();
    }
}

void TrashTaskManager::DepositTrashBag() {
    if (!IsTaskActive()) {
        return;
    }
    auto* inventory = FindInventory(gameManager);
    if (!inventory) {
        Log::Warning("[TrashTaskManager] Could not find PlayerInventory!");
        return;
    }
    if (!inventory->HasItemCode(trashBagItemCode)) {
        Say("Player needs a trash bag to deposit!");
        return;
    }

    // The bag is fetched before ClearItem empties the inventory, and leaves spawnedTrashBags
    // before it is destroyed, so that ClearSpawnedTrashBags doesn't destroy it a second time.
    GameObject* bag = ObjectOf(inventory->CurrentItem());
    std::erase(spawnedTrashBags, bag);
    inventory->ClearItem();
    Destroy(bag);
    ++trashBagsCollected;
    if (trashBinLocator) {
        PlayClipAtPoint(GetScene(), depositTrashSound, trashBinLocator->Position());
    }
    Log::Info("[TrashTaskManager] Deposited trash bag ({}/{})", trashBagsCollected, totalTrashBagsToCollect);

    // With 3 bags, the first two deposits leave 2 and 1 and send the guidance back to the bags;
    // the third leaves 0 and ends the chore.
    if (RemainingTrashBags() <= 0) {
        CompleteTask();
    } else if (waypointManager) {
        waypointManager->ShowTrashBagWaypoints();
    }
}

void TrashTaskManager::CompleteTask() {
    MarkDone();
    SetTrashBinInteractable(false);
    Waypoint::Retire(trashWaypointFinder);
    ReportDone();
}

void TrashTaskManager::Undo() {
    totalTrashBagsToCollect = 0;
    trashBagsCollected = 0;
    ClearSpawnedTrashBags();
    SetTrashBinInteractable(false);
    // Takes back the Retire in CompleteTask, so that the bin's marker can be shown again.
    Waypoint::Reopen(trashWaypointFinder);
}

void TrashTaskManager::ClearSpawnedTrashBags() {
    for (GameObject* bag : spawnedTrashBags) {
        // Guarded bag by bag, so that one failure keeps neither the other bags from being
        // destroyed nor the lists from being cleared.
        Guarded("[TrashTaskManager] Error destroying trash bag: ", [bag] { Destroy(bag); });
    }
    spawnedTrashBags.clear();
    activeLocators.clear();
    trashBagToLocator.clear();
}

void TrashTaskManager::SetTrashBinInteractable(bool enabled) const {
    SetEnabled(trashBinCollider, enabled);
}

} // namespace Hollenby
