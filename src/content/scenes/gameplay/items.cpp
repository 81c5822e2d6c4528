/*
 * Makes an object carriable by adding an `ItemObject` and filling in its name and its pose in the
 * hand from a table of grips. The model must already be built under the object, because its
 * renderer is looked up here.
 */
#include "content/scenes/gameplay/items.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/items/item_object.h"

namespace Content {

namespace {

/// Measured from the hold anchor, which is low and to the right in the picture.
struct Grip {
    std::string_view name;
    Vec3 offset;
    Vec3 degrees;
};

// There is no default case, so a compiler that checks switches over enums can point out a kind
// without a grip.
constexpr Grip GripOf(ItemKind kind) {
    switch (kind) {
    case ItemKind::Lasagne:
        return {"Lasagne", {0, 0, 0.05f}, {-20, -15, 0}};
    case ItemKind::Popcorn:
        return {"Popcorn", {0.02f, -0.02f, 0.05f}, {30, 190, 0}};
    case ItemKind::Fork:
        return {"Fork", {-0.03f, 0.07f, -0.1f}, {-55, -15, 0}};
    case ItemKind::Mug:
        return {"Mug", {-0.02f, 0.02f, -0.08f}, {-10, 0, 0}};
    case ItemKind::Can:
        return {"Can", {-0.02f, 0.02f, -0.08f}, {-5, 180, 6}};
    case ItemKind::BigBomb:
        return {"Big Bomb", {0.08f, -0.14f, 0.16f}, {0, 200, 0}};
    case ItemKind::Key:
        return {"Key", {-0.05f, 0.09f, -0.15f}, {-60, -20, 0}};
    case ItemKind::TeddyBear:
        return {"Teddy Bear", {0.04f, -0.12f, 0.08f}, {0, 200, 8}};
    case ItemKind::TrashBag:
        return {"Trash Bag", {0.14f, -0.5f, 0.2f}, {0, 30, 6}};
    case ItemKind::Newspaper:
        return {"Newspaper", {0.06f, -0.04f, 0.1f}, {45, 190, 0}};
    case ItemKind::Clothing:
        return {"Clothing", {0.02f, -0.1f, 0.08f}, {-15, 0, 0}};
    }
    // Reached only by a value outside the enum, which gets an empty name and no offset.
    return {};
}

} // namespace

ItemObject& MakeCarriable(GameObject& object, ItemKind kind) {
    const Grip grip = GripOf(kind);
    auto& item = object.Add<ItemObject>();
    item.itemName = grip.name;
    item.itemHoldOffset = grip.offset;
    item.itemHoldRotation = Euler(grip.degrees);

    // So close to the flashlight, its shadow would cover the room.
    if (auto* renderer = object.GetInChildren<MeshRenderer>()) {
        // This changes the one renderer that the search returns. An object without a mesh is left
        // as it is.
        renderer->castsShadow = false;
    }
    return item;
}

} // namespace Content
