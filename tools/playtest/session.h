#pragma once

#include "app/application.h"

#include <chrono>
#include <functional>

/// What every verb takes.
struct SessionOptions {
    std::uint64_t seed = 1;
    /// The data folder, which is left as the run leaves it. A temporary one when this is empty.
    std::filesystem::path keep;
    /// Otherwise work on other threads, such as a scene made in the background, takes its real time, as in the game.
    bool waitForJobs = true;
};

/// One run of the real game on a simulated clock, without a window. No scene is loaded at first.
class Session {
public:
    using Duration = std::chrono::duration<double>;

    static constexpr double FrameLength = 1.0 / 60;

    explicit Session(const SessionOptions& options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    Runtime& GetRuntime() { return application.GetRuntime(); }
    Scene& GetScene() { return GetRuntime().GetScene(); }
    template <class T> T& Service() { return GetRuntime().Get<T>(); }

    /// The scene's first `T`, active or not. Throws when there is none.
    template <class T> T& Find() { return *Ref<T>(GetScene().Find<T>(Search::IncludeInactive)); }

    /// Begins as the game does, with its first scene.
    void Launch() { application.Launch(); }
    /// Loads a scene at once, and plays its first frame.
    void Load(std::string_view scene);

    void Step(double seconds = FrameLength) { GetRuntime().Step(seconds); }
    void Run(Duration duration);
    /// False if `isMet` does not come true within `limit`.
    bool RunUntil(const std::function<bool()>& isMet, Duration limit);

    /// How many errors and exceptions have been logged. A run with any has not held.
    int ErrorCount() const { return errorCount; }

private:
    /// Removed with everything in it, unless it was asked for.
    class DataFolder {
    public:
        explicit DataFolder(const std::filesystem::path& kept);
        DataFolder(const DataFolder&) = delete;
        DataFolder& operator=(const DataFolder&) = delete;
        ~DataFolder();

        const std::filesystem::path& Path() const { return path; }

    private:
        bool isTemporary;
        std::filesystem::path path;
    };

    DataFolder folder;
    Application application;
    int errorCount = 0;
    Lifetime lifetime;
};
