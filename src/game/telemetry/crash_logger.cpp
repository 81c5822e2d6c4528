/*
 * Appends errors, unhandled exceptions and app lifecycle marks to a log file on disk, and can show
 * the error count on screen. The logger component hooks into the engine's log and sets everything
 * up, while a Record service holds the path, the count and the crash watch. Engine errors come in
 * through HandleLog and crashes through the Record's own watch; both are first counted and then
 * written. The static functions go straight to the Record, so they need no component, but nothing
 * is written until Initialize has set the path.
 */
#include "game/telemetry/crash_logger.h"

#include "engine/core/files.h"
#include "engine/ui/text.h"
#include "services/build_settings.h"
#include "services/characters.h"
#include "services/device_facts.h"
#include "services/failures.h"
#include "services/wall_clock.h"

#include <fmt/chrono.h>

#include <atomic>
#include <mutex>

namespace Hollenby {
namespace {

constexpr std::uintmax_t BytesPerKB = 1024;
constexpr std::size_t ShownErrorLength = 100;

} // namespace

/// The file and the count. They outlast the logger, so that a crash on the way out is still recorded, and any thread
/// may write to them.
class CrashLogger::Record {
public:
    /// Empty until the logger has been created.
    std::filesystem::path logPath;
    // Set as the last step of Initialize, so a set-up that throws halfway does not count as done.
    bool isInitialized = false;

    explicit Record(Runtime& runtime) : clock(runtime.Get<WallClock>()) {}

    // The result is dropped on purpose: an error logged from here would come back through
    // HandleLog and cause another write.
    void Write(std::string_view message) const {
        if (!logPath.empty()) {
            std::ignore = AppendToFile(logPath, fmt::format("{}\n", message));
        }
    }

    // The leading line break sets entries apart. LogEvent("door") at 14:05:09 gives an empty line,
    // then "[14:05:09] [EVENT] door", then another empty line, since Write adds a break to the one
    // already in the text.
    void WriteEntry(std::string_view kind, std::string_view rest) const {
        Write(fmt::format("\n[{:%H:%M:%S}] [{}]{}", clock.LocalTime(), kind, rest));
    }

    // The message and the count change under one lock, so that Summary never pairs a new count
    // with an older message.
    void CountError(std::string_view message) {
        const std::scoped_lock lock(mutex);
        lastError = message;
        ++errorCount;
    }

    // The count is atomic, so OnLateUpdate can poll it each frame without taking the lock.
    int ErrorCount() const { return errorCount; }

    // Takes the lock again on the thread that may already hold it. With 2 errors, the last being
    // "Disk full", the text is "Errors: 2" and below it "Last: Disk full...". The dots are added
    // to short messages too.
    std::string Summary() const {
        const std::scoped_lock lock(mutex);
        const std::string count = fmt::format("Errors: {}", ErrorCount());
        return lastError.empty() ? count
                                 : fmt::format("{}\nLast: {}...", count, FirstCharacters(lastError, ShownErrorLength));
    }

    // The watch is bound to this Record and not to the logger, so it goes on after OnDestroy has
    // removed the log listener.
    void WatchForCrashes() { watch.emplace(std::bind_front(&Record::HandleUnhandledException, this)); }

private:
    void HandleUnhandledException(const Failure& failure) {
        CountError(failure.isException ? failure.message : "Unknown unhandled exception");
        const std::string what = failure.isException
                                     ? fmt::format("Message: {}\nType: {}", failure.message, failure.type)
                                     : fmt::format("Unknown exception: {}", failure.message);
        WriteEntry("UNHANDLED EXCEPTION", fmt::format("\n{}\nStack Trace:\n{}\nIsTerminating: {}\n---", what,
                                                      failure.stackTrace, failure.isTerminating ? "True" : "False"));
    }

