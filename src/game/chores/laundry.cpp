/*
 * Leads dirty clothing from the basket through the player's hand into the washing machine.
 * InteractWithBasket creates the clothing, OnWashingMachineInteracted consumes it and starts the
 * wash, and OnWashCycleComplete finishes the chore. The first two act only while the chore is
 * active, and they recognise the clothing by dirtyClothingItemCode.
 */
#include "game/chores/laundry.h"

#include "engine/physics/collider.h"
#include "game/chores/task_manager.h"
#include "game/chores/washing_machine.h"
#include "game/chores/waypoint_manager.h"
#include "game/chores/waypoint_object.h"
#include "game/items/item_object.h"
#include "game/items/player_inventory.h"

namespace Hollenby {

// With no done or reset line in the identity, both stay empty and Say logs nothing for this chore.
LaundryTaskManager::LaundryTaskManager()
    : Chore({"LaundryTaskManager", &TaskManager::CompleteLaundryTask}, isComplete) {
    Listen(Message::Interaction, &LaundryTaskManager::Interaction);
}

/// A second one goes alone, since it may share its object with the machine.
void LaundryTaskManager::OnCreate() {
    isReady = ClaimInstance();
    if (!isReady) {
        Remove();
    }
}

void LaundryTaskManager::Prepare() {
    SetMachineInteractable(true);
    SetBasketInteractable(true);
}

void LaundryTaskManager::InteractWithBasket(const GameObject* basket) {
    auto* inventory = FindInventory(gameManager);
    // A refused use changes nothing, and the basket can be tried again once the hand is empty.
    if (!IsTaskActive() || !inventory || inventory->HasItem() || !dirtyClothingPrefab) {
        return;
    }
    const Vec3 position = basket ? basket->Position() : Vec3{};
    GameObject& clothing = GetScene().Instantiate(dirtyClothingPrefab, {position});
    auto* item = clothing.Get<ItemObject>();
    // Only an ItemObject can be handed to the inventory, so an instance without one is destroyed
    // at once instead of being left in the house.
    if (!item) {
        clothing.Destroy();
        return;
    }

    // Set before the pick-up, because the machine later accepts the held item by this code,
    // whatever code the prefab carried.
    item->itemCode = dirtyClothingItemCode;
    inventory->PickUpItem(item);
    PlayClipAtPoint(GetScene(), pickupClothingSound, position);
    if (waypointManager) {
        waypointManager->SwitchToLaundryMachineWaypoint();
    }
}

void LaundryTaskManager::Interaction() {
    if (washingMachine) {
        OnWashingMachineInteracted(*washingMachine);
    }
}

void LaundryTaskManager::OnWashingMachineInteracted(WashingMachine& machine) {
    auto* inventory = FindInventory(gameManager);
    if (!IsTaskActive() || !inventory || !inventory->HasItemCode(dirtyClothingItemCode)) {
        return;
    }
    // The held item has to be fetched before ClearItem empties the hand.
    Destroy(ObjectOf(inventory->CurrentItem()));
    inventory->ClearItem();

    SetMachineInteractable(false);
    SetBasketInteractable(false);
    Waypoint::Retire(laundryWaypointFinder);
    // The chore stays active through the wash, since MarkDone waits for OnWashCycleComplete.
    machine.StartWashCycle();
}

void LaundryTaskManager::OnWashCycleComplete(const WashingMachine& /*machine*/) {
    MarkDone();
    ReportDone();
}

void LaundryTaskManager::Undo() {
    SetBasketInteractable(false);
    if (washingMachine) {
        washingMachine->ResetMachine();
    }
    Waypoint::Reopen(laundryWaypointFinder);
}

bool LaundryTaskManager::IsWashing() const {
    return washingMachine && washingMachine->IsWashing();
}

void LaundryTaskManager::SetMachineInteractable(bool enabled) const {
    if (washingMachine) {
        washingMachine->SetInteractable(enabled);
    }
}

void LaundryTaskManager::SetBasketInteractable(bool enabled) const {
    SetEnabled(clothingBasketCollider, enabled);
}

ClothingBasketInteractable::ClothingBasketInteractable() {
    Listen(Message::Interaction, &ClothingBasketInteractable::Interaction);
}

void ClothingBasketInteractable::Interaction() {
    if (taskManager) {
        taskManager->InteractWithBasket(spawnTransform ? spawnTransform.Get() : &Object());
    }
}

} // namespace Hollenby
