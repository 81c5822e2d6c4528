/*
 * Turns the description of a leaf, its kind, slide and turn, into working doors of two sorts.
 * `AnimateLeaf` builds animation clips for a `SimpleOpenClose`, while `FitTweenedDoor` fills in
 * the numbers of a `TweenedDoor` that already exists. Both take their timing from `SecondsToOpen`.
 */
#include "content/scenes/gameplay/doors.h"

#include "content/sounds/sources.h"
#include "engine/animation/animator.h"

namespace Content {
namespace {

float SecondsToOpen(const Opening& opening) {
    const bool isSmall = opening.kind == LeafKind::Cupboard || opening.kind == LeafKind::Drawer;
    return isSmall ? 0.45f : 0.8f;
}

AnimatorControllerPtr MovesOf(const Opening& opening) {
    const Transform open{opening.slide, Euler(0, opening.turn, 0)};
    // The mirror image of `open`, for a leaf that swings to the other side.
    const Transform away{-opening.slide, Euler(0, -opening.turn, 0)};
    const float seconds = SecondsToOpen(opening);

    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Close", AnimationClip::Between(open, {}, seconds)},
                          {"Open", AnimationClip::Between({}, open, seconds)},
                          {"Close Away", AnimationClip::Between(away, {}, seconds)},
                          {"Open Away", AnimationClip::Between({}, away, seconds)}};
    // Begins at the end of the closing clip, so that the leaf is shut from the start and is not
    // seen to swing.
    controller->startTime = 1;
    return controller;
}

} // namespace

Lanecrest::SimpleOpenClose& AnimateLeaf(const Leaf& leaf, const DoorSounds& sounds) {
    leaf.object->Add<Animator>().controller = MovesOf(leaf.opening);

    auto& door = leaf.object->Add<Lanecrest::SimpleOpenClose>();
    door.audioSource = AddPlacedSource(*leaf.object);
    door.openSound = sounds.open;
    door.closeSound = sounds.close;
    // The same time as the clips take, so the collider is off for just as long as the leaf moves.
    door.colliderDisableDuration = SecondsToOpen(leaf.opening);
    door.opensAwayFromPlayer = leaf.opening.kind == LeafKind::Door;
    return door;
}

void FitTweenedDoor(TweenedDoor& door, const Leaf& leaf, const DoorSounds& sounds) {
    const Opening& opening = leaf.opening;
    // Any turn at all makes it a rotation; only a leaf with a turn of exactly 0 slides.
    door.doorType = opening.turn == 0 ? TweenedDoor::DoorType::Translation : TweenedDoor::DoorType::Rotation;
    door.rotationAngle = opening.turn;
    door.translationAxis = opening.slide;
    door.translationDistance = Length(opening.slide);
    door.duration = SecondsToOpen(opening);

    door.audioSource = AddPlacedSource(*leaf.object);
    door.openSound = sounds.open;
    door.closeSound = sounds.close;
    door.lockedSound = sounds.locked;
}

} // namespace Content
