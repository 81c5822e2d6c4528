/*
 * Keeps track of the one item in the player's hand and moves it between the hand and the world.
 * Picking up drops whatever is held, then records the new item and its code before the item is
 * told. Dropping and resetting both empty the hand through ClearItem, so that the item, its code
 * and the drop button change together.
 */
#include "game/items/player_inventory.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "game/items/item_object.h"
#include "game/player/player.h"

namespace Pacewright {

PlayerInventory* PlayerInventory::OfFirstPlayer(const Scene& scene) {
    return ComponentOf<PlayerInventory>(ObjectOf(scene.Find<Pacewright::Player>()));
}

void PlayerInventory::Initialize() {
    if (!itemHoldPosition) {
        GameObject& head = Camera() ? Camera()->Object() : Object();
        itemHoldPosition = head.AddChild("ItemHoldPosition", {{0, -0.15f, 0.6f}});
    }
    if (!itemDropPosition) {
        itemDropPosition = Object().AddChild("ItemDropPosition", {{0, 0, 0.6f}});
    }
    SetActive(dropButton, HasItem());
}

void PlayerInventory::BeforeUpdate() {
    if (Service<Input>().WasKeyPressed(dropKey)) {
        DropCurrentItem();
    }
}

bool PlayerInventory::HasItemCode(std::string_view code) const {
    return !code.empty() && HasItem() && currentItemCode == code;
}

void PlayerInventory::PickUpItem(ItemObject* item) {
    if (!item) {
        return;
    }
    DropCurrentItem();
    currentItem = item;
    // A copy, so a later change of the item's own code does not alter what HasItemCode compares.
    currentItemCode = item->itemCode;
    item->OnPickedUp(*this);
    SetActive(dropButton, true);
}

void PlayerInventory::DropCurrentItem() {
    if (ItemObject* item = currentItem) {
        // The hand is emptied before the item is told, so OnDropped already finds no current item
        // here.
        ClearItem();
        item->OnDropped(*this);
    }
}

void PlayerInventory::ClearItem() {
    currentItem = nullptr;
    currentItemCode.clear();
    SetActive(dropButton, false);
}

void PlayerInventory::ResetHeldItem() {
    ItemObject* item = currentItem;
    ClearItem();
    if (item) {
        item->ForceResetItem();
    }
}

} // namespace Pacewright
