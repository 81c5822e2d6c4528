/*
 * Checks what the crash logger writes to crash_log.txt, from plain errors up to signals that kill
 * the process. Errors go in through Log, some of them from a job on another thread, and Read
 * fetches the file from the save folder for comparison. The stopped clock gives each entry the
 * time 23:05:07, so whole entries can be compared as text. Real crashes happen in a child process,
 * and the parent reads the files it leaves behind.
 */
#include "engine/core/files.h"
#include "engine/core/job.h"
#include "engine/ui/text.h"
#include "game/telemetry/crash_logger.h"
#include "game/telemetry/outside_services.h"
#include "services/local_providers.h"

#include <csignal>
#include <thread>

namespace Hollenby {
namespace {

using namespace testing;

class CrashLog : public SceneTest {
protected:
    std::string Read(std::string_view name = "crash_log.txt") const {
        // A missing file reads as empty text, so a test cannot tell the two apart here.
        return ReadFile(saveFolder.Path() / name).value_or("");
    }

    StoppedClock& wallClock = runtime.Provide<WallClock, StoppedClock>();
};

TEST_F(CrashLog, RecordsErrorsAndMarkersOnce) {
    EXPECT_EQ(CrashLogger::GetRecentLog(10), "No log file found");
    auto& logger = Spawn<CrashLogger>();
    // A second logger must stay silent, or the header and the entries below would appear twice.
    Spawn<CrashLogger>();
    Log::Warning("harmless");
    Log::Error("plain");
    Log::Write(LogLevel::Exception, "thrown", "at Here");
    runtime.SetIsPaused(true);
    runtime.SetIsPaused(false);
    CrashLogger::LogEvent("ночь");
    // The limit counts characters, not bytes: two letters and two line breaks are 4 characters but
    // 6 bytes.
    EXPECT_EQ(CrashLogger::GetRecentLog(4), "...чь\n\n");
    runtime.Quit();
    logger.Object().Destroy();
    Step();

    EXPECT_THAT(Read(), ContainsRegex("^=== CRASH LOGGER INITIALIZED ===\nTime: [^\n]+\nDevice: [^\n]*\nOS: [^\n]+\n"
                                      "Unity: [^\n]+\nApp: com.hollenby.porchlight v[0-9.]+\nLog Path: "));
    // The warning and the end of the pause leave no entry. The total of 2 is made up of the error
    // and the exception.
    EXPECT_THAT(Read(), EndsWith("crash_log.txt\n================================\n\n"
                                 "\n[23:05:07] [Error]\nplain\n---\n"
                                 "\n[23:05:07] [Exception]\nthrown\nStack Trace:\nat Here\n---\n"
                                 "\n[23:05:07] [APP PAUSED]\n\n"
                                 "\n[23:05:07] [EVENT] ночь\n\n"
                                 "\n[23:05:07] [APP QUIT] Total errors: 2\n\n"
                                 "\n[23:05:07] [APP CLOSED] Total errors: 2\n\n"));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Exception), 2);
}

TEST_F(CrashLog, RecordsOnceTheErrorsOfWorkOnOtherThreadsWhetherItHasEndedOrNot) {
    Spawn<CrashLogger>();
    // Both promises are declared before the job whose thread uses them, so they outlive it. The
    // first tells that an error is written, the second holds the job open while the test looks at
    // the file.
    std::promise<void> written;
    std::promise<void> mayEnd;
    Job<void> building([&] {
        Log::Error("a mesh is broken");
        written.set_value();
        mayEnd.get_future().wait();
        Log::Error("a sound is broken");
    });
    written.get_future().wait();
    Step();
    EXPECT_THAT(Read(), HasSubstr("[Error]\na mesh is broken\n---\n"));

    mayEnd.set_value();
    building.Collect();
    Step();
    EXPECT_THAT(Read(), HasSubstr("[Error]\na sound is broken\n---\n"));
    EXPECT_EQ(log.Count(LogLevel::Error, "is broken"), 2);
    // The first and the last find agree, so the error was not written again when the job was
    // collected.
    EXPECT_EQ(Read().find("mesh"), Read().rfind("mesh"));
}

TEST_F(CrashLog, TellsWhyTheLogCannotBeRead) {
    Spawn<CrashLogger>();
    // A folder in place of the file makes the read fail although the path exists, which is a
    // different case from a missing log.
    std::filesystem::remove(saveFolder.Path() / "crash_log.txt");
    std::filesystem::create_directory(saveFolder.Path() / "crash_log.txt");

    EXPECT_EQ(CrashLogger::GetRecentLog(10),
              "Error reading log: " + std::make_error_code(std::errc::is_a_directory).message());
}

