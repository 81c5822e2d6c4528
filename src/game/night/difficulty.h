#pragma once

#include <string_view>

namespace Hollenby {

enum class GameDifficulty : int { Ghost, Easy, Normal, Hard, Madness, Impossible };

/// As the store and telemetry spell it; empty for a value that is no level.
std::string_view NameOf(GameDifficulty difficulty);

/// Every rule that depends on the difficulty. It keeps nothing: the store is where the menu and the night agree.
class DifficultySettings {
public:
    static constexpr int MadnessUnlockNight = 50;
    static constexpr int ImpossibleUnlockNight = 100;

    /// The stored level; `Normal` when that is missing, unreadable or still locked.
    static GameDifficulty Current();
    /// A level that is still locked is stored as `Normal`.
    static void Save(GameDifficulty difficulty);

    /// Leaves the saving of the store to the caller.
    static void RecordCompletedNight(int nightNumber);
    /// Having reached a night counts as having completed the one before.
    static int GetMaxCompletedNight();
    static bool IsUnlocked(GameDifficulty difficulty);

    static float GetAngerMultiplier(GameDifficulty difficulty);
    static float GetNightDurationMultiplier(GameDifficulty difficulty);
    static bool IsGhost(GameDifficulty difficulty) { return difficulty == GameDifficulty::Ghost; }
};

} // namespace Hollenby
