#pragma once

#include "app/frame_limiter.h"
#include "engine/render/renderer.h"
#include "engine/window/event_pump.h"

/// Plays a runtime in a window, in real time.
class FrameLoop {
public:
    FrameLoop(Runtime& played, Window& shownIn, EventPump::Mouse mouse);

    /// Until the player or the system asks to quit. No frames are played in the background.
    /// Throws when the picture cannot be drawn.
    void Run();

private:
    void PlayFrame();
    void SitOutBackground();
    void Draw();

    Runtime& runtime;
    Window& window;
    Display& display;
    EventPump events;
    Renderer renderer{runtime};
    FrameLimiter limiter;
    int vSyncCount = 0;
    bool isSynced = false;
    std::exception_ptr drawingFailure;
    Lifetime lifetime;
};
