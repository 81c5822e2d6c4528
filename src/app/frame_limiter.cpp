#include "app/frame_limiter.h"

#include <algorithm>
#include <thread>
#include <utility>

double FrameLimiter::NextFrame(int framesPerSecond) {
    using namespace std::chrono_literals;
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
        due = std::max(due + SteadyClock::duration(1s) / framesPerSecond, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
    const auto now = SteadyClock::now();
    return std::chrono::duration<double>(now - std::exchange(last, now)).count();
}
