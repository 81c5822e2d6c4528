/*
 * Plays frames until a quit is requested: a frame polls events and steps the runtime by the time
 * that the limiter measured, and the draw phase draws and presents. In the background the runtime
 * is paused and the loop blocks on events instead. A failure while drawing is kept in
 * `drawingFailure` during the step and thrown again after it, which ends `Run`.
 */
#include "app/frame_loop.h"

#include "engine/input/input.h"
#include "engine/window/window.h"

namespace {

/// A frame that takes longer than this is noticed by the player, and is logged.
constexpr std::chrono::duration<double, std::milli> SlowFrame{33};

} // namespace

FrameLoop::FrameLoop(Runtime& played, Window& shownIn, EventPump::Mouse mouse)
    : runtime(played), window(shownIn), display(played.Get<Display>()), events(shownIn, played.Get<Input>(), mouse) {
    display.size = window.Size();
    // The runtime would log a failure and go on, sixty times a second and with nothing on the screen.
    runtime.On(Phase::Draw).Add(lifetime, [this] {
        Attempt([this] { Draw(); }, [this] { drawingFailure = std::current_exception(); });
    });
}

void FrameLoop::Run() {
    limiter.Restart();
    while (!events.IsQuitRequested()) {
        if (events.IsInBackground()) {
            SitOutBackground();
        } else {
            PlayFrame();
        }
    }
}

void FrameLoop::PlayFrame() {
    // The window is told only when the count changes. If it refuses, `isSynced` stays false and
    // the limiter paces the frames instead of the display.
    if (display.vSyncCount != std::exchange(vSyncCount, display.vSyncCount)) {
        isSynced = window.SetVSync(vSyncCount) && vSyncCount > 0;
    }
    const double seconds = limiter.NextFrame(isSynced ? 0 : display.targetFrameRate);
    // Taken after the limiter has slept, so that waiting does not make a frame slow.
    const auto start = std::chrono::steady_clock::now();
    events.Poll();
    display.size = window.Size();
    runtime.Step(seconds);
    if (drawingFailure) {
        std::rethrow_exception(drawingFailure);
    }
    if (const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        took > SlowFrame) {
        Log::Info("A frame took {:.0f} ms", took.count());
    }
}

void FrameLoop::SitOutBackground() {
    runtime.SetIsPaused(true);
    while (events.IsInBackground() && !events.IsQuitRequested()) {
        events.Wait();
    }
    if (!events.IsQuitRequested()) {
        runtime.SetIsPaused(false);
        // Without this the whole time in the background would count as one frame.
        limiter.Restart();
    }
}

void FrameLoop::Draw() {
    renderer.DrawToWindow([this] { window.Present(); });
}
