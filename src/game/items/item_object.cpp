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
    heldPlayer = inventory.Object().Get<Pacewright::Player>();

    Freeze(false);
    Object().SetParent(inventory.itemHoldPosition ? inventory.itemHoldPosition.Get() : &inventory.Object());
    TweenLocalPose(itemHoldOffset, itemHoldRotation, PoseTweenSeconds).OnComplete([this] { BeginHeldMotion(); });
    TellChores();
}

void ItemObject::TellChores() const {
    if (itemCode.empty()) {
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
    Loosen();

    const GameObject* anchor = inventory.itemDropPosition;
    const Transform start = anchor ? anchor->Pose() : thrower.Pose() * Transform{Axis::Forward * armsLength};
    Object().SetLocalPose({start.position, start.rotation, initialPose.scale});
    Object().Get<RigidBody>()->AddImpulse(thrower.Forward() * inventory.throwForce);
}

void ItemObject::Loosen() {
    KillPoseTween();
    isSomewhere = false;
    Object().SetParent(nullptr);

    auto& body = Object().GetOrAdd<RigidBody>();
    body.isKinematic = false;
    body.useGravity = true;
    SetEnabled(Object().Get<Collider>(), true);
}

void ItemObject::PlaceAt(GameObject* target) {
    LeaveHand();
    isSomewhere = true;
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
    Object().SetParent(nullptr);
    Object().SetLocalPose(initialPose);
    Freeze(true);
}

void ItemObject::ForceResetItem() {
    isSomewhere = false;
    ResetItem();
}

void ItemObject::LeaveHand() {
    StopHeldMotion(true);
    KillPoseTween();
    isHeld = false;
    heldPlayer = nullptr;
}

void ItemObject::Freeze(bool isSolid) const {
    if (auto* body = Object().Get<RigidBody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->isKinematic = true;
        body->useGravity = false;
    }
    SetEnabled(Object().Get<Collider>(), isSolid);
}

Tween ItemObject::TweenLocalPose(const Vec3& position, const Quat& rotation, float duration) {
    KillPoseTween();
    TweenLocalRotation(Object(), rotation, duration).With(Ease::OutCubic);
    activePoseTween = TweenLocalPosition(Object(), position, duration).With(Ease::OutCubic);
    return activePoseTween;
}

void ItemObject::KillPoseTween() const {
    KillTweens(Object());
}

void ItemObject::TickHeldMotion() {
    constexpr float longestStep = 0.05f;
    if (!isHeld || !heldMotionEnabled) {
        if (heldMotionActive) {
            StopHeldMotion(true);
        }
        return;
    }
    if (activePoseTween.IsRunning()) {
        return;
    }
    if (!heldMotionActive) {
        BeginHeldMotion();
    }

    const GameObject* anchor = Object().Parent();
    const float step = std::min(DeltaTime(), longestStep);
    if (anchor && step > 0) {
        ApplyHeldPose(sway.Advance(CarrierAt(*anchor), step));
    }
}

void ItemObject::BeginHeldMotion() {
    if (!isHeld) {
        return;
    }
    holdBasePose = {itemHoldOffset, itemHoldRotation, Object().LocalScale()};
    sway.ResetHeldMotionState();
    ApplyHeldPose({});

    heldMotionActive = heldMotionEnabled;
    if (heldMotionActive) {
        if (const GameObject* anchor = Object().Parent()) {
            sway.StoreHeldFrame(CarrierAt(*anchor));
        }
        sway.AddPickupSettleImpulse();
    }
}

void ItemObject::StopHeldMotion(bool restoreBasePose) {
    if (restoreBasePose && heldMotionActive && isHeld && Object().Parent()) {
        ApplyHeldPose({});
    }
    heldMotionActive = false;
    sway.ResetHeldMotionState();
}

void ItemObject::ApplyHeldPose(const HeldSway::Offset& offset) const {
    Object().SetLocalPose(
        {holdBasePose.position + offset.position, holdBasePose.rotation * Euler(offset.rotation), holdBasePose.scale});
}

HeldSway::Carrier ItemObject::CarrierAt(const GameObject& anchor) {
    constexpr float slowestWalk = 0.1f;
    if (!heldPlayer) {
        heldPlayer = anchor.GetInParents<Pacewright::Player>();
    }
    if (!heldPlayer) {
        return {.anchor = anchor.Pose(), .velocity = anchor.Rotation() * sway.SmoothedAnchorVelocity()};
    }

    const Pacewright::MovementSettings& movement = heldPlayer->Movement;
    const float walking = std::max(movement.Speed, slowestWalk);
    const float sprintFactor = movement.Sprint.AllowSprint ? std::max(movement.Sprint.SpeedMultiplier, 1.0f) : 1;
    // A frozen player keeps the velocity of his last move, but goes nowhere.
    const Vec3 velocity = heldPlayer->IsEnabled() ? heldPlayer->TotalVelocity() : Vec3{};
    return {anchor.Pose(), velocity, heldPlayer->IsGrounded(), walking, walking * sprintFactor};
}