TEST_F(CrashLog, OnlyALogOverTheLimitIsMovedAside) {
    ASSERT_FALSE(ReplaceFile(saveFolder.Path() / "crash_log_old.txt", "older"));
    // The order matters: at 512000 bytes the log stays and the old file keeps the 5 bytes of
    // "older"; one byte more moves it over that old file.
    for (const std::size_t size : {512000, 512001}) {
        ASSERT_FALSE(ReplaceFile(saveFolder.Path() / "crash_log.txt", std::string(size, 'x')));
        // A runtime of its own for each size, since the size is checked when a logger starts.
        Runtime game({.saveFolder = saveFolder.Path()});
        game.GetScene().Create("Crash log").Add<CrashLogger>();

        EXPECT_EQ(Read("crash_log_old.txt").size(), size == 512000 ? 5 : size);
        EXPECT_EQ(Read().starts_with('x'), size == 512000);
    }
}

TEST_F(CrashLog, TheBoxShowsTheCountAndTheStartOfTheLastError) {
    auto& logger = Spawn<CrashLogger>();
    logger.debugText = Spawn<Text>();
    logger.debugBox = logger.debugText->Object();
    Step();
    EXPECT_FALSE(logger.debugBox->IsActive());

    logger.showDebugUI = true;
    Log::Error("{}", std::string(150, 'e'));
    Step();

    EXPECT_TRUE(logger.debugBox->IsActive());
    // Of the 150 letters the first 100 are shown, followed by three dots.
    EXPECT_EQ(logger.debugText->GetText(), "Errors: 1\nLast: " + std::string(100, 'e') + "...");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// The attribute keeps the function whole and apart from its caller, so that its name can be found
// in the stack trace. If the signal did not kill the process, the exit with 0 would fail the test.
[[gnu::noipa]] void FallOver(int signal) {
    std::raise(signal);
    std::exit(0);
}

[[gnu::noipa]] void ThrowFromAfar() {
    throw std::out_of_range("too far");
}

[[gnu::noipa]] void ThrowANumber() {
    throw 7;
}

TEST_F(CrashLog, ARealCrashOnAnyThreadLeavesItsEntryAndItsReport) {
    struct Crash {
        std::function<void()> cause;
        std::string entry;
        std::string culprit;
        // An exception that leaves a thread uncaught ends in std::terminate, which aborts, so
        // SIGABRT is what the exceptions need.
        int signal = SIGABRT;
    };
    const std::vector<Crash> crashes{
        {[] { FallOver(SIGILL); }, "Message: Illegal instruction\nType: SIGILL\nStack Trace:\n", "FallOver", SIGILL},
        {ThrowFromAfar, "Message: too far\nType: std::out_of_range\nStack Trace:\n", "ThrowFromAfar"},
        {ThrowANumber, "Unknown exception: int\n", "ThrowANumber"}};
    UseLocalProviders(runtime);
    Spawn<CrashLogger>();
    Spawn<FirebaseTelemetry>();
    // A fork copies only this thread: were the store's backup of the new user id still at work, the crash could wait
    // for a lock that nobody in the copy holds any more.
    for (int wait = 0; wait < 500 && Read("prefs_last_good.json") != Read("prefs.json"); ++wait) {
        std::this_thread::sleep_for(10ms);
    }
    // Equal files show that the backup is written, not that its thread is done, hence a little
    // more time.
    std::this_thread::sleep_for(50ms);

    for (const Crash& crash : crashes) {
        // Removed so that the file holds this crash alone. The child inherits a logger that has
        // already started and writes no new header.
        std::filesystem::remove(saveFolder.Path() / "crash_log.txt");
        EXPECT_EXIT(std::thread(crash.cause).join(), KilledBySignal(crash.signal), "");

        const std::string entry = Read();
        EXPECT_THAT(entry, StartsWith("\n[23:05:07] [UNHANDLED EXCEPTION]\n" + crash.entry));
        EXPECT_THAT(entry, AllOf(HasSubstr(crash.culprit), EndsWith("\nIsTerminating: True\n---\n")));
        // An uncaught exception also raises SIGABRT on its way out, yet the crash must be entered
        // only once.
        EXPECT_EQ(entry.find("UNHANDLED"), entry.rfind("UNHANDLED"));
        EXPECT_THAT(Read("analytics.jsonl"), AllOf(HasSubstr(crash.culprit), HasSubstr("IsTerminating=True")));
    }
}

} // namespace
} // namespace Hollenby
