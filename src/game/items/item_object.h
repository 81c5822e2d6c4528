#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "game/items/held_sway.h"

class Collider;
class RigidBody;

namespace Pacewright {
class Player;
class PlayerInventory;
} // namespace Pacewright

/// A prop that the player can carry. It is free, held, or placed in a slot; only a free one is solid.
class ItemObject final : public Component, public SwaySettings {
public:
    std::string itemName;
    /// What chores and locks know the item by.
    std::string itemCode;
    /// The pose in the hand, measured from the hold anchor.
    Vec3 itemHoldOffset;
    Quat itemHoldRotation;

    ItemObject();

    bool IsHeld() const { return isHeld; }

    /// Picks the item up, or drops it if it is the held one.
    void Interaction();

    /// Lays the item into a slot, where it stays from night to night. Take it out of the inventory first.
    void PlaceAt(GameObject* target);
    void PlaceInMicrowave(GameObject* parentSlot) { PlaceAt(parentSlot); }
    /// Lets a placed item fall from where it is.
    void Loosen();

    /// The nightly reset: back to where the item started, unless it is held or placed.
    void ResetItem();
    /// The same, wherever it is.
    void ForceResetItem();

private:
    friend class Pacewright::PlayerInventory;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override { TickHeldMotion(); }
    void OnDisable() override;

    void OnPickedUp(Pacewright::PlayerInventory& inventory);
    void OnDropped(const Pacewright::PlayerInventory& inventory);
    void TellChores() const;

    void CacheComponents();
    void LeaveHand();
    void Freeze(bool isSolid);
    Tween TweenLocalPose(const Vec3& position, const Quat& rotation, float duration);
    void KillPoseTween() const;

    void TickHeldMotion();
    void BeginHeldMotion();
    void StopHeldMotion(bool restoreBasePose);
    void ApplyHeldPose(const HeldSway::Offset& offset) const;
    void CaptureHeldAnchorFrame();

    HeldSway::Carrier CarrierAt(const GameObject& anchor);
    void RefreshHeldPlayer(const GameObject& anchor);
    Vec3 GetPlayerVelocity(const GameObject& anchor) const;
    bool GetPlayerGrounded() const;
    HeldSway::Speeds GetMovementSpeeds() const;

    /// In the world, but for the scale, which is the local one.
    Transform initialPose;
    Transform holdBasePose;
    HeldSway sway{*this};
    Tween activePoseTween;
    Ref<RigidBody> cachedBody;
    Ref<Collider> cachedCollider;
    Ref<Pacewright::PlayerInventory> heldInventory;
    Ref<Pacewright::Player> heldPlayer;

    /// Held or placed.
    bool isSomewhere = false;
    bool isHeld = false;
    bool componentsCached = false;
    bool heldMotionActive = false;
};
