/*
 * Opens and shuts a door of one or two leaves. A click passes the lock and animation checks, moves
 * both leaves, plays a sound and makes the colliders passable for a while. `Move` is the single
 * place where a leaf's state, animation and obstacle change, either played from the start or
 * jumped to the end. The door manager uses the jump to shut a door at once, without sound.
 */
#include "game/house/simple_open_close.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/house/door_manager.h"
#include "game/house/door_obstacle.h"
#include "game/names.h"

namespace Lanecrest {
namespace {

constexpr float FromItsStart = 0;
constexpr float AtItsEnd = 1;

} // namespace

SimpleOpenClose::SimpleOpenClose() {
    Listen(Message::ObjectClicked, &SimpleOpenClose::ObjectClicked);
}

void SimpleOpenClose::OnEnable() {
    Hollenby::DoorManager::RegisterDoor(this);
}

void SimpleOpenClose::OnDisable() {
    Hollenby::DoorManager::UnregisterDoor(this);
}

void SimpleOpenClose::OnStart() {
    EnsureInitializedForManager();
    if (!audioSource) {
        audioSource = Object().Get<AudioSource>();
    }
    InitializeCollidersIfNeeded();
    if (objectOpen) {
        // A door that is set to begin open is put at the end of its opening move, with no swing to
        // be seen.
        Move(true, AtItsEnd);
    }
}

// Also called when a door is forced shut or moved as the second leaf, either of which can come
// before its own `OnStart`. It looks up only what is still unset, so repeated calls do little.
void SimpleOpenClose::EnsureInitializedForManager() {
    if (!myAnimator) {
        myAnimator = Object().GetInParents<Animator>();
    }
    if (!navObs) {
        navObs = Object().Get<NavObstacle>();
        SetCarving(objectOpen);
    }
    if (!additional) {
        additional = ComponentOf<SimpleOpenClose>(animateAdditional);
    }
    if (additional) {
        objectOpenAdditional = additional->objectOpen;
    }
}

void SimpleOpenClose::InitializeCollidersIfNeeded() {
    if (collidersToDisable.empty()) {
        // Either entry may be null, when an object has no collider or there is no second leaf.
        collidersToDisable = {Object().Get<Collider>(), ComponentOf<Collider>(animateAdditional)};
    }
}

void SimpleOpenClose::ObjectClicked() {
    if (isLocked) {
        if (isEntranceDoor) {
            Object().SendMessage(Message::OnDoorLockedClicked);
        }
        return;
    }
    // Below 1 the last move is still playing, and the click is ignored.
    if (myAnimator && myAnimator->NormalizedTime() < AtItsEnd) {
        return;
    }

    if (!objectOpen) {
        // Chosen only on opening, so that closing plays the counterpart of the way it opened.
        isAway = opensAwayFromPlayer && IsPlayerWhereItComesToRest();
    }
    MoveBothLeaves(!objectOpen, FromItsStart);
    // `MoveBothLeaves` has already flipped `objectOpen`, so this reads the new state.
    if (objectOpen) {
        PlayOpenSound();
    } else {
        PlayCloseSound();
    }
    // An earlier run left going would make the colliders solid again in the middle of this move.
    colliderDisableRoutine.Stop();
    colliderDisableRoutine = StartSequence(TemporarilyDisableColliders());
}

bool SimpleOpenClose::IsPlayerWhereItComesToRest() const {
    const GameObject* player = GetScene().FindTagged(Tag::Player);
    const GameObject* mount = Object().Parent();
    // Positive on the side the mount faces. With the mount at the origin facing +Z, a player at z
    // = 2 gives true and one at z = -2 false.
    return player && mount && glm::dot(player->Position() - mount->Position(), mount->Forward()) > 0;
}

void SimpleOpenClose::ForceCloseInstantSilent() {
    EnsureInitializedForManager();
    MoveBothLeaves(false, AtItsEnd);
    colliderDisableRoutine.Stop();
    // Stopping the routine may have cut it off while the colliders were off, so they are switched
    // on here.
    SetCollidersEnabled(true);
}

void SimpleOpenClose::MoveBothLeaves(bool open, float normalizedTime) {
    Move(open, normalizedTime);
    if (!additional) {
        return;
    }
    additional->EnsureInitializedForManager();
    // Set before the second leaf moves, because `Move` picks the animation by it.
    additional->isAway = isAway;
    // A leaf that is there already must not make the move again, but one that is on its way can be hurried.
    if (additional->objectOpen != open || normalizedTime == AtItsEnd) {
        additional->Move(open, normalizedTime);
    }
    // Each leaf records the other's state, so a later click on either starts from the same
    // picture.
    objectOpenAdditional = additional->objectOpenAdditional = open;
}

void SimpleOpenClose::Move(bool open, float normalizedTime) {
    objectOpen = open;
    if (isAway) {
        Play(myAnimator, open ? "Open Away" : "Close Away", normalizedTime);
    } else {
        Play(myAnimator, open ? "Open" : "Close", normalizedTime);
    }
    // A pending change from an earlier move would otherwise arrive late and set the obstacle for
    // the wrong state.
    carving.Stop();
    if (normalizedTime == AtItsEnd) {
        // A jump has no swing to wait for, so the obstacle changes at once.
        SetCarving(open);
    } else {
        carving = StartSequence(CarveLater(open));
    }
}

Sequence SimpleOpenClose::CarveLater(bool carve) {
    co_await Seconds(DoorCarvingDelay);
    SetCarving(carve);
}

void SimpleOpenClose::SetCarving(bool carve) const {
    SetDoorCarving(navObs, isLocked, carve);
}

Sequence SimpleOpenClose::TemporarilyDisableColliders() {
    SetCollidersEnabled(false);
    co_await Seconds(colliderDisableDuration);
    // Solid at once, a leaf would hold whoever it swung through, and a wall beside him could keep him there.
    while (IsAnyoneInTheWay()) {
        co_await NextFrame();
    }
    SetCollidersEnabled(true);
}

bool SimpleOpenClose::IsAnyoneInTheWay() const {
    const auto& physics = Service<Physics>();
    return std::ranges::any_of(collidersToDisable, [&](const Ref<Collider>& collider) {
        return collider && physics.IsCharacterIn(*collider);
    });
}

void SimpleOpenClose::SetCollidersEnabled(bool enabled) {
    for (Collider* collider : collidersToDisable) {
        SetEnabled(collider, enabled);
    }
}

} // namespace Lanecrest
