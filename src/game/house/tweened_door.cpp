/*
 * Moves a door leaf between the closed pose noted at start and an open pose reckoned from it. An
 * interaction tries the key, unlocks if it fits, and then toggles; opening and closing both end in
 * `Move`, which starts the tween, the sound and the delayed carving, and then tells the subclass.
 * `NoteClosedPose` has to run before the first move, since both ends of the motion derive from it.
 */
#include "game/house/tweened_door.h"

#include "engine/physics/physics.h"
#include "game/house/door_obstacle.h"
#include "game/items/player_inventory.h"
#include "game/names.h"

namespace {

// Counted from the start of a swing, not from its end.
constexpr float ColliderOffSeconds = 2;

} // namespace

TweenedDoor::TweenedDoor() {
    Listen(Message::Interaction, &TweenedDoor::Interaction);
}

void TweenedDoor::FindObstacle() {
    navObs = Object().Get<NavObstacle>();
    SetDoorCarving(navObs, locked, false);
}

void TweenedDoor::NoteClosedPose() {
    closedRotation = Object().LocalRotation();
    closedPosition = Object().LocalPosition();
}

bool TweenedDoor::FindOrAddAudioSource() {
    audioSource = Object().Get<AudioSource>();
    if (audioSource) {
        return false;
    }
    audioSource = Object().Add<AudioSource>();
    audioSource->spatialBlend = 1;
    audioSource->maxDistance = 30;
    audioSource->volume = 0.35f;
    return true;
}

void TweenedDoor::Interaction() {
    // A failed check does not end the interaction: a locked door still gets as far as its locked
    // sound, and an open one still closes.
    if (CheckForKey(keyCode)) {
        Unlock();
    }
    if (isOpen) {
        CloseDoor();
    } else {
        OpenDoor();
    }
}

bool TweenedDoor::CheckForKey(std::string_view codeCheck) const {
    if (codeCheck.empty()) {
        return true;
    }
    // Only the first player's inventory counts, and having none is the same as lacking the key.
    const auto* inventory = Pacewright::PlayerInventory::OfFirstPlayer(GetScene());
    return inventory && inventory->HasItemCode(codeCheck);
}

void TweenedDoor::Unlock() {
    locked = false;
    SetDoorCarving(navObs, locked, false);
}

void TweenedDoor::OpenDoor() {
    if (locked) {
        PlaySound(lockedSound);
        Log::Info("Locked");
        return;
    }
    Move(true);
}

void TweenedDoor::CloseDoor() {
    Move(false);
}

void TweenedDoor::Move(bool open) {
    // Set before the tween is made, since `Slide` and `Swing` choose their target by it.
    isOpen = open;
    move.Kill();
    move = doorType == DoorType::Translation ? Slide() : Swing();
    move.With(Ease::InOutQuad).OnComplete([self = Ref(this)] {
        if (self) {
            self->OnMoveCompleted();
        }
    });

    PlaySound(open ? openSound : closeSound);
    // Earlier waits are not stopped. They all last equally long, so the latest move has the last
    // word on carving.
    StartSequence(CarveLater(open));
    OnMoveStarted();
}

Tween TweenedDoor::Slide() {
    const Vec3 openPosition = closedPosition + Normalized(translationAxis) * translationDistance;
    // A slide starts from the opposite end, wherever the leaf is, and so covers the whole
    // distance. The axis counts by direction only: (0, 0, 2) with a distance of 1 opens by 1, not
    // 2.
    Object().SetLocalPosition(isOpen ? closedPosition : openPosition);
    return TweenLocalPosition(Object(), isOpen ? openPosition : closedPosition, duration);
}

Tween TweenedDoor::Swing() {
    if (!colliderAlwaysOn) {
        SetEnabled(Object().Get<Collider>(), false);
        // A wait left over from the previous swing would make the leaf solid in the middle of this
        // one.
        colliderReturn.Stop();
        colliderReturn = StartSequence(EnableColliderLater());
    }
    // Built on the closed rotation, not the current one, so that repeated or interrupted swings do
    // not add up.
    const Quat openRotation = closedRotation * Euler(rotationAxis * rotationAngle);
    return TweenLocalRotation(Object(), isOpen ? openRotation : closedRotation, duration);
}

Sequence TweenedDoor::EnableColliderLater() {
    co_await Seconds(ColliderOffSeconds);
    const Ref<Collider> collider = Object().Get<Collider>();
    // Solid at once, the leaf would hold whoever it swung through.
    while (collider && Service<Physics>().IsCharacterIn(*collider)) {
        co_await NextFrame();
    }
    SetEnabled(collider, true);
}

Sequence TweenedDoor::CarveLater(bool carving) {
    co_await Seconds(DoorCarvingDelay);
    SetDoorCarving(navObs, locked, carving);
}

Sequence TweenedDoor::DebugSwing() {
    // Each move gets one `duration` to run and two to rest: at the default of 2 a call comes every
    // 6 seconds.
    for (;;) {
        OpenDoor();
        co_await Seconds(3 * duration);
        CloseDoor();
        co_await Seconds(3 * duration);
    }
}

void DoorSystem_Tween::OnStart() {
    FindObstacle();
    NoteClosedPose();
    if (FindOrAddAudioSource()) {
        // Kept in the same handle as a swing's wait, so that a swing begun meanwhile replaces it.
        colliderReturn = StartSequence(EnableColliderLater());
    }
}

void DoorSystemCallback::OnStart() {
    NoteClosedPose();
    FindOrAddAudioSource();
}

bool DoorSystemCallback::CheckForKey(std::string_view codeCheck) const {
    // Only a locked door is held back. Once unlocked, an empty code passes again, and each use
    // raises `onDoorUnlock`.
    const bool isBlocked = locked && blockEmptyKeyUnlockWhenLocked && codeCheck.empty();
    return !isBlocked && TweenedDoor::CheckForKey(codeCheck);
}

void DoorSystemCallback::Unlock() {
    TweenedDoor::Unlock();
    onDoorUnlock.Raise();
}

void DoorSystemCallback::OnMoveStarted() {
    (isOpen ? onDoorOpen : onDoorClose).Raise();
    // A twin that is open is closed with this leaf even when it is not meant to follow it: it never stays open alone.
    if (isOpen && hasTwinDoor && twinDoor && !twinDoor->isOpen) {
        // The twin's own `OnMoveStarted` runs inside this call. It finds this leaf already marked
        // open, so two leaves that name each other do not call back and forth.
        twinDoor->OpenDoor();
    } else if (!isOpen && twinDoor && twinDoor->isOpen) {
        twinDoor->CloseDoor();
    }
}
