/*
 * Lights the fire once the fill begun by Interaction has ended, and puts it out in Prepare and
 * Undo. OnLightComplete starts three sequences on this component: the flicker, the fade-in and the
 * delayed burning sound. The first two and SetFireState write the light through SetIntensity, and
 * StopAllSequences ends all three together.
 */
#include "game/chores/fireplace.h"

#include "engine/graphics/light.h"
#include "engine/physics/collider.h"
#include "game/chores/task_manager.h"

namespace Hollenby {

FireplaceTaskManager::FireplaceTaskManager()
    : FillChore({"FireplaceTaskManager", &TaskManager::CompleteFireplaceTask, "Fireplace lit!", "Task reset"}, isLit) {
    Listen(Message::Interaction, &FireplaceTaskManager::Interaction);
}

void FireplaceTaskManager::Prepare() {
    SetEnabled(fireplaceInteractCollider, true);
    SetFireState(false, true);
    Say("Task started - fireplace needs to be lit");
}

void FireplaceTaskManager::Interaction() {
    if (IsTaskActive()) {
        UseAndFill(fireplaceInteractCollider, fireplaceWaypointFinder, lightDuration,
                   &FireplaceTaskManager::OnLightComplete);
    }
}

void FireplaceTaskManager::OnLightComplete() {
    // The flicker loops only while isLit holds, and MarkDone sets isLit through the reference
    // handed to the base, so it comes before the sequences start.
    MarkDone();
    StopAllSequences();
    // Of the two that write the light the later one shows: the fade, for as long as it lasts.
    StartSequence(FireLightFlicker());
    SetFireState(true, false);
    PlayOneShot(fireAudioSource, igniteSound);
    StartSequence(StartBurningLoopAfterDelay());
    ReportDone();
}

void FireplaceTaskManager::Undo() {
    // Stops the sequences first: a fade or a delayed loop left running could bring light or sound
    // back after the next two lines.
    PutAway(fireplaceInteractCollider, fireplaceWaypointFinder);
    StopAndClear(fireAudioSource);
    SetFireState(false, true);
}

void FireplaceTaskManager::SetFireState(bool lit, bool instant) {
    SetActive(fireEffect, lit);
    if (lit && !instant) {
        StartSequence(FadeLightIn());
    } else {
        SetIntensity(lit ? maxLightIntensity : 0);
    }
}

void FireplaceTaskManager::SetIntensity(float intensity) const {
    if (fireLight) {
        fireLight->intensity = std::max(intensity, 0.0f);
        // Only a few lights are drawn at a time, and a dark one should not be among them.
        fireLight->SetIsEnabled(intensity > 0);
    }
}

Sequence FireplaceTaskManager::FadeLightIn() {
    for (Ramp fade(fadeInDuration); fade.Advance(DeltaTime());) {
        SetIntensity(maxLightIntensity * fade.Progress());
        co_await NextFrame();
    }
    SetIntensity(maxLightIntensity);
}

Sequence FireplaceTaskManager::FireLightFlicker() {
    while (isLit && fireLight) {
        const float noise = PerlinNoise(static_cast<float>(Now() * lightFlickerSpeed), 0);
        // With the defaults, noise 0.75 gives 2 * (1 + 0.5 * 0.3) = 2.3, and noise 0.5 gives
        // maxLightIntensity itself.
        SetIntensity(maxLightIntensity * (1 + (2 * noise - 1) * lightFlickerAmount));
        co_await NextFrame();
    }
}

Sequence FireplaceTaskManager::StartBurningLoopAfterDelay() {
    co_await Seconds(0.5f);
    PlayLoop(fireAudioSource, burningLoopSound);
}

} // namespace Hollenby
