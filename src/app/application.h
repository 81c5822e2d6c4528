#pragma once

#include "engine/scene/runtime.h"

/// The whole game without a window, a picture or sound: its runtime, its services and its scenes.
class Application {
public:
    struct Settings {
        std::uint64_t seed = 0;
        /// Where the player's files go.
        std::filesystem::path saveFolder;
        /// See `RuntimeSettings`.
        bool waitForJobs = true;
    };

    /// Throws, with one line that says why, when a font is missing.
    explicit Application(const Settings& settings);

    Runtime& GetRuntime() { return runtime; }

    /// Loads the first scene. It starts with the next frame.
    void Launch();
    /// Tells the game that it is about to end, and saves what is unsaved.
    void Quit();

private:
    void RememberQuality();

    Runtime runtime;
    Lifetime lifetime;
};
