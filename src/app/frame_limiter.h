#pragma once

#include <chrono>

/// Measures frames, and sleeps away what is left of each.
class FrameLimiter {
public:
    /// Waits until the next frame is due, and gives the seconds since the last. 0 or less does not wait.
    double NextFrame(int framesPerSecond);
    /// The time since the last frame is not played.
    void Restart() { last = due = SteadyClock::now(); }

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point last = SteadyClock::now();
    SteadyClock::time_point due = last;
};
