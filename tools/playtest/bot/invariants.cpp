/*
 * Checks after a frame that the game still holds together: no error logged, the store whole, the
 * player free and inside the world, time running, and the listed chores possible. An error or a
 * bad store is reported at once, while the other faults must last for more than three frames. Some
 * checks compare with the reading before, so Check belongs once after each frame.
 */
#include "playtest/bot/invariants.h"

#include "engine/core/job.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "playtest/bot/errands.h"
#include "services/dialogue.h"
#include "services/house_advert.h"
#include "services/store.h"

using namespace Hollenby;

namespace {

// Knows them by the start of the file name. The folder must exist, or the iterator throws.
std::ptrdiff_t CountStoresSetAside(const std::filesystem::path& folder) {
    return std::ranges::count_if(std::filesystem::directory_iterator(folder), [](const auto& entry) {
        return entry.path().filename().string().starts_with("prefs_damaged");
    });
}

} // namespace

Invariants::Invariants(Session& watched)
    : session(watched), cast(watched.Service<Cast>()), street(Shared<Content::Street>()),
      storesSetAside(CountStoresSetAside(watched.GetRuntime().Settings().saveFolder)) {}

std::optional<std::string> Invariants::Check() {
    constexpr int framesOfGrace = 3;

    if (session.ErrorCount() > 0) {
        return "an error was logged";
    }
    if (!IsStoreSound()) {
        return "the store has lost a night, or was found damaged";
    }
    // The checks below read the night's objects, which are unset in other scenes.
    if (!cast.night) {
        return std::nullopt;
    }

    // All four run on each frame, though only the first broken one is reported. That keeps
    // lastProgress up to date.
    const std::array checks{
        std::pair{IsFreeUnlessHeld(), "nothing holds the player, but he cannot look and walk"},
        std::pair{DoesTimeRunUnlessHeld(), "nothing holds a pause, but the night stands still"},
        std::pair{IsInWorld(cast.Feet()), "the player has left the world"},
        std::pair{CanChoresBeDone(), "a listed chore can no longer be done"},
    };
    const auto* broken = std::ranges::find_if(checks, [](const auto& check) { return !check.first; });
    // One count serves all four: it goes on when one fault gives way to another, and a single good
    // frame clears it. The fourth broken frame in a row is reported.
    framesBroken = broken == checks.end() ? 0 : framesBroken + 1;
    return framesBroken > framesOfGrace ? std::optional<std::string>(broken->second) : std::nullopt;
}

bool Invariants::IsHeldByPanel() const {
    return cast.death->IsPlayerDead() || cast.pause->IsOpen() || session.Service<Dialogue>().IsConversationActive() ||
           session.Service<HouseAdvert>().IsPlaying();
}

bool Invariants::IsFreeUnlessHeld() const {
    const Pacewright::Player& player = *cast.player;
    const bool isFree = player.IsRunning() && player.Object().Get<CharacterController>()->IsRunning() &&
                        player.Controls.ControlsEnabled && player.Movement.AllowMovement &&
                        player.Movement.AllowMouseMove;
    // These are the accepted reasons for the controls to be off. A new one must be added here, or
    // it is reported as a fault.
    return isFree || IsHeldByPanel() || cast.keypad->IsOpen() || player.isHidden || IsFrozenByChore(cast) ||
           std::ranges::any_of(cast.entrances, &NPCDoorController::IsAnswering) ||
           cast.tutorial->CurrentStep() == TutorialManager::TutorialStep::MoveCamera;
}

bool Invariants::DoesTimeRunUnlessHeld() {
    const GameManager& night = *cast.night;
    const Clock& clock = session.GetRuntime().GetClock();
    // Exchanged before the early return, so that the comparison is with the frame before even when
    // a hold has just ended.
    const bool hasClockFallen = std::exchange(lastProgress, night.NightProgress01()) != night.NightProgress01();
    if (IsHeldByPanel() || IsNightHeldByChore(cast)) {
        return true;
    }
    const bool shouldClockFall = night.IsNightRunning() && !DifficultySettings::IsGhost(night.CurrentDifficulty());
    // A frame with no delta cannot move the night's clock, so it passes. The time scale must be 1
    // in any case.
    return clock.TimeScale() == 1 && (hasClockFallen || !shouldClockFall || clock.Delta() == 0);
}

bool Invariants::IsInWorld(const Vec3& position) const {
    // The bottom of the pool lies below the ground that the bounds begin at.
    constexpr float deepest = 3;
    const Bounds& world = street->Places().world;
    // Put at the height of the bounds' centre, so that Contains judges x and z only.
    const Vec3 atGroundLevel{position.x, world.Centre().y, position.z};
    // There must be something below him. The ray starts half a metre up, so that feet slightly
    // sunk into the floor still find it.
    return IsFinite(position) && world.Contains(atGroundLevel) && position.y > -deepest &&
           session.Service<Physics>().Raycast(position + Axis::Up * 0.5f, Axis::Down).has_value();
}

bool Invariants::CanChoresBeDone() const {
    // NextErrand gives no thing while something is under way, so that has to be ruled out before a
    // missing thing can count as a fault. Only a thing that is an item must also lie inside the
    // world.
    return IsUnderWay(cast) || std::ranges::all_of(cast.board->SelectedTasks(), [&](const TaskDefinition& chore) {
               const GameObject* thing = NextErrand(cast, chore.TaskId).thing;
               const bool isLoose = thing && thing->Get<ItemObject>();
               return chore.IsTaskComplete() || (thing && (!isLoose || IsInWorld(thing->Position())));
           });
}

bool Invariants::IsStoreSound() {
    constexpr int framesBetweenReadings = 600;
    Runtime& runtime = session.GetRuntime();
    if (runtime.GetClock().Frame() % framesBetweenReadings != 0) {
        return true;
    }
    // Reading a store that is not whole sets it aside.
    const std::filesystem::path& folder = runtime.Settings().saveFolder;
    // A new Store reads the folder afresh. A missing value reads as the lowest int, so the first
    // reading passes; after a 5, a 4 or a missing value fails.
    const int onDisk = Store(folder).GetInt(StoreKey::SavedMaxNight, std::numeric_limits<int>::min());
    // The files are counted after the reading, because it is the reading that sets a damaged store
    // aside.
    return onDisk >= std::exchange(highestNight, onDisk) && CountStoresSetAside(folder) == storesSetAside;
}
