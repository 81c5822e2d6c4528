#pragma once

#include "engine/audio/audio_source.h"
#include "game/chores/night_access.h"

class CharacterController;
class DoorSystemCallback;
class ItemObject;
class MicrowaveEffect;
class SkinnedMeshRenderer;

namespace Hollenby {
class LasagneTaskManager;
}

/// The microwave. It cooks whatever is in it, with its door locked and the night standing still. Nothing resets it: an
/// item that is left inside is still there the next night.
class MicrowaveSystem final : public Component {
public:
    Ref<Hollenby::GameManager> gameManager;
    Ref<Hollenby::LasagneTaskManager> lasagneTaskManager;
    Ref<GameObject> microwaveLight;
    Ref<AudioSource> microwaveAudioSource;
    /// Its length is the cooking time.
    ClipPtr microwaveClip;
    ClipPtr microwaveDoneClip;
    Ref<DoorSystemCallback> doorSystem;
    /// The plate, on which the item lies and turns.
    Ref<GameObject> microwavingPosition;
    Ref<GameObject> explosion;
    Ref<GameObject> finalExplosion;
    Ref<GameObject> sparks;

    MicrowaveSystem();

    bool IsMicrowaving() const { return isMicrowaving; }
    ItemObject* CurrentItem() const { return currentItem; }
    const std::string& CurrentItemCode() const { return currentItemCode; }

    // Neither of these minds the door or a running cycle.
    void PutIn(ItemObject& item);
    /// The item stops sparking and popping, and is the caller's to move.
    ItemObject* TakeOut();

    /// Starts a cycle if the door is shut, or cancels the running one.
    void Interaction() { MicrowaveThing(); }
    /// Ends the sparks, and lets the popping die away.
    void ElectricityOff();

private:
    struct Blast {
        float radius = 0;
        /// Metres a second.
        float force = 0;
    };

    void OnPhysicsStep() override;

    void MicrowaveThing();
    bool IsWiredUp() const;
    void SetIsMicrowaving(bool running);
    void EndCycle();
    Sequence MicrowavingDelay();
    void CheckElectricity();
    Sequence AnimateBlendShape(Ref<SkinnedMeshRenderer> mesh, int index, float duration);
    MicrowaveEffect* CurrentEffect() const;

    void MicrowaveResult();
    void ExplodeItem() { Detonate({.radius = 5, .force = 30}); }
    void FinalExplodeItem() { Detonate({.radius = 50, .force = 800}); }
    void Detonate(const Blast& blast);
    Sequence ApplyExplosionForce(Ref<CharacterController> controller, Vec3 force, float duration);

    Ref<ItemObject> currentItem;
    std::string currentItemCode;
    SequenceHandle swelling;
    Hollenby::PauseRequest nightPause;
    bool isMicrowaving = false;
};

/// The microwave's slot: a use puts the held item in, or takes the item out.
class PlacingMicro final : public Component {
public:
    PlacingMicro();

    void Interaction();
};