    const WallClock& clock;
    /// Recursive, because a crash in here comes back to be counted.
    mutable std::recursive_mutex mutex;
    std::string lastError;
    std::atomic<int> errorCount = 0;
    std::optional<FailureWatch> watch;
};

// Only the logger that claims the instance is kept and initialized. The IsInstance checks further
// down keep any other from writing marks as it goes.
void CrashLogger::OnCreate() {
    if (ClaimInstanceOrDestroyObject()) {
        Object().KeepAcrossScenes();
        Guarded(LogLevel::Error, "[CrashLogger] Failed to initialize: ", [this] { Initialize(); });
    }
}

void CrashLogger::OnLateUpdate() {
    SetActive(debugBox, showDebugUI);
    const auto& record = Service<Record>();
    // shownCount starts empty, so the first pass fills the text even at 0 errors. After that the
    // text is rebuilt only when the count has moved, including errors that came while the box was
    // hidden.
    if (showDebugUI && shownCount != record.ErrorCount()) {
        shownCount = record.ErrorCount();
        SetText(debugText, record.Summary());
    }
}

void CrashLogger::OnDestroy() {
    if (IsInstance()) {
        Log::Listeners().Remove(*this);
        WriteTotal("APP CLOSED");
    }
}

void CrashLogger::OnApplicationPause(bool paused) {
    if (paused && IsInstance()) {
        Service<Record>().WriteEntry("APP PAUSED", "\n");
    }
}

void CrashLogger::OnApplicationQuit() {
    if (IsInstance()) {
        WriteTotal("APP QUIT");
    }
}

void CrashLogger::Initialize() {
    auto& record = Service<Record>();
    if (record.isInitialized) {
        return;
    }
    // The order matters from here on. The path must be known before anything can be written, and
    // an oversized log must be moved before the header opens the new one.
    record.logPath = GetRuntime().Settings().saveFolder / "crash_log.txt";
    MoveOversizedLogAside(record.logPath);
    Log::Listeners().Add(*this, &CrashLogger::HandleLog);
    record.WatchForCrashes();
    WriteHeader();
    record.isInitialized = true;
    Log::Info("[CrashLogger] Initialized. Log path: {}", GetLogPath());
}

void CrashLogger::MoveOversizedLogAside(const std::filesystem::path& path) const {
    std::error_code missing;
    // On failure file_size returns the largest possible value, which would pass for an oversized
    // log; hence the test of the error code first.
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    // At 500 KB the limit is 512000 bytes, and a log of exactly that size stays. A negative
    // setting is raised to 0 before the multiplication, because as an unsigned number it would
    // become huge.
    if (!missing && size > std::max(maxLogSizeKB, 0) * BytesPerKB) {
        // Renaming replaces an earlier crash_log_old.txt, so one older log is kept at most.
        std::filesystem::rename(path, path.parent_path() / "crash_log_old.txt");
    }
}

void CrashLogger::WriteHeader() const {
    const auto& device = Service<DeviceFacts>();
    WriteToLog("=== CRASH LOGGER INITIALIZED ===");
    WriteToLog(fmt::format("Time: {:%x %X}", Service<WallClock>().LocalTime()));
    WriteToLog("Device: " + device.model);
    WriteToLog("OS: " + device.operatingSystem);
    WriteToLog("Unity: " + device.engineVersion);
    WriteToLog(fmt::format("App: {} v{}", ThisBuild().identifier, ThisBuild().version));
    WriteToLog("Log Path: " + GetLogPath());
    WriteToLog("================================\n");
}

void CrashLogger::WriteTotal(std::string_view marker) const {
    const auto& record = Service<Record>();
    record.WriteEntry(marker, fmt::format(" Total errors: {}\n", record.ErrorCount()));
}

void CrashLogger::HandleLog(const LogEntry& entry) const {
    // Levels are ordered by severity, so this takes Error and all above it. The logger's own Info
    // line from Initialize is not recorded.
    if (entry.level >= LogLevel::Error) {
        auto& record = Service<Record>();
        record.CountError(entry.message);
        const std::string_view heading = entry.stackTrace.empty() ? "" : "\nStack Trace:\n";
        record.WriteEntry(Log::NameOf(entry.level),
                          fmt::format("\n{}{}{}\n---", entry.message, heading, entry.stackTrace));
    }
}

void CrashLogger::WriteToLog(std::string_view message) {
    Runtime::Current().Get<Record>().Write(message);
}

void CrashLogger::LogEvent(std::string_view eventName) {
    Runtime::Current().Get<Record>().WriteEntry("EVENT", fmt::format(" {}\n", eventName));
}

std::string CrashLogger::GetLogPath() {
    const std::filesystem::path& path = Runtime::Current().Get<Record>().logPath;
    return path.empty() ? "Not initialized" : path.string();
}

// With maxChars 4, a log of "abcdef" gives "...cdef": the dots come on top of the limit. Before
// Initialize the path is empty, which counts as no file. Length is measured in characters, not
// bytes, and a negative limit is taken as 0.
std::string CrashLogger::GetRecentLog(int maxChars) {
    const std::filesystem::path& path = Runtime::Current().Get<Record>().logPath;
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        return "No log file found";
    }
    std::error_code error;
    const std::optional<std::string> text = ReadFile(path, error);
    if (!text) {
        return "Error reading log: " + error.message();
    }
    const std::size_t limit = std::max(maxChars, 0);
    return CharacterCount(*text) <= limit ? *text : "..." + LastCharacters(*text, limit);
}

} // namespace Hollenby
