/*
 * Keeps chains of coroutines going across frames. Each `SequenceRun` owns the outermost frame and
 * resumes the innermost, the one that waits. Awaiting a `Wait` records in the run when to go on;
 * awaiting another sequence, or ending one, moves `innermost` down or up the chain. `Sequencer`
 * resumes the runs that are due, and ended ones stay in its list until `FreeFinished`.
 */
#include "engine/scene/sequence.h"

#include "engine/scene/component.h"

/// A started sequence, with those that it is waiting for.
class SequenceRun final : public Referent {
public:
    SequenceRun(const Clock& gameClock, Component& startedBy, Sequence started)
        : clock(gameClock), owner(startedBy), epoch(startedBy.sequenceEpoch), outermost(std::move(started)),
          innermost(outermost.frame) {
        innermost.promise().run = this;
    }

    // A change of the owner's `sequenceEpoch` ends every sequence that it started before, without
    // a search for their runs.
    bool IsRunning() const { return !isOver && owner && owner->sequenceEpoch == epoch; }
    void Stop() { isOver = true; }

    bool IsDue() const { return kind != Wait::Kind::EndOfFrame && clock.Frame() > waitingSince && Now() >= due; }
    bool AwaitsEndOfFrame() const { return kind == Wait::Kind::EndOfFrame; }

    void Resume() {
        innermost.resume();
        if (outermost.frame.done()) {
            Stop();
            // A failure in an inner sequence is thrown again in its caller; one that gets past the
            // outermost comes out here.
            Contained([this] { Sequence::Call{{}, outermost.frame}.await_resume(); });
        }
    }

    void WaitFor(Wait wait) {
        // Frame lengths add up with rounding errors, which must not cost a whole frame.
        constexpr double tolerance = 1e-6;
        // Set before `Now` is asked, as the kind chooses the clock. From 2 s, a wait of 0.1 s is
        // due at 2.099999.
        kind = wait.kind;
        due = Now() + wait.seconds - (wait.seconds > tolerance ? tolerance : 0);
        waitingSince = clock.Frame();
    }

    /// What runs next: `frame`, unless there is none or the sequence has been stopped.
    std::coroutine_handle<> HandOverTo(Sequence::Frame frame) {
        // Doing nothing returns control to `Resume`: the outermost sequence has no caller, and a
        // stopped one must not go on in its caller.
        if (!frame || !IsRunning()) {
            return std::noop_coroutine();
        }
        return innermost = frame;
    }

private:
    double Now() const { return kind == Wait::Kind::Scaled ? clock.Now() : clock.UnscaledNow(); }

    const Clock& clock;
    Ref<Component> owner;
    std::uint32_t epoch;
    bool isOver = false;

    /// Each frame owns the one it waits for, so this one owns them all.
    Sequence outermost;
    Sequence::Frame innermost;

    Wait::Kind kind = Wait::Kind::Unscaled;
    double due = 0;
    std::uint64_t waitingSince = 0;
};

void Sequence::Suspension::await_suspend(Frame waiting) const {
    waiting.promise().run->WaitFor(wait);
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): the language calls it on an object.
std::coroutine_handle<> Sequence::Ending::await_suspend(Frame ended) const noexcept {
    return ended.promise().run->HandOverTo(ended.promise().caller);
}

std::coroutine_handle<> Sequence::Call::await_suspend(Frame caller) const {
    SequenceRun* run = caller.promise().run;
    // The callee's own waits must reach the same run.
    callee.promise().run = run;
    callee.promise().caller = caller;
    return run->HandOverTo(callee);
}

void Sequence::Call::await_resume() const {
    if (callee.promise().failure) {
        std::rethrow_exception(callee.promise().failure);
    }
}

SequenceHandle::SequenceHandle(SequenceRun& started) : run(started) {}

bool SequenceHandle::IsRunning() const {
    return run && run->IsRunning();
}

void SequenceHandle::Stop() const {
    if (run) {
        run->Stop();
    }
}

Sequencer::Sequencer(const Clock& gameClock) : clock(gameClock) {}

Sequencer::~Sequencer() = default;

SequenceHandle Sequencer::Start(Component& owner, Sequence sequence) {
    SequenceRun& run = *runs.emplace_back(std::make_unique<SequenceRun>(clock, owner, std::move(sequence)));
    // Runs to the first wait at once, so the handle may be that of a sequence already over.
    run.Resume();
    return SequenceHandle(run);
}

void Sequencer::ResumeDue() {
    ResumeWhere(&SequenceRun::IsDue);
}

void Sequencer::ResumeAtEndOfFrame() {
    ResumeWhere(&SequenceRun::AwaitsEndOfFrame);
}

// The count is fixed before the loop: a sequence that is started in the end-of-frame pass and
// awaits the end of the frame would otherwise be resumed in that same pass.
void Sequencer::ResumeWhere(bool (SequenceRun::*isDue)() const) {
    // NOLINTNEXTLINE(modernize-loop-convert): a sequence may start others.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        SequenceRun& run = *runs[i];
        if ((run.*isDue)() && run.IsRunning()) {
            run.Resume();
        }
    }
}

void Sequencer::FreeFinished() {
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}
