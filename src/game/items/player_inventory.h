#pragma once

#include "engine/input/key.h"
#include "game/player/player_module.h"

class ItemObject;

namespace Pacewright {

/// The player's hand: it holds one item or none.
class PlayerInventory final : public PlayerModule {
public:
    /// A held item hangs from this. Made under the camera when it is not set.
    Ref<GameObject> itemHoldPosition;
    /// A dropped item starts here. Made in front of the feet when it is not set.
    Ref<GameObject> itemDropPosition;
    float throwForce = 3;
    /// It works even while the controls are off.
    Key dropKey = Key::G;
    /// Shown exactly while an item is held.
    Ref<GameObject> dropButton;

    /// That of the first player in the scene, if there is one.
    static PlayerInventory* OfFirstPlayer(const Scene& scene);

    GameObject* ItemHoldPosition() const { return itemHoldPosition; }
    GameObject* ItemDropPosition() const { return itemDropPosition; }
    float ThrowForce() const { return throwForce; }
    Key DropKey() const { return dropKey; }

    ItemObject* CurrentItem() const { return currentItem; }
    /// The code that the item had when it was picked up.
    const std::string& CurrentItemCode() const { return currentItemCode; }
    bool HasItem() const { return currentItem != nullptr; }
    /// Never true of the empty code.
    bool HasItemCode(std::string_view code) const;

    /// Throws whatever is held first.
    void PickUpItem(ItemObject* item);
    void DropCurrentItem();
    /// Forgets the item without touching it, for whoever is about to place it or use it up.
    void ClearItem();
    /// Sends the held item back to where it started.
    void ResetHeldItem();

    void Initialize() override;
    void BeforeUpdate() override;

private:
    Ref<ItemObject> currentItem;
    std::string currentItemCode;
};

} // namespace Pacewright
