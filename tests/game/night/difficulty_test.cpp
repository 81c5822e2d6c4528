/*
 * Sets difficulty and progress values in the store and checks which level DifficultySettings makes
 * of them, both when reading and when saving.
 */
#include "game/night/difficulty.h"
#include "services/store.h"
#include "support/scene_test.h"

#include <climits>

namespace Hollenby {
namespace {

using enum GameDifficulty;
using Difficulty = SceneTest;

TEST_F(Difficulty, ALevelThatIsUnknownOrLockedReadsAsNormal) {
    struct Case {
        const char* stored;
        int completed;
        int reached;
        GameDifficulty expected;
    };
    auto& store = runtime.Get<Store>();
    // Madness opens at 50 completed nights or on reaching night 51: 49 and 50 stay Normal, 49 and
    // 51 unlock it. Impossible opens at 100 completed. INT_MIN would overflow if one were
    // subtracted from it.
    for (const Case& each : {Case{"hARD", 0, 1, Hard},
                             {"Harder", 0, 1, Normal},
                             {"", 0, 1, Normal},
                             {"Ghost", -5, INT_MIN, Ghost},
                             {"Madness", 49, 50, Normal},
                             {"Madness", 49, 51, Madness},
                             {"Impossible", 99, 3, Normal},
                             {"Impossible", 100, 3, Impossible}}) {
        store.SetString("Difficulty", each.stored);
        store.SetInt("MaxCompletedNight", each.completed);
        store.SetInt("SavedMaxNight", each.reached);
        EXPECT_EQ(DifficultySettings::Current(), each.expected) << each.stored << ' ' << each.reached;
    }
}

TEST_F(Difficulty, ALockedLevelIsSavedAsNormalAndTheRecordNeverFalls) {
    DifficultySettings::RecordCompletedNight(50);
    // Were the record to fall to 7, Madness would be locked again in the last check.
    DifficultySettings::RecordCompletedNight(7);

    DifficultySettings::Save(Impossible);
    // A second Store on the same folder reads what really reached the disk.
    EXPECT_EQ(Store(saveFolder.Path()).GetString("Difficulty"), "Normal");
    DifficultySettings::Save(Madness);
    EXPECT_EQ(Store(saveFolder.Path()).GetString("Difficulty"), "Madness");
}

} // namespace
} // namespace Hollenby
