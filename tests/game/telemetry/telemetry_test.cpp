/*
 * Tests the telemetry at both ends: which events, user properties and crash keys the fakes of
 * TelemetryTest receive, and what the local providers write to analytics.jsonl. The static
 * functions of FirebaseTelemetry are called as the game would call them, and the resulting lines
 * are compared whole, so the order, the names and the types of parameters all count. The
 * LocalReports tests do without the fakes and read the file back from the save folder. Between the
 * two stand short checks of the device tiers and of the limits on text.
 */
#include "engine/core/files.h"
#include "engine/core/job.h"
#include "game/names.h"
#include "game/telemetry/outside_services.h"
#include "game/telemetry/parameters.h"
#include "services/device_facts.h"
#include "services/local_providers.h"
#include "services/local_reports.h"
#include "services/store.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <thread>

namespace Hollenby {
namespace {

using namespace testing;
using T = FirebaseTelemetry;
using Telemetry = TelemetryTest;

// Each load of this scene tries to add another telemetry component, beside the one that survived
// from before.
struct SceneWithTelemetry final : SceneBlueprint {
    void Build(Runtime& runtime) const override { runtime.GetScene().Create("Telemetry").Add<FirebaseTelemetry>(); }
};

TEST_F(Telemetry, TheLatestEventsWaitForASlowServiceAndKeepTheirOwnMoment) {
    // Waiting and sending must not depend on scaled time, which stands still here.
    clock.SetTimeScale(0);
    for (int night = 1; night <= 97; ++night) {
        wallClock.seconds = night;
        T::LogDeathTryAgain(night);
        Step();
    }
    EXPECT_THAT(analytics.events, IsEmpty());

    BecomeReady();

    // 97 events were logged and one more announces the start, yet 97 arrive: 96 had room to wait,
    // so the oldest, night 1, was dropped.
    ASSERT_EQ(analytics.events.size(), 97);
    EXPECT_THAT(analytics.events[0],
                MatchesRegex("firebase_ready unity_version='.+' app_version='.+' device_tier='.+'"));
    EXPECT_EQ(analytics.events[1], "death_try_again night=2 difficulty='unknown'");
    // The time is that of the call, 2 s, although the event was sent when the clock stood at 97.
    EXPECT_THAT(analytics.contexts[1], MatchesRegex(" session_id='[0-9a-f]{32}' scene_name='none' app_time_s=2.00"));
    EXPECT_THAT(analytics.events.back(), HasSubstr("night=97"));
}

TEST_F(Telemetry, AFailedStartIsOneErrorAndThenSilence) {
    const std::vector<std::pair<std::string, std::function<void(FakeAnalytics&)>>> failures{
        {"dependencies unavailable: Updating", [](auto& fake) { fake.check.set_value("Updating"); }},
        {"dependency check failed: no network",
         [](auto& fake) { fake.check.set_exception(std::make_exception_ptr(std::runtime_error("no network"))); }},
        {"dependency check failed: ", [](auto& fake) { fake.check = {}; }},
        {"initialization failed: offline", [](auto& fake) {
             fake.throws = true;
             fake.check.set_value("Available");
         }}};

    for (const auto& [error, fail] : failures) {
        // Count looks for a part of the message, and the shorter text above also fits the failure
        // before it, so only the difference counts.
        const int before = log.Count(LogLevel::Error, error);
        Runtime game({.saveFolder = saveFolder.Path()});
        auto& fake = game.Provide<Analytics, FakeAnalytics>();
        game.GetScene().Create("Telemetry").Add<FirebaseTelemetry>();
        T::LogDeathTryAgain(1);
        fail(fake);
        game.Step(frameLength);
        // With the fake working again, the silence that follows is the telemetry's own doing.
        fake.throws = false;
        T::LogDeathTryAgain(2);

        EXPECT_EQ(log.Count(LogLevel::Error, error), before + 1) << error;
        EXPECT_FALSE(T::IsReady());
        EXPECT_THAT(fake.events, IsEmpty());
    }
}

TEST_F(Telemetry, AServiceThatThrowsNeverReachesTheGame) {
    BecomeReady();
    analytics.throws = true;

    T::LogDifficultySelected(GameDifficulty::Hard, 0);

    // The property and the event fail apart: the first failure does not keep the second from being
    // tried.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to set user property 'difficulty': offline"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to log event 'difficulty_selected': offline"), 1);
}

TEST_F(Telemetry, TellsTheStoryOfANight) {
    BecomeReady();
    Sent();
    runtime.Get<Store>().SetInt(StoreKey::MaxCompletedNight, 9);

    T::LogMenuOpened(5, 10, 2);
    T::LogNightSelected(5, 10);
    T::LogDifficultySelected(GameDifficulty::Hard, 9);
    T::LogMenuPlay(5, 10, 3, false, "Gameplay");
    // The night starts at 100 s and the clock moves on to 150 s, so 50 of 200 s have passed and
    // the progress is 0.25.
    wallClock.seconds = 100;
    T::LogNightStarted(5, GameDifficulty::Hard, true, 200, true);
    // Comes before the tasks are assigned, hence a task_count of 0. The ids given afterwards are
    // remembered and appear in later events that are not passed them.
    T::LogNightReady(5, 4.5f);
    T::LogTasksAssigned(5, GameDifficulty::Hard, 3, "tv,mail,pool", "TV,Mail,Pool");
    wallClock.seconds = 150;
    T::LogTaskCompleted(5, "tv", "TV", 1, 3);
    T::LogTaskSelected(5, "pool", "Pool");
    T::LogPlayerDeath(5, GameDifficulty::Hard, 0.12345f, "", 1, 3);
    T::LogDeathReviveOffer(5);
    T::LogDeathReviveReward(5);
    // The death above did not close the night, so going to the background still reports it as
    // interrupted.
    runtime.SetIsPaused(true);
    runtime.SetIsPaused(false);
    T::LogNightCompleted(5, GameDifficulty::Hard, "timer_elapsed", 2, 3);
    T::LogAttStatus("denied", false);
    // The night has been completed by now, so quitting adds app_quit without another interruption.
    runtime.Quit();

    const std::string night = " night=5 difficulty='Hard'";
    const std::string ids = " tasks_total=3 task_ids='tv,mail,pool'";
    EXPECT_THAT(Sent(),
                ElementsAreArray<std::string>({
                    "menu_opened selected_night=5 max_reached_night=10 play_count=2",
                    "night_selected night=5 max_reached_night=10",
                    "difficulty_selected difficulty='Hard' max_completed_night=9",
                    "menu_play selected_night=5 max_reached_night=10 play_count=3 first_play=0 target_scene='Gameplay'",
                    "night_start" + night + " evil_night=1 duration_s=200.00 tasks_enabled=1",
                    "night_ready" + night + " setup_s=4.50 task_count=0",
                    "tasks_assigned" + night + " task_count=3 task_ids='tv,mail,pool' task_names='TV,Mail,Pool'",
                    "task_completed" + night +
                        " task_id='tv' task_name='TV' tasks_completed=1 tasks_total=3 night_progress=0.25",
                    "task_selected" + night + " task_id='pool' task_name='Pool' tasks_completed=1 tasks_total=3",
                    "player_death" + night + " night_progress=0.12 killer='none' tasks_completed=1" + ids,
                    "death_revive_offer" + night,
                    "death_revive_reward" + night,
                    "app_backgrounded",
                    "night_interrupted" + night +
                        " reason='app_backgrounded' night_length_s=50.00 night_progress=0.25 tasks_completed=1" + ids,
                    "app_resumed",
                    "night_complete" + night +
                        " completion_reason='timer_elapsed' night_length_s=50.00 configured_duration_s=200.00"
                        " tasks_completed=2" +
                        ids,
                    "att_status status='denied' tracking_authorized=0",
                    "app_quit session_length_s=150.00",
                }));
    // The property names the night after the completed one, 5 + 1, while the crash key keeps the
    // night just played. The highest night stays 9, because 5 does not exceed it. The death's
    // 0.12345 is kept with three decimals.
    EXPECT_THAT(analytics.properties, IsSupersetOf({Pair("current_night", "6"), Pair("highest_night_completed", "9")}));
    EXPECT_THAT(crashReports.keys, IsSupersetOf({Pair("current_night", "5"), Pair("last_death_progress", "0.123"),
                                                 Pair("last_event", "app_quit"), Pair("task_completed", "1")}));
}

TEST_F(Telemetry, EveryBreakInAnOpenNightIsReported) {
    BecomeReady();
    // A negative night is reported as 0, and a negative duration must give a progress of 0.00.
    T::LogNightStarted(-2, GameDifficulty::Easy, false, -1, true);

    runtime.SetIsPaused(true);
    runtime.SetIsPaused(false);
    runtime.SetIsPaused(true);
    runtime.Quit();

    // Two pauses and the quit make three: an interruption leaves the night open, so the next break
    // is reported again.
    EXPECT_THAT(analytics.events, Contains(StartsWith("night_interrupted night=0")).Times(3));
    EXPECT_THAT(analytics.events, Contains(HasSubstr("reason='app_quit' night_length_s=0.00 night_progress=0.00")));
}

TEST_F(Telemetry, TheFirstComponentAndItsSessionOutliveTheScenes) {
    BecomeReady();
    const std::string userId = T::EnsureUserId();
    const std::string session = crashReports.keys["session_id"];
    runtime.GetLoader().Register("Menu", [] { return std::make_shared<SceneWithTelemetry>(); });
    runtime.GetLoader().Load("Menu");
    Step(2);

    // The component of the new scene must give way to the first one, which is still the same
    // object.
    EXPECT_THAT(scene.FindAll<FirebaseTelemetry>(), ElementsAre(&telemetry));
    // The first line is the firebase_ready of the only start; a second component at work would
    // have added its own.
    EXPECT_THAT(Sent(), ElementsAre(_, "scene_loaded scene_name='Menu' load_mode='Single'"));
    EXPECT_THAT(analytics.contexts.back(), HasSubstr(session));
    // Eight digits without a leading zero, so the number can be stored as an integer and read back
    // unchanged.
    EXPECT_THAT(userId, MatchesRegex("[1-9][0-9]{7}"));
    // A new store on the same folder shows that the id is already on the disk.
    EXPECT_EQ(std::to_string(Store(saveFolder.Path()).GetInt(StoreKey::UserID)), userId);
}

TEST_F(Telemetry, ExceptionsAreForwardedAndPlainErrorsOnlyOnRequest) {
    BecomeReady();
    Log::Error("first");
    Log::Write(LogLevel::Exception, "thrown", "at Here");
    telemetry.forwardEngineErrorsAsNonFatal = true;
    Log::Error("second");
    // Collect waits for the job, so its error is in before the next line runs.
    Job<void>([] { Log::Error("built in the background"); }).Collect();
    // The job is destroyed at the end of this statement without being collected, so its exception
    // is left to be reported as unobserved.
    std::ignore = std::make_unique<Job<void>>([] { throw std::runtime_error("lost"); });
    telemetry.crashlyticsCollectionEnabled = false;
    Log::Error("third");

    // "first" came before forwarding was switched on and "third" after collection was switched
    // off, so neither is here. The exception is forwarded without the switch.
    EXPECT_THAT(crashReports.reports,
                ElementsAre("Unity Exception: thrown / thrown\nat Here", "Unity Error: second / second\n",
                            "Unity Error: built in the background / built in the background\n",
                            "Unobserved task exception. / lost"));
    // Four errors and one thrown entry make 5. The lost exception is reported but does not go to
    // the log.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Exception), 5);
}

TEST_F(Telemetry, ADeviceIsInTheTierThatBothItsMemoriesReach) {
    auto& device = runtime.Get<DeviceFacts>();
    // The weaker memory decides: 8000 MB of system memory is still low with 999 MB of graphics
    // memory. 3000 and 1000 are just enough for the middle, and 2000 rather than 1999 lifts 6000
    // to high.
    const std::vector<std::tuple<int, int, std::string_view>> devices{
        {2999, 4000, "low"}, {8000, 999, "low"}, {3000, 1000, "mid"}, {6000, 1999, "mid"}, {6000, 2000, "high"}};
    for (const auto& [system, graphics, tier] : devices) {
        device.systemMemoryMb = system;
        device.graphicsMemoryMb = graphics;
        EXPECT_EQ(T::GetDeviceTier(), tier);
    }
}

TEST(Limits, CountCharactersAndNeverCutOneInTwo) {
    EXPECT_EQ(LimitString(""), "none");
    // Only text that is empty from the start becomes "none"; blanks are trimmed away to nothing.
    EXPECT_EQ(LimitString(" \t "), "");
    // Trimmed before it is counted, so the 3 characters are letters, which take 6 bytes.
    EXPECT_EQ(LimitString("  ночь 5 ", 3), "ноч");
    // Neither byte forms a character here: 0xFF does not occur in UTF-8, and 0xD0 lacks its second
    // byte. Each gets a replacement mark of its own.
    EXPECT_EQ(LimitString("a\xff\xd0"), "a\uFFFD\uFFFD");
    EXPECT_EQ(LimitEventName(""), "unknown_event");
    EXPECT_EQ(LimitEventName(std::string(45, 'e')).size(), 40);
}

class LocalReports : public SceneTest {
protected:
    // The providers go in first, because the telemetry looks for them as soon as it is spawned.
    void Start() {
        UseLocalProviders(runtime);
        Spawn<FirebaseTelemetry>();
    }

