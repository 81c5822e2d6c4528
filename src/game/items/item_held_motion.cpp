/*
 * Runs the sway of an item from tick to tick while it is in the hand. The parent object serves as
 * the anchor: its pose and the player's motion go into `sway`, and the offset that comes back is
 * laid over `holdBasePose`. `heldMotionActive` says that this base pose has been taken, and is
 * dropped when the item leaves the hand or the motion is switched off.
 */
#include "game/items/item_object.h"

#include "game/items/player_inventory.h"
#include "game/player/player.h"

// How an item in the hand starts, feeds and stops its sway.

void ItemObject::TickHeldMotion() {
    constexpr float longestStep = 0.05f;
    if (!isHeld || !heldMotionEnabled) {
        if (heldMotionActive) {
            StopHeldMotion(true);
        }
        return;
    }
    // The pickup tween writes the same local pose, and the two would fight over it.
    if (activePoseTween.IsRunning()) {
        return;
    }
    if (!heldMotionActive) {
        BeginHeldMotion();
    }

    const GameObject* anchor = Object().Parent();
    // A hitch of 0.2 s counts as 0.05. A step of 0 is skipped below, since the sway divides by it.
    const float step = std::min(DeltaTime(), longestStep);
    if (anchor && step > 0) {
        ApplyHeldPose(sway.Advance(CarrierAt(*anchor), step));
    }
}

void ItemObject::BeginHeldMotion() {
    if (!isHeld) {
        return;
    }
    // Taken from the settings rather than the current pose, so that leftover sway does not creep
    // into the base.
    holdBasePose = {itemHoldOffset, itemHoldRotation, Object().LocalScale()};
    sway.ResetHeldMotionState();
    ApplyHeldPose({});

    heldMotionActive = heldMotionEnabled;
    if (heldMotionActive) {
        // Has to follow the reset, which would clear both the stored frame and the impulse.
        CaptureHeldAnchorFrame();
        sway.AddPickupSettleImpulse();
    }
}

void ItemObject::StopHeldMotion(bool restoreBasePose) {
    // Needs the item still marked as held, so callers clear `isHeld` only afterwards.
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

void ItemObject::CaptureHeldAnchorFrame() {
    if (const GameObject* anchor = Object().Parent()) {
        sway.StoreHeldFrame(CarrierAt(*anchor));
    }
}

HeldSway::Carrier ItemObject::CarrierAt(const GameObject& anchor) {
    RefreshHeldPlayer(anchor);
    return {anchor.Pose(), GetPlayerVelocity(anchor), GetPlayerGrounded(), GetMovementSpeeds()};
}

void ItemObject::RefreshHeldPlayer(const GameObject& anchor) {
    if (heldPlayer && heldPlayer->IsRunning()) {
        return;
    }
    heldPlayer = ComponentOf<Pacewright::Player>(ObjectOf(heldInventory));
    if (!heldPlayer) {
        heldPlayer = anchor.GetInParents<Pacewright::Player>();
    }
}

Vec3 ItemObject::GetPlayerVelocity(const GameObject& anchor) const {
    if (!heldPlayer) {
        // The smoothed velocity is along the anchor's axes, but the carrier's is expected in the
        // world.
        return anchor.Rotation() * sway.SmoothedAnchorVelocity();
    }
    // A frozen player keeps the velocity of his last move, but goes nowhere.
    return heldPlayer->IsEnabled() ? heldPlayer->TotalVelocity() : Vec3{};
}

bool ItemObject::GetPlayerGrounded() const {
    return !heldPlayer || heldPlayer->IsGrounded();
}

HeldSway::Speeds ItemObject::GetMovementSpeeds() const {
    constexpr float slowestWalk = 0.1f;
    if (!heldPlayer) {
        return {};
    }
    const auto& sprint = heldPlayer->Movement.Sprint;
    const float walking = std::max(heldPlayer->Movement.Speed, slowestWalk);
    // Sprinting is never slower than walking: a multiplier of 0.5 on 3.5 still gives 3.5.
    return {walking, sprint.AllowSprint ? std::max(walking, walking * sprint.SpeedMultiplier) : walking};
}
