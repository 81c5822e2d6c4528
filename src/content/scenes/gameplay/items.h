#pragma once

#include "content/street/props/items.h"

class ItemObject;

namespace Content {

/// Lets the player carry `object`, which is modelled as `kind`, and gives it its pose in the hand.
ItemObject& MakeCarriable(GameObject& object, ItemKind kind);

} // namespace Content
