#pragma once

#include "engine/audio/audio_source.h"
#include "game/chores/night_access.h"

class Collider;
class ParticleSystem;

namespace Hollenby {

class LaundryTaskManager;

/// Turns, steams and rumbles through one wash, while the night stands still.
class WashingMachine final : public Component {
public:
    Ref<LaundryTaskManager> laundryTaskManager;
    Ref<GameManager> gameManager;
    Ref<Collider> interactCollider;
    /// Turns about its own forward axis.
    Ref<GameObject> drum;
    Ref<ParticleSystem> steamParticles;
    Ref<AudioSource> audioSource;
    ClipPtr startSound;
    ClipPtr runningSound;
    ClipPtr completeSound;
    float washDuration = 8;
    /// Degrees a second.
    float drumRotationSpeed = 180;

    WashingMachine();

    bool IsWashing() const { return isWashing; }

    void Interaction();
    /// Does nothing during a wash.
    void StartWashCycle();
    /// Ends a wash at once, silently and unfinished, and takes the machine out of use.
    void ResetMachine();
    void SetInteractable(bool enabled) const;

private:
    Sequence WashSequence();
    void OnWashComplete();
    void ShutDown();

    SequenceHandle wash;
    PauseRequest nightPause;
    bool isWashing = false;
};

class WashingMachineInteractable final : public Component {
public:
    Ref<WashingMachine> washingMachine;

    WashingMachineInteractable();

    void Interaction();
};

} // namespace Hollenby
