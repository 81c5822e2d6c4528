/*
 * Holds the table of difficulty levels and answers questions from it together with the store.
 * Names read from the store are parsed back to a level, and both reading and saving pass through
 * NormalIfLocked, so a locked level neither comes out nor goes in. What is locked follows from the
 * highest completed night.
 */
#include "game/night/difficulty.h"

#include "engine/scene/runtime.h"
#include "game/names.h"
#include "services/store.h"

#include <cctype>

namespace Hollenby {
namespace {

struct Level {
    std::string_view name;
    float anger = 1;
    float nightLength = 1;
    int unlockNight = 0;
};

// The rows stand in the order of the GameDifficulty values, since LevelOf indexes by the value and
// Parse casts a row's index back to one.
constexpr std::array<Level, 6> Levels{{
    {"Ghost", 0, 1},
    {"Easy", 0.7f, 10.0f / 13.0f},
    {"Normal", 1, 1},
    {"Hard", 1.5f, 1.3f},
    {"Madness", 2, 1.5f, DifficultySettings::MadnessUnlockNight},
    {"Impossible", 3, 2.2f, DifficultySettings::ImpossibleUnlockNight},
}};

Level LevelOf(GameDifficulty difficulty) {
    const auto index = static_cast<std::size_t>(difficulty);
    // A negative value becomes a huge index, so it too gets the default level: no name, and
    // multipliers of 1.
    return index < Levels.size() ? Levels[index] : Level{};
}

GameDifficulty Parse(std::string_view text) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Case is ignored: "hard" matches row 3 and gives Hard. Text that matches no row gives Normal.
    const auto* found = std::ranges::find_if(
        Levels, [&](const Level& level) { return std::ranges::equal(level.name, text, {}, lower, lower); });
    return found == Levels.end() ? GameDifficulty::Normal : static_cast<GameDifficulty>(found - Levels.begin());
}

GameDifficulty NormalIfLocked(GameDifficulty difficulty) {
    return DifficultySettings::IsUnlocked(difficulty) ? difficulty : GameDifficulty::Normal;
}

Store& TheStore() {
    return Runtime::Current().Get<Store>();
}

} // namespace

std::string_view NameOf(GameDifficulty difficulty) {
    return LevelOf(difficulty).name;
}

GameDifficulty DifficultySettings::Current() {
    return NormalIfLocked(Parse(TheStore().GetString(StoreKey::Difficulty)));
}

void DifficultySettings::Save(GameDifficulty difficulty) {
    TheStore().SetString(StoreKey::Difficulty, NameOf(NormalIfLocked(difficulty)));
    TheStore().Save();
}

void DifficultySettings::RecordCompletedNight(int nightNumber) {
    if (TheStore().GetInt(StoreKey::MaxCompletedNight) < nightNumber) {
        TheStore().SetInt(StoreKey::MaxCompletedNight, nightNumber);
    }
}

int DifficultySettings::GetMaxCompletedNight() {
    const int reached = std::max(TheStore().GetInt(StoreKey::SavedMaxNight, 1), 1);
    // With 5 nights recorded as completed and night 8 reached, the answer is max(5, 7) = 7. It is
    // never below 0, so levels with an unlock night of 0 are always open.
    return std::max(TheStore().GetInt(StoreKey::MaxCompletedNight), reached - 1);
}

bool DifficultySettings::IsUnlocked(GameDifficulty difficulty) {
    return GetMaxCompletedNight() >= LevelOf(difficulty).unlockNight;
}

float DifficultySettings::GetAngerMultiplier(GameDifficulty difficulty) {
    return LevelOf(difficulty).anger;
}

float DifficultySettings::GetNightDurationMultiplier(GameDifficulty difficulty) {
    return LevelOf(difficulty).nightLength;
}

} // namespace Hollenby
