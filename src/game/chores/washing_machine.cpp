/*
 * Runs one wash as a sequence and holds the night paused meanwhile. An interaction is only passed
 * on to the laundry chore; the wash itself begins with StartWashCycle. A finished wash and
 * ResetMachine both go through ShutDown, which gives the pause back.
 */
#include "game/chores/washing_machine.h"

#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "game/chores/laundry.h"

namespace Hollenby {

WashingMachine::WashingMachine() {
    Listen(Message::Interaction, &WashingMachine::Interaction);
}

void WashingMachine::Interaction() {
    if (isWashing) {
        return;
    }
    if (laundryTaskManager) {
        laundryTaskManager->OnWashingMachineInteracted(*this);
    } else {
        Log::Warning("[WashingMachine] LaundryTaskManager not set in Inspector!");
    }
}

void WashingMachine::StartWashCycle() {
    if (!isWashing) {
        wash = StartSequence(WashSequence());
    }
}

Sequence WashingMachine::WashSequence() {
    isWashing = true;
    nightPause.Take(gameManager);
    // ShutDown doesn't undo this, so after a wash the machine stays out of use until
    // SetInteractable(true) is called.
    SetInteractable(false);
    PlayOneShot(audioSource, startSound);
    co_await Seconds(0.5f);

    PlayLoop(audioSource, runningSound);
    Play(steamParticles);
    for (Ramp washing(washDuration); washing.Advance(DeltaTime());) {
        if (drum) {
            // Scaled by the frame time, so the speed doesn't depend on the frame rate: 180 degrees
            // a second for 8 seconds makes 1440 degrees, or four turns.
            drum->Rotate(Axis::Forward, drumRotationSpeed * DeltaTime());
        }
        co_await NextFrame();
    }
    OnWashComplete();
}

void WashingMachine::OnWashComplete() {
    // Comes first because it clears the audio source that completeSound needs, and so that the
    // laundry chore finds isWashing already false.
    ShutDown();
    PlayOneShot(audioSource, completeSound);
    if (laundryTaskManager) {
        laundryTaskManager->OnWashCycleComplete(*this);
    }
}

void WashingMachine::ResetMachine() {
    // The sequence is stopped first, so that it can't run on into OnWashComplete and report an
    // unfinished wash.
    wash.Stop();
    ShutDown();
    SetInteractable(false);
}

void WashingMachine::ShutDown() {
    isWashing = false;
    nightPause.GiveBack(gameManager);
    StopAndClear(audioSource);
    Stop(steamParticles);
}

void WashingMachine::SetInteractable(bool enabled) const {
    SetEnabled(interactCollider, enabled);
}

WashingMachineInteractable::WashingMachineInteractable() {
    Listen(Message::Interaction, &WashingMachineInteractable::Interaction);
}

void WashingMachineInteractable::Interaction() {
    if (washingMachine) {
        washingMachine->Interaction();
    }
}

} // namespace Hollenby
