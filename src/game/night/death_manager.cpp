/*
 * Carries a death from the catch to its outcome. HandlePlayerDeath reports it and starts
 * DeathSequence, which turns the view to the killer, halts the night, plays the jumpscare and then
 * freezes time behind the panel. From there the scene is either loaded again or, once a reward is
 * granted, RewardGivenRevive undoes what the sequence did. The flag isPlayerDead ties these paths
 * together: it lets one death through at a time, and a revive needs it set.
 */
#include "game/night/death_manager.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/tape_volume.h"
#include "engine/ui/button.h"
#include "game/chores/task_manager.h"
#include "game/night/game_manager.h"
#include "game/player/look_turn.h"
#include "game/player/player.h"
#include "game/stalker/stalker_ai.h"
#include "game/stalker/stalker_ai_resolver.h"
#include "game/telemetry/ads_system.h"
#include "game/telemetry/telemetry.h"

namespace Hollenby {

void DeathManager::OnStart() {
    FindIfUnset(gameManager);
    stalkerAI = StalkerAIResolver::Resolve(gameManager, stalkerAI);
    if (!player) {
        // The manager's own player object comes first; the search below is for when that gives
        // nothing.
        player = ComponentOf<Pacewright::Player>(PlayerOf(gameManager));
    }
    FindIfUnset(player);
    if (!jumpscareAudioSource) {
        jumpscareAudioSource = Object().Get<AudioSource>();
    }

    ShowJumpscare(false);
    SetActive(deathPanelRoot, false);
    if (tryAgainButton) {
        tryAgainButton->clicked.Add(*this, &DeathManager::HandleTryAgainClicked);
    }
    if (reviveButton) {
        reviveButton->clicked.Add(*this, &DeathManager::HandleReviveClicked);
    }
}

void DeathManager::HandlePlayerDeath(GameObject* killer) {
    // The flag is set and tested in one step, so a second catch during the same death neither
    // reports nor restarts anything.
    if (std::exchange(isPlayerDead, true)) {
        return;
    }
    ReportDeath(killer);
    deathRoutine.Stop();
    deathRoutine = StartSequence(DeathSequence(killer));
}

void DeathManager::ReportDeath(const GameObject* killer) const {
    const TaskManager* board = TaskManager::Instance();
    FirebaseTelemetry::LogPlayerDeath(NightOf(gameManager), DifficultyOf(gameManager),
                                      gameManager ? gameManager->NightProgress01() : 0,
                                      killer ? killer->name : "unknown", board ? board->CompletedTaskCount() : 0,
                                      board ? board->SelectedTaskCount() : 0);
}

Sequence DeathManager::DeathSequence(Ref<GameObject> killer) {
    if (killer) {
        FaceKiller(*killer);
    }
    // The lock and the pause request taken here are given back in RewardGivenRevive. A further
    // halt added here needs its counterpart there.
    controls.Lock(player);
    PauseNight(gameManager);
    if (stalkerAI) {
        stalkerAI->PauseEnemy();
    }

    ShowJumpscare(true);
    Play(jumpscareAudioSource, jumpscareClip);
    for (Ramp scare(JumpscareDuration()); scare.Advance(DeltaTime());) {
        co_await NextFrame();
    }

    // Time stops after the ramp and not before it, because the ramp advances by DeltaTime.
    GetClock().SetTimeScale(0);
    SetActive(deathPanelRoot, true);
}

void DeathManager::FaceKiller(GameObject& killer) {
    constexpr float quickestTurn = 0.01f;

    const GameObject* target = &killer;
    if (auto* stalker = killer.Get<StalkerAI>()) {
        stalker->BeginJumpscare();
        // For the stalker the view goes to his look position; for another killer it goes to the
        // object itself.
        target = &stalker->LookToPosition();
    }
    if (player && player->Main.Camera) {
        // An unfinished turn is dropped first, so that two tweens do not pull at the view
        // together.
        lookTween.Kill();
        lookTween = TurnViewAlong(*player, target->Position() - player->Main.Camera->Object().Position(),
                                  std::max(jumpscareLookDuration, quickestTurn));
    }
}

void DeathManager::ShowJumpscare(bool isShown) {
    SetActive(jumpscareObject, isShown);
    if (jumpscareVolume) {
        jumpscareVolume->weight = isShown ? 1 : 0;
    }
}

float DeathManager::JumpscareDuration() const {
    constexpr float shortest = 0.1f;
    // A clip of 1.8 s gives 1.8, no clip gives the fallback of 2.5, and a clip of 0.02 s is raised
    // to 0.1.
    return std::max(useClipLengthForDuration && jumpscareClip ? jumpscareClip->Length() : fallbackJumpscareDuration,
                    shortest);
}

void DeathManager::HandleTryAgainClicked() {
    // A reward that arrives after this choice is turned away by RewardGivenRevive.
    isTryingAgain = true;
    FirebaseTelemetry::LogDeathTryAgain(NightOf(gameManager));
    GetClock().SetTimeScale(1);
    SceneLoader& loader = GetRuntime().GetLoader();
    loader.Load(loader.ActiveIndex());
}

void DeathManager::HandleReviveClicked() {
    if (!isPlayerDead) {
        return;
    }
    FirebaseTelemetry::LogDeathReviveOffer(NightOf(gameManager));
    if (AdsSystem* ads = AdsSystem::Instance()) {
        ads->OnShow_Reward({*this, &DeathManager::RewardGivenRevive}, "death_revive");
    }
}

void DeathManager::RewardGivenRevive() {
    if (!isPlayerDead || isTryingAgain) {
        return;
    }
    FirebaseTelemetry::LogDeathReviveReward(NightOf(gameManager));
    // Stopped before anything is undone, or a sequence still under way could freeze time and show
    // the panel after the revive.
    deathRoutine.Stop();
    isPlayerDead = false;

    Stop(jumpscareAudioSource);
    ShowJumpscare(false);
    SetActive(deathPanelRoot, false);
    lookTween.Kill();
    GetClock().SetTimeScale(1);

    controls.Unlock(player);
    ResumeNight(gameManager);
    if (stalkerAI) {
        // The reset drops both of his pauses, and only a resume from there sets his animation going again.
        stalkerAI->ResetForNight(gameManager ? gameManager->CurrentNight() : 1);
        stalkerAI->ResumeEnemy();
    }
}

} // namespace Hollenby
