#pragma once

#include "engine/scene/component.h"

namespace Pacewright {
class PlayerInventory;
}

/// A prop that the player can carry. It is free, held, or placed in a slot.
class ItemObject final : public Component {
public:
    std::string itemName;
    /// What chores and locks know the item by.
    std::string itemCode;
    /// The pose in the hand, measured from the hold anchor.
    Vec3 itemHoldOffset;
    Quat itemHoldRotation;

    ItemObject();

    bool IsHeld() const { return isHeld; }

    /// The nightly reset: back to where the item started, unless it is held or placed.
    void ResetItem();
    /// The same, wherever it is.
    void ForceResetItem();

private:
    bool isHeld = false;
};
