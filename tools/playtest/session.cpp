/*
 * Sets up a run of the game in its data folder, counts the errors it logs, and steps it frame by
 * frame until a time or a condition is reached.
 */
#include "playtest/session.h"

#include "engine/core/log.h"

Session::DataFolder::DataFolder(const std::filesystem::path& kept)
    : isTemporary(kept.empty()),
      path(isTemporary ? std::filesystem::temp_directory_path() / fmt::format("playtest-{:016x}", FreshSeed()) : kept) {
    std::filesystem::create_directories(path);
}

Session::DataFolder::~DataFolder() {
    // The error code keeps a failed removal from throwing out of a destructor.
    if (std::error_code ignored; isTemporary) {
        std::filesystem::remove_all(path, ignored);
    }
}

Session::Session(const SessionOptions& options)
    : folder(options.keep),
      application({.seed = options.seed, .saveFolder = folder.Path(), .waitForJobs = options.waitForJobs}) {
    // Added once the application exists, so errors logged while it is being constructed are not
    // counted.
    Log::Listeners().Add(lifetime, [this](const LogEntry& entry) {
        if (entry.level >= LogLevel::Error) {
            ++errorCount;
        }
    });
}

Session::~Session() {
    application.Quit();
}

void Session::Load(std::string_view scene) {
    GetRuntime().GetLoader().Load(scene);
    GetRuntime().GetLoader().FinishLoad();
    Step();
}

void Session::Run(Duration duration) {
    RunUntil([] { return false; }, duration);
}

bool Session::RunUntil(const std::function<bool()>& isMet, Duration limit) {
    // The condition is tested before the first step and after the last. A limit of 2 seconds
    // allows 120 frames, and one of 0 only the test.
    for (auto frames = std::lround(limit.count() / FrameLength); !isMet(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Step();
    }
    return true;
}
