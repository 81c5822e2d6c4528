/*
 * Prepares a night in two phases around the title card. The first resets the world and shows the
 * card without giving up a frame between them; the second waits until the card is done and then
 * resets items, stalker and houses over several frames. Steps are guarded one by one, so a failure
 * is logged and the next step still runs. Items register themselves in a registry of the runtime,
 * from which they are reset.
 */
#include "engine/physics/character_controller.h"
#include "game/chores/task_manager.h"
#include "game/house/door_manager.h"
#include "game/items/item_object.h"
#include "game/neighbours/houses_manager.h"
#include "game/night/evil_night_manager.h"
#include "game/night/game_manager.h"
#include "game/night/night_screen_manager.h"
#include "game/player/player.h"
#include "game/stalker/hide_manager.h"
#include "game/stalker/stalker_ai.h"
#include "game/telemetry/telemetry.h"

// How the GameManager makes ready for a night. No step that fails may keep the night from running.

namespace Hollenby {
namespace {

/// It belongs to the runtime, since items are enabled before there is a manager.
struct ItemRegistry {
    std::vector<Ref<ItemObject>> trackedItems;
};

/// Calls `operation` on `target` if there is one. A failure is a warning that names the step.
template <class Target, class Operation, class... Args>
void RunStep(std::string_view name, Target* target, Operation operation, Args... args) {
    if (target) {
        Guarded(fmt::format("[GameManager] {} error (continuing): ", name), [&] { (target->*operation)(args...); });
    }
}

} // namespace

Sequence GameManager::BeginNightSequence() {
    Log::Info("[GameManager] BeginNightSequence START");
    // Unscaled time, so the reported duration, title card included, does not depend on the time
    // scale.
    const double began = GetClock().UnscaledNow();
    // Requests left over from the night before would otherwise halt the new clock. A late
    // ResumeNight does no harm, as the count stops at 0.
    pauseRequestCount = 0;
    // A failure outside the guarded steps ends this phase early, and the card and the night still
    // follow.
    GuardedWithStack("[GameManager] Phase 1 error: ", [this] { ResetWorldBehindTitleCard(); });
    FirebaseTelemetry::LogNightStarted(currentNight, currentDifficulty, IsTonightEvil(), currentNightDurationSeconds,
                                       shouldTask);

    ShowTitleCard();
    while (!nightPanelDone) {
        co_await NextFrame();
    }
    co_await NextFrame();

    // The heavy steps get a frame each.
    Log::Info("[GameManager] Night panel done — starting Phase 2 (heavy work)");
    RunStep("ResetTrackedItems", this, &GameManager::ResetTrackedItems);
    co_await NextFrame();
    RunStep("StalkerAI reset", this, &GameManager::ResetStalker);
    co_await NextFrame();
    RunStep("HousesManager setup", housesManager.Get(), &HousesManager::SetupNight, currentNight);
    co_await NextFrame();

    Log::Info("[GameManager] BeginNightSequence COMPLETE");
    FirebaseTelemetry::LogNightReady(currentNight, static_cast<float>(GetClock().UnscaledNow() - began));
}

void GameManager::ResetWorldBehindTitleCard() {
    FindIfUnset(hideManager);
    if (hideManager) {
        hideManager->ForceExitHide();
    }
    SetLeaveHideButtonVisible(false);

    // Read anew for every night, so a level saved during a night takes effect with the next one.
    currentDifficulty = DifficultySettings::Current();
    // From 180 s, Hard makes 180 * 1.3 = 234 s and Easy about 138 s.
    currentNightDurationSeconds =
        nightDurationSeconds * DifficultySettings::GetNightDurationMultiplier(currentDifficulty);
    nightTimeRemaining = currentNightDurationSeconds;
    FirebaseTelemetry::SetGameContext(currentNight, currentDifficulty);

    RunStep("ApplyNightVisualState", this, &GameManager::ApplyNightVisualState);
    RunStep("ResetAllPuzzles", taskManager.Get(), &TaskManager::ResetAllPuzzles);
    // A neighbour still answering his door would drag the player back from the spawn point.
    RunStep("StopAllAnswers", housesManager.Get(), &HousesManager::StopAllAnswers);
    RunStep("EnsurePlayerAtSpawn", this, &GameManager::EnsurePlayerAtSpawn);
    RunStep("CloseAllDoors", doorManager.Get(), &DoorManager::CloseAllDoorsInstantSilent);
}

bool GameManager::IsTonightEvil() const {
    return evilNightManager && evilNightManager->IsNightEvil(currentNight);
}

void GameManager::ApplyNightVisualState() {
    if (!evilNightManager) {
        return;
    }
    const bool isEvil = IsTonightEvil();
    const bool isFirst = !std::exchange(hasAppliedNightVisualState, true);
    const bool wasEvil = std::exchange(lastAppliedNightWasEvil, isEvil);
    // The look is applied on the first night and then when the kind changes. If night 3 alone is
    // evil, nights 1, 3 and 4 apply a look and night 2 does nothing.
    if (!isFirst && isEvil == wasEvil) {
        return;
    }

    if (isEvil) {
        evilNightManager->MakeNightEvil();
        return;
    }
    evilNightManager->DefaultNight();
    if (isFirst) {
        Log::Info("[GameManager] First started night is normal - applying default night visuals.");
    }
}

void GameManager::EnsurePlayerAtSpawn() {
    if (!player || !playerSpawnPoint) {
        return;
    }
    auto* capsule = player->Get<CharacterController>();
    // The controller is off while the body is placed, so that it takes no part in the jump.
    SetEnabled(capsule, false);
    player->SetPositionAndRotation(playerSpawnPoint->Position(), playerSpawnPoint->Rotation());
    SetEnabled(capsule, true);

    // In the next frame the controller turns the body to its look angles.
    if (auto* controller = player->Get<Pacewright::Player>()) {
        // Both angles get the spawn point's heading and a level pitch. If they differed, the view
        // would still have a turn to make.
        controller->LookAngles = controller->TargetLookAngles = {EulerAngles(playerSpawnPoint->Rotation()).y, 0};
    }
}

void GameManager::ShowTitleCard() {
    // Cleared before the card is asked for, because without a panel the callback comes at once and
    // its result must not be overwritten.
    nightPanelDone = false;
    const auto show = [this] { nightScreen->ShowNight(currentNight, {*this, [this] { nightPanelDone = true; }}); };
    // No card, or one that failed to start, counts as done; otherwise BeginNightSequence would
    // wait for ever.
    if (!nightScreen || !Guarded("[GameManager] ShowNight error (continuing): ", show)) {
        nightPanelDone = true;
    }
}

void GameManager::ResetStalker() {
    if (!stalkerAI) {
        return;
    }
    const bool isOut = !DifficultySettings::IsGhost(currentDifficulty);
    // On Ghost he is switched off altogether. On other levels he is switched on before he is
    // reset, which also brings him back after a Ghost night.
    stalkerAI->Object().SetActive(isOut);
    if (isOut) {
        stalkerAI->ResetForNight(currentNight);
    }
}

void GameManager::RegisterItemObject(ItemObject* item) {
    if (item) {
        // Taking out an earlier entry first keeps an item from being listed, and so reset, twice.
        UnregisterItemObject(item);
        item->Object().GetRuntime().Get<ItemRegistry>().trackedItems.emplace_back(item);
    }
}

void GameManager::UnregisterItemObject(ItemObject* item) {
    if (item) {
        std::erase(item->Object().GetRuntime().Get<ItemRegistry>().trackedItems, item);
    }
}

void GameManager::ResetTrackedItems() {
    // A copy, since a reset that registers or unregisters an item would change the registry during
    // the loop.
    const std::vector<Ref<ItemObject>> items = Service<ItemRegistry>().trackedItems;
    if (items.empty()) {
        return;
    }
    if (std::exchange(isFirstNight, false)) {
        Log::Info("[GameManager] First night - skipping item reset (items already at initial state)");
        return;
    }
    for (ItemObject* item : items) {
        // An entry may have become null since it was registered.
        if (item) {
            item->ResetItem();
        }
    }
}

} // namespace Hollenby
