#pragma once

#include "engine/audio/audio_clip.h"
#include "game/chores/chore.h"

class Collider;

namespace Hollenby {

class GameManager;
class WaypointManager;

/// The trash: two or three bags lie about, and each is carried to the bin.
class TrashTaskManager final : public Chore<TrashTaskManager> {
public:
    Ref<WaypointManager> waypointManager;
    Ref<GameManager> gameManager;
    /// Carries an `ItemObject` and a `LocatorHolder`.
    Prefab trashBagPrefab;
    std::vector<Ref<GameObject>> trashSpawnLocations;
    std::string trashBagItemCode = "trash_bag";
    Ref<Collider> trashBinCollider;
    /// Where a deposit is heard.
    Ref<GameObject> trashBinLocator;
    ClipPtr depositTrashSound;
    /// The bin's marker.
    Ref<GameObject> trashWaypointFinder;
    bool isComplete = false;

    TrashTaskManager();

    const std::string& TrashBagItemCode() const { return trashBagItemCode; }
    int RemainingTrashBags() const { return totalTrashBagsToCollect - trashBagsCollected; }
    /// Tonight's bags that are not in the bin yet.
    std::span<const Ref<GameObject>> SpawnedTrashBags() const { return spawnedTrashBags; }

    /// The bag loses its marker for good, and the guidance moves to the bin.
    void OnTrashBagPickedUp(const GameObject* trashBag);
    void DepositTrashBag();

    void ShowTrashBagLocators() const;
    void HideTrashBagLocators() const;

private:
    struct MarkedBag {
        Ref<GameObject> bag;
        Ref<GameObject> locator;
    };

    void Prepare() override;
    void Undo() override;

    void SpawnTrashBags();
    void SpawnTrashBag(const GameObject& spawnPoint);
    void TrackLocator(GameObject& bag, std::string_view place);
    void ClearSpawnedTrashBags();
    int SwitchLocators(bool isActive) const;
    void SetTrashBinInteractable(bool enabled) const;
    void CompleteTask();

    int totalTrashBagsToCollect = 0;
    int trashBagsCollected = 0;
    std::vector<Ref<GameObject>> spawnedTrashBags;
    /// The bags that have never been picked up.
    std::vector<MarkedBag> trashBagToLocator;
    std::vector<Ref<GameObject>> activeLocators;
};

using TrashBinInteractable = ChoreInteractable<TrashTaskManager, &TrashTaskManager::DepositTrashBag>;

} // namespace Hollenby
