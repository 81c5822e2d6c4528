/*
 * Turns an item's flags into blasts, sound and changes of the stalker's anger. The microwave calls
 * PlayPopcorn when a cycle starts and DoEffect when it ends, while StopPopCorn also serves a cycle
 * cut short. The blast objects are copied from the microwave in OnStart.
 */
#include "game/chores/microwave_effect.h"

#include "game/chores/microwave_system.h"
#include "game/stalker/stalker_ai.h"

void MicrowaveEffect::OnCreate() {
    if (isPopcorn) {
        popcornAudio = Object().Get<AudioSource>();
    }
}

void MicrowaveEffect::OnStart() {
    FindIfUnset(microwave);
    FindIfUnset(stalkerAI);
    if (microwave) {
        explosion = microwave->explosion;
        bigExplosion = microwave->finalExplosion;
    }
}

// The flags are independent and their changes add up: with the defaults, explode and heat together
// give 20 - 20 = 0.
void MicrowaveEffect::DoEffect() {
    if (isExplode) {
        Explode();
    }
    if (isHeat) {
        Heat();
    }
    if (isShock) {
        Shock();
    }
    if (isPopcorn) {
        PopCorn();
    }
    if (isABigBomb) {
        FinalExplode();
    }
}

void MicrowaveEffect::Explode() const {
    Log::Info("Exploded");
    // Off and on again, so that it plays from its start.
    SetActive(explosion, false);
    SetActive(explosion, true);
    IncreaseAnger();
}

void MicrowaveEffect::Shock() const {
    if (microwave) {
        microwave->ElectricityOff();
    }
    LowerAnger();
}

void MicrowaveEffect::PopCorn() {
    LowerAnger();
    // Cleared only here, so popcorn from a cancelled cycle can pop again, but popcorn that has
    // finished cannot.
    isPopcorn = false;
    StopPopCorn();
}

void MicrowaveEffect::FinalExplodeUnder() const {
    SetOff(bigExplosion2);
    Object().SetActive(false);
}

void MicrowaveEffect::SetOff(GameObject* blast) const {
    constexpr int calmings = 3;
    SetActive(blast, true);
    // Three calmings at the default toRemove of 20 lower the anger by 60.
    for (int calming = 0; calming < calmings; ++calming) {
        LowerAnger();
    }
}

void MicrowaveEffect::AddAnger(float amount) const {
    if (stalkerAI) {
        stalkerAI->AddAnger(amount);
    }
}

void MicrowaveEffect::PlayPopcorn() {
    // The end of a cancelled cycle must not silence the next one.
    fadeout.Stop();
    if (popcornAudio) {
        // A fade-out leaves the volume low, so it is restored before playing.
        popcornAudio->volume = 1;
        popcornAudio->Play();
    }
}

void MicrowaveEffect::StopPopCorn() {
    // A second call during the fade is ignored; restarting would stretch the fade by another two
    // seconds.
    if (popcornAudio && !fadeout.IsRunning()) {
        fadeout = StartSequence(PopCornFadeout());
    }
}

Sequence MicrowaveEffect::PopCornFadeout() {
    constexpr float seconds = 2;
    const float startVolume = popcornAudio->volume;
    for (Ramp fade(seconds); fade.Advance(DeltaTime());) {
        popcornAudio->volume = startVolume * (1 - fade.Progress());
        co_await NextFrame();
    }
    popcornAudio->Stop();
}
