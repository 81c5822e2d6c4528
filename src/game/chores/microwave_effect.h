#pragma once

#include "engine/scene/component.h"

class AudioSource;
class MicrowaveSystem;

namespace Hollenby {
class StalkerAI;
}

/// What an item does in the microwave. An explosion angers the stalker, and everything else calms him.
class MicrowaveEffect final : public Component {
public:
    bool isExplode = false;
    bool isHeat = false;
    bool isShock = false;
    /// It pops with the audio source on its own object, until one cycle has run to its end.
    bool isPopcorn = false;
    bool isABigBomb = false;

    /// The anger of an explosion, and that which one calming takes away.
    float toAdd = 20;
    float toRemove = 20;
    /// For `FinalExplodeUnder` only.
    Ref<GameObject> bigExplosion2;

    /// At the end of a cycle: each effect whose flag is set.
    void DoEffect();

    void Explode() const;
    void Heat() const { LowerAnger(); }
    void Shock() const;
    void PopCorn();
    void FinalExplode() const { SetOff(bigExplosion); }
    /// The big bomb goes off where it lies.
    void FinalExplodeUnder() const;

    void IncreaseAnger() const { AddAnger(toAdd); }
    void LowerAnger() const { AddAnger(-toRemove); }

    void PlayPopcorn();
    /// The popping dies away.
    void StopPopCorn();

private:
    void OnCreate() override;
    void OnStart() override;

    void SetOff(GameObject* blast) const;
    void AddAnger(float amount) const;
    Sequence PopCornFadeout();

    Ref<AudioSource> popcornAudio;
    Ref<MicrowaveSystem> microwave;
    Ref<GameObject> explosion;
    Ref<GameObject> bigExplosion;
    Ref<Hollenby::StalkerAI> stalkerAI;
    SequenceHandle fadeout;
};
