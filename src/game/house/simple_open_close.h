#pragma once

#include "engine/audio/audio_source.h"

class Animator;
class Collider;
class NavObstacle;

namespace Lanecrest {

/// A door, cupboard door or drawer whose animator has the states "Open" and "Close". The interaction ray knows it by
/// this component, whatever its layer. A navigation obstacle on its object carves from a moment after the leaf began
/// to open, as that of a tweened door does, unless the leaf is locked.
class SimpleOpenClose final : public Component {
public:
    bool objectOpen = false;
    /// The second leaf's `objectOpen`.
    bool objectOpenAdditional = false;
    /// The second leaf of a double door, with a `SimpleOpenClose` and an animator of its own.
    Ref<GameObject> animateAdditional;
    bool isLocked = false;
    /// A locked entrance tells its own object that it has been tried.
    bool isEntranceDoor = false;
    Ref<AudioSource> audioSource;
    ClipPtr openSound;
    ClipPtr closeSound;
    /// Off while the leaf moves, so that it pushes nobody, and after that for as long as somebody stands where a leaf
    /// came to rest. Unless set, those of both leaves.
    std::vector<Ref<Collider>> collidersToDisable;
    float colliderDisableDuration = 1.5f;
    /// A leaf that would swing onto the player who opens it, since he stands on the side where it comes to rest, swings
    /// the other way, so that it neither passes through him unseen nor shuts him in. Its animator then also has the
    /// states "Open Away" and "Close Away". The leaf comes to rest on the +Z side of its parent, or away on the -Z
    /// side.
    bool opensAwayFromPlayer = false;

    SimpleOpenClose();

    /// Opens or closes. A leaf that is still moving ignores it.
    void ObjectClicked();
    /// Works on a leaf that has not started, and leaves the lock as it is.
    void ForceCloseInstantSilent();
    void EnsureInitializedForManager();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void InitializeCollidersIfNeeded();
    void Move(bool open, float normalizedTime);
    bool IsPlayerWhereItComesToRest() const;
    void MoveBothLeaves(bool open, float normalizedTime);
    void PlayOpenSound() const { PlayOneShot(audioSource, openSound); }
    void PlayCloseSound() const { PlayOneShot(audioSource, closeSound); }
    Sequence TemporarilyDisableColliders();
    Sequence CarveLater(bool carving);
    void SetCarving(bool carving) const;
    void SetCollidersEnabled(bool enabled);
    bool IsAnyoneInTheWay() const;

    Ref<Animator> myAnimator;
    Ref<SimpleOpenClose> additional;
    Ref<NavObstacle> navObs;
    /// It opened, or is opening, the other way.
    bool isAway = false;
    SequenceHandle colliderDisableRoutine;
    SequenceHandle carving;
};

} // namespace Lanecrest