    nlohmann::json LastLine() const {
        nlohmann::json last;
        std::istringstream lines(ReadFile(path).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            // Parses all lines and not just the last, so a broken line anywhere throws and fails
            // the test. With no file the result is null.
            last = nlohmann::json::parse(line);
        }
        return last;
    }

    std::filesystem::path path = saveFolder.Path() / "analytics.jsonl";
};

TEST_F(LocalReports, EveryLineIsValidAndOnTheDiskAtOnce) {
    Start();
    // NaN has no form in JSON and becomes null, while the bad byte is replaced and the line break
    // escaped. The file is read without a step in between, so the line must have been written
    // during the call.
    T::TrackEvent("odd", {DoubleParam("x", NAN), {"x", "\xff\n"}, IntParam("x", 3)});

    const nlohmann::json line = LastLine();
    EXPECT_EQ(line["event"], "odd");
    // The event's own parameters start at index 3, after the three of the context. They are pairs
    // in a list, so three of the same name can stand side by side.
    EXPECT_EQ(line["params"][3].dump() + line["params"][4].dump() + line["params"][5].dump(),
              "[\"x\",null][\"x\",\"\uFFFD\\n\"][\"x\",3]");
}

TEST_F(LocalReports, ALineThatWasCutShortIsSetAsideAndTheNextStartsALineOfItsOwn) {
    // The second text is valid JSON but lacks its line break, and that alone marks a line as cut
    // short.
    for (const std::string torn : {R"({"event": "night_st)", R"({"a": 1})"}) {
        for (const std::string before : {"", "{\"kept\": 1}\n"}) {
            ASSERT_FALSE(ReplaceFile(path, before + torn));
            // Removed because the case before may have left one, and the comparison below is with
            // the whole file.
            std::filesystem::remove(saveFolder.Path() / "analytics_torn.jsonl");
            ReportFile file(runtime);
            file.Append(R"({"next": 2})");

            EXPECT_EQ(ReadFile(path), before + "{\"next\": 2}\n");
            EXPECT_EQ(ReadFile(saveFolder.Path() / "analytics_torn.jsonl"), torn + "\n");
        }
    }
}

TEST_F(LocalReports, AFullFileIsMovedAsideAndAMissingFolderCostsNothing) {
    // Exactly FullSize bytes, line break included, so the file counts as full and its last line as
    // complete.
    ASSERT_FALSE(ReplaceFile(path, std::string(ReportFile::FullSize - 1, '?') + '\n'));
    Start();
    EXPECT_EQ(LastLine()["event"], "firebase_ready");
    EXPECT_EQ(std::filesystem::file_size(saveFolder.Path() / "analytics_old.jsonl"), ReportFile::FullSize);

    // The store's backup of the new user id may still be writing into it, and then the folder is not empty yet.
    std::error_code busy;
    // The comma yields the error code, so the loop repeats while the removal fails, for about a
    // second at most.
    for (int attempt = 0; attempt < 100 && (std::filesystem::remove_all(saveFolder.Path(), busy), busy); ++attempt) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_FALSE(std::filesystem::exists(saveFolder.Path()));
    // The folder is gone, so this line cannot be written. The loss must pass without a warning.
    T::LogDeathTryAgain(1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

} // namespace
} // namespace Hollenby
