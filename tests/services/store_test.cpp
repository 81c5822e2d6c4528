/*
 * Tests the store against real files: what survives a save, what reads as a default, and what
 * happens when the file is damaged, cannot be written or is being saved at the moment the process
 * dies. Tests mostly open a second `Store` on the same folder, so that they see what reached the
 * disk and not what the first one holds in memory.
 */
#include "engine/core/files.h"
#include "services/store.h"
#include "support/scene_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;

class StoreOnDisk : public testing::Test {
protected:
    void Write(std::string_view text) const { ASSERT_FALSE(ReplaceFile(file, text)); }

    void SaveNight(int night) const {
        Store store(folder.Path());
        store.SetInt("Night", night);
        store.Save();
    }

    LogRecorder log;
    TemporaryFolder folder;
    fs::path file = folder.Path() / "prefs.json";
};

TEST_F(StoreOnDisk, RemembersWhatWasSavedAndKeysThatItDoesNotKnow) {
    Write(R"({"FromTheFuture": [1, 2]})");
    {
        Store store(folder.Path());
        store.SetFloat("Slider", 0.1f);
        store.SetString("Level", "Hard");
        store.Save();
        // Set after the last save, so it must be gone with this store: destroying one does not
        // save it.
        store.SetInt("Unsaved", 1);
    }

    const Store store(folder.Path());
    EXPECT_EQ(store.GetFloat("Slider"), 0.1f);
    EXPECT_EQ(store.GetString("Level"), "Hard");
    EXPECT_TRUE(store.HasKey("FromTheFuture"));
    EXPECT_FALSE(store.HasKey("Unsaved"));
}

TEST_F(StoreOnDisk, AValueThatDoesNotFitReadsAsTheDefault) {
    // "huge" is one more than the largest `int` and "top" is exactly that; 1e300 is beyond a
    // `float` as well.
    Write(R"({"text": "3", "half": 2.5, "huge": 2147483648, "vast": 1e300, "flag": true, "top": 2147483647})");
    const Store store(folder.Path());

    for (const char* key : {"text", "half", "huge", "vast", "flag", "absent"}) {
        EXPECT_EQ(store.GetInt(key, 7), 7) << key;
    }
    EXPECT_EQ(store.GetInt("top"), 2147483647);
    EXPECT_EQ(store.GetFloat("vast", 7), 7);
    EXPECT_EQ(store.GetString("half", "none"), "none");
}

TEST_F(StoreOnDisk, ASaveThatChangesNothingWritesNothing) {
    // The odd spacing would not outlive a rewrite, so equal bytes show that the file was left
    // alone.
    constexpr std::string_view byHand = R"({ "Night":3 })";
    Write(byHand);
    SaveNight(3);
    EXPECT_EQ(ReadFile(file), byHand);
}

TEST_F(StoreOnDisk, EveryDamagedFileIsSetAsideAndTheLastGoodSaveIsUsed) {
    SaveNight(12);
    // Well-formed but 100,000 levels deep, which could exhaust the stack of a parser that recurses
    // for each bracket.
    const std::string nested = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::vector<std::string> damaged{"", R"({"Night": 9)", "\xff\xfe\x01", "[1]", nested};

    for (std::size_t i = 0; i < damaged.size(); ++i) {
        Write(damaged[i]);
        EXPECT_EQ(Store(folder.Path()).GetInt("Night"), 12) << i;
        EXPECT_EQ(ReadFile(folder.Path() / fmt::format("prefs_damaged_{}.json", i + 1)), damaged[i]);
    }
    // Opening once more finds nothing damaged, so the count below stays at one warning per file.
    EXPECT_EQ(Store(folder.Path()).GetInt("Night"), 12);
    EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), std::ssize(damaged));
}

TEST_F(StoreOnDisk, ADiskThatRefusesGetsOneWarningAndTheGameGoesOn) {
    Store store(folder.Path() / "not there");
    for (int night = 1; night <= 3; ++night) {
        store.SetInt("Night", night);
        store.Save();
    }
    EXPECT_EQ(store.GetInt("Night"), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// Runs in the forked child until it is killed. A night is reported only after its `Save` has
// returned, and the ballast letter follows from the night (27 gives 'b'), so a mixture of two
// saves would show.
[[noreturn]] void SaveForEver(const fs::path& folder, int progress) {
    Store store(folder);
    for (int night = store.GetInt("Night") + 1;; ++night) {
        store.SetInt("Night", night);
        store.SetString("Ballast", std::string(20'000, static_cast<char>('a' + night % 26)));
        store.Save();
        if (write(progress, &night, sizeof night) < 0) {
            _exit(1);
        }
    }
}

TEST_F(StoreOnDisk, AProcessKilledWhileSavingLeavesTheOldOrTheNewStoreWhole) {
    Random dice(1);
    for (int round = 0; round < 40; ++round) {
        std::array<int, 2> progress{};
        ASSERT_EQ(pipe(progress.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            SaveForEver(folder.Path(), progress[1]);
        }
        // While the parent held this end open, the draining loop below would never reach the end
        // of the pipe.
        close(progress[1]);

        int saved = 0;
        // Waits for the first finished save, so that there is a store to read however early the
        // kill comes.
        ASSERT_GT(read(progress[0], &saved, sizeof saved), 0);
        // Lets the child get to another place in its save each time.
        for (int spin = dice.Range(0, 2000); spin > 0; --spin) {
            kill(child, 0);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Leaves the last reported night in `saved`.
        while (read(progress[0], &saved, sizeof saved) > 0) {
        }
        close(progress[0]);

        const Store store(folder.Path());
        const int night = store.GetInt("Night");
        // If 57 was reported last, the store may hold 58: the kill can fall between the end of a
        // save and its report.
        ASSERT_THAT(night, testing::AnyOf(saved, saved + 1));
        ASSERT_EQ(store.GetString("Ballast"), std::string(20'000, static_cast<char>('a' + night % 26)));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

} // namespace
