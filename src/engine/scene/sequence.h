#pragma once

#include "engine/core/clock.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

class Component;
class SequenceRun;

/// What a sequence can `co_await` besides another sequence or a tween. Even a wait of no time lasts a frame.
struct Wait {
    enum class Kind : std::uint8_t { Scaled, Unscaled, EndOfFrame };

    Kind kind = Kind::Unscaled;
    double seconds = 0;
};

/// Goes on at time scale 0.
constexpr Wait NextFrame() {
    return {};
}

/// Stands still at time scale 0.
constexpr Wait Seconds(double seconds) {
    return {Wait::Kind::Scaled, seconds};
}

constexpr Wait UnscaledSeconds(double seconds) {
    return {Wait::Kind::Unscaled, seconds};
}

/// After this frame has been drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// A story told over many frames: a member coroutine of a component, run by `Component::StartSequence` or awaited by
/// another sequence, which then takes it along when it is stopped and receives its exception.
///
/// Take parameters by value. Name a temporary that holds a string or a capture on a line of its own before awaiting
/// it, and never await inside a condition: g++ 12 miscompiles both.
class [[nodiscard]] Sequence {
public:
    // NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static): the language's names.
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Suspension : std::suspend_always {
        Wait wait;
        void await_suspend(Frame waiting) const;
    };

    struct Ending : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
    };

    struct Call : std::suspend_always {
        Frame callee;
        std::coroutine_handle<> await_suspend(Frame caller) const;
        void await_resume() const;
    };

    struct promise_type {
        SequenceRun* run = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Ending final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Suspension await_transform(Wait wait) { return {{}, wait}; }
        Call await_transform(const Sequence& callee) { return {{}, callee.frame}; }
    };
    // NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (frame) {
            frame.destroy();
        }
    }

private:
    friend class SequenceRun;

    explicit Sequence(Frame own) : frame(own) {}

    Frame frame;
};

/// A started sequence. Safe to use when it is empty or the sequence has ended.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(SequenceRun& started);

    bool IsRunning() const;
    /// A sequence that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<SequenceRun> run;
};

/// Runs the started sequences, in the order in which they were started.
class Sequencer {
public:
    explicit Sequencer(const Clock& gameClock);
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;
    ~Sequencer();

    SequenceHandle Start(Component& owner, Sequence sequence);
    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Never from inside a sequence.
    void FreeFinished();

private:
    void ResumeWhere(bool (SequenceRun::*isDue)() const);

    const Clock& clock;
    std::vector<std::unique_ptr<SequenceRun>> runs;
};

/// The timer of a loop that changes something a little in every frame:
///
///     for (Ramp fade(fadeDuration); fade.Advance(DeltaTime());) {
///         alpha = fade.Progress();
///         co_await NextFrame();
///     }
class Ramp {
public:
    explicit Ramp(float seconds) : duration(seconds) {}

    /// False, and nothing is added, once the whole duration has passed.
    bool Advance(float delta) {
        if (elapsed >= duration) {
            return false;
        }
        elapsed += delta;
        return true;
    }

    /// From 0 to 1.
    float Progress() const { return elapsed >= duration ? 1.0f : elapsed / duration; }

private:
    float duration;
    float elapsed = 0;
};
