#pragma once

#include <algorithm>
#include <cstdint>

/// The game's time, in seconds. It moves only when it is told to, so a test can step it by hand.
class Clock {
public:
    static constexpr float FixedStep = 0.02f;
    /// A longer frame is played as one of this length.
    static constexpr double LongestFrame = 1.0 / 3.0;

    /// Scaled time since the start.
    double Now() const { return now; }
    float Delta() const { return delta; }
    /// Time since the start, whatever the time scale.
    double UnscaledNow() const { return unscaledNow; }
    float UnscaledDelta() const { return unscaledDelta; }
    std::uint64_t Frame() const { return frame; }

    float TimeScale() const { return timeScale; }
    /// Holds from the next frame on.
    void SetTimeScale(float scale) { timeScale = std::max(scale, 0.0f); }

    void BeginFrame(double seconds) {
        const double played = seconds > 0 ? std::min(seconds, LongestFrame) : 0.0;
        const double scaled = played * timeScale;
        unscaledNow += played;
        unscaledDelta = static_cast<float>(played);
        now += scaled;
        delta = static_cast<float>(scaled);
        unstepped += scaled;
        ++frame;
    }

    /// True once for every fixed step that has come due.
    bool TakeFixedStep() {
        if (unstepped < FixedStep) {
            return false;
        }
        unstepped -= FixedStep;
        return true;
    }

    /// How far the frame is past the last fixed step, from 0 up to 1.
    float FixedStepFraction() const { return static_cast<float>(unstepped / FixedStep); }

private:
    double now = 0;
    double unscaledNow = 0;
    double unstepped = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    std::uint64_t frame = 0;
};
