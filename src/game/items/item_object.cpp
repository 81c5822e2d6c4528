/*
 * Takes an item through its states: at its first place, in the hand, put down at a target, or
 * loose under physics. `LeaveHand` comes before each move out of the hand, and `Freeze` and
 * `Loosen` take the body from physics and give it back. `isSomewhere` is set while the item is
 * held or placed, and keeps `ResetItem` from touching it; dropping clears it.
 */
#include "game/items/item_object.h"

#include "engine/physics/rigid_body.h"
#include "game/chores/mail.h"
#include "game/chores/trash.h"
#include "game/items/player_inventory.h"
#include "game/night/game_manager.h"
#include "game/player/player.h"

using Pacewright::PlayerInventory;

namespace {

constexpr float PoseTweenSeconds = 0.5f;

} // namespace

ItemObject::ItemObject() {
    Listen(Message::Interaction, &ItemObject::Interaction);
}

/// Not at the start: a spawned item may be in the hand by then.
void ItemObject::OnCreate() {
    initialPose = {Object().Position(), Object().Rotation(), Object().LocalScale()};
}

void ItemObject::OnEnable() {
    Hollenby::GameManager::RegisterItemObject(this);
}

void ItemObject::OnDisable() {
    KillPoseTween();
    StopHeldMotion(false);
    Hollenby::GameManager::UnregisterItemObject(this);
}

void ItemObject::Interaction() {
    PlayerInventory* inventory = PlayerInventory::OfFirstPlayer(GetScene());
    if (!inventory) {
        return;
    }
    if (inventory->CurrentItem() == this) {
        inventory->DropCurrentItem();
    } else {
        inventory->PickUpItem(this);
    }
}

void ItemObject::OnPickedUp(PlayerInventory& inventory) {
    StopHeldMotion(false);
    isSomewhere = true;
    isHeld = true;
    heldInventory = inventory;
    heldPlayer = inventory.Object().Get<Pacewright::Player>();

    // In the hand the item is neither moved by physics nor solid.
    Freeze(false);
    Object().SetParent(inventory.ItemHoldPosition() ? inventory.ItemHoldPosition() : &inventory.Object());
    // The sway begins only once the item has arrived, since it records the anchor's motion from
    // that moment.
    TweenLocalPose(itemHoldOffset, itemHoldRotation, PoseTweenSeconds).OnComplete([this] { BeginHeldMotion(); });
    TellChores();
}

void ItemObject::TellChores() const {
    if (itemCode.empty()) {
        // Without this an item with no code would match a chore whose own code is empty.
        return;
    }
    if (auto* trash = Hollenby::TrashTaskManager::Instance(); trash && itemCode == trash->trashBagItemCode) {
        trash->OnTrashBagPickedUp(&Object());
    }
    if (auto* mail = Hollenby::MailTaskManager::Instance(); mail && itemCode == mail->mailItemCode) {
        mail->OnMailPickedUp(&Object());
    }
}

void ItemObject::OnDropped(const PlayerInventory& inventory) {
    constexpr float armsLength = 0.5f;
    const GameObject& thrower = inventory.Object();
    LeaveHand();
    // Leaves the item without a parent, so the pose set below is in world space, and ensures the
    // body that the impulse needs.
    Loosen();

    const GameObject* anchor = inventory.ItemDropPosition();
    const Transform start = anchor ? anchor->Pose() : thrower.Pose() * Transform{Axis::Forward * armsLength};
    // The scale is put back to the initial one, whatever it became under the hand.
    Object().SetLocalPose({start.position, start.rotation, initialPose.scale});
    cachedBody->AddImpulse(thrower.Forward() * inventory.ThrowForce());
}

void ItemObject::Loosen() {
    KillPoseTween();
    isSomewhere = false;
    Object().SetParent(nullptr);

    CacheComponents();
    // An item made without a body gets one the first time it is let go.
    if (!cachedBody) {
        cachedBody = Object().GetOrAdd<RigidBody>();
    }
    cachedBody->isKinematic = false;
    cachedBody->useGravity = true;
    SetEnabled(cachedCollider, true);
}

void ItemObject::PlaceAt(GameObject* target) {
    LeaveHand();
    isSomewhere = true;
    // A placed item stays without a solid collider, unlike one that has been reset.
    Freeze(false);
    Object().SetParent(target);
    if (target) {
        TweenLocalPose({}, {}, PoseTweenSeconds);
    }
}

void ItemObject::ResetItem() {
    if (isSomewhere) {
        return;
    }
    LeaveHand();
    // The initial position and rotation were noted in world space, so the parent has to go first.
    Object().SetParent(nullptr);
    Object().SetLocalPose(initialPose);
    Freeze(true);
}

void ItemObject::ForceResetItem() {
    // Clears the guard, so that even a held or placed item goes back.
    isSomewhere = false;
    ResetItem();
}

void ItemObject::CacheComponents() {
    // The lookup happens once, even if it finds nothing; a body added later is stored by `Loosen`
    // itself.
    if (!std::exchange(componentsCached, true)) {
        cachedBody = Object().Get<RigidBody>();
        cachedCollider = Object().Get<Collider>();
    }
}

void ItemObject::LeaveHand() {
    // Comes first because it restores the base pose only while the item is still held and has a
    // parent.
    StopHeldMotion(true);
    KillPoseTween();
    isHeld = false;
    heldInventory = nullptr;
    heldPlayer = nullptr;
}

void ItemObject::Freeze(bool isSolid) {
    CacheComponents();
    if (RigidBody* body = cachedBody) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->isKinematic = true;
        body->useGravity = false;
    }
    SetEnabled(cachedCollider, isSolid);
}

Tween ItemObject::TweenLocalPose(const Vec3& position, const Quat& rotation, float duration) {
    KillPoseTween();
    TweenLocalRotation(Object(), rotation, duration).With(Ease::OutCubic);
    // Only the position tween is kept. Both last equally long, so it stands for the pair.
    activePoseTween = TweenLocalPosition(Object(), position, duration).With(Ease::OutCubic);
    return activePoseTween;
}

void ItemObject::KillPoseTween() const {
    // Goes by object rather than by handle, since the rotation tween has none.
    KillTweens(Object());
}
