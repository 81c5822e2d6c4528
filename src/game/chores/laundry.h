#pragma once

#include "engine/audio/audio_clip.h"
#include "game/chores/chore.h"

class Collider;

namespace Hollenby {

class GameManager;
class WashingMachine;
class WaypointManager;

/// The laundry: clothing is taken from the basket and carried to the machine, and is done when the wash ends.
class LaundryTaskManager final : public Chore<LaundryTaskManager> {
public:
    Ref<WaypointManager> waypointManager;
    Ref<GameManager> gameManager;
    Ref<Collider> clothingBasketCollider;
    /// Carries an `ItemObject`.
    Prefab dirtyClothingPrefab;
    std::string dirtyClothingItemCode = "dirty_clothing";
    ClipPtr pickupClothingSound;
    Ref<WashingMachine> washingMachine;
    /// The machine's marker.
    Ref<GameObject> laundryWaypointFinder;
    bool isComplete = false;

    LaundryTaskManager();

    bool IsWashing() const;
    const std::string& DirtyClothingItemCode() const { return dirtyClothingItemCode; }

    /// Puts new clothing into an empty hand, as often as it is asked. What is dropped stays in the house.
    void InteractWithBasket(const GameObject* basket);
    void OnWashingMachineInteracted(WashingMachine& machine);
    /// The same for the chore's own machine.
    void Interaction();
    void OnWashCycleComplete(const WashingMachine& machine);

    void SetMachineInteractable(bool enabled) const;
    void SetBasketInteractable(bool enabled) const;

private:
    void OnCreate() override;
    void Prepare() override;
    void Undo() override;
};

class ClothingBasketInteractable final : public Component {
public:
    Ref<LaundryTaskManager> taskManager;
    /// Where clothing appears; at the basket itself when this is not set.
    Ref<GameObject> spawnTransform;

    ClothingBasketInteractable();

    void Interaction();
};

using LaundryInteractable [[deprecated("Use WashingMachineInteractable")]] =
    ChoreInteractable<LaundryTaskManager, &LaundryTaskManager::Interaction>;

} // namespace Hollenby
