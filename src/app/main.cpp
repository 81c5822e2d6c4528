/*
 * Carries the game from the command line to the exit status. `Run` returns at once when the
 * options were answered or refused; otherwise `Play` builds the window, the application and the
 * loop, and plays until the loop returns. Failures derived from `std::exception` reach `main`,
 * which prints them and gives `Failure`.
 */
#include "app/application.h"
#include "app/frame_loop.h"
#include "app/options.h"
#include "engine/audio/audio_output.h"
#include "engine/core/memory.h"
#include "engine/window/desktop.h"
#include "engine/window/window.h"
#include "services/build_settings.h"
#include "services/links.h"

namespace {

void Play(const Options& options) {
    // Comes first, so that information logged while the game is set up is printed too.
    if (options.verbose) {
        Log::PrintFrom(LogLevel::Info);
    }
    const std::string product(ThisBuild().product);
    Window window(product, options.size, options.fullscreen ? Window::Kind::Fullscreen : Window::Kind::Resizable);

    Application application({.seed = FreshSeed(),
                             .saveFolder = PreferenceFolder(std::string(ThisBuild().company), product),
                             .waitForJobs = false});
    Runtime& runtime = application.GetRuntime();
    // The loop keeps references to the window and the runtime, so it is declared after both and
    // destroyed before them.
    FrameLoop loop(runtime, window, options.touch ? EventPump::Mouse::IsFinger : EventPump::Mouse::IsMouse);
    runtime.Get<AudioOutput>();
    runtime.Get<Links>().browser = OpenInBrowser;

    application.Launch();
    loop.Run();
    application.Quit();
}

ExitStatus Run(std::span<const char* const> arguments) {
    const std::variant<Options, ExitStatus> request = ParseOptions(arguments);
    if (const auto* status = std::get_if<ExitStatus>(&request)) {
        return *status;
    }
    Play(std::get<Options>(request));
    return ExitStatus::Success;
}

} // namespace

int main(int argc, char** argv) {
    ShareHeapsBetweenThreads();
    try {
        return static_cast<int>(Run(std::span(argv, argc)));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "porchlight: %s\n", failure.what());
        return static_cast<int>(ExitStatus::Failure);
    }
}
