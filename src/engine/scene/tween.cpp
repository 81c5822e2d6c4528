/*
 * Steps values towards their targets on each `Advance`. `Tweener` owns the runs, and a `Tween`
 * only refers to one; a run is over once its `owner` is empty, whether it completed, was killed or
 * lost its object. Ended runs are removed at the close of `Advance` and not in `Kill`, because a
 * run may be killed from inside its own `step`.
 */
#include "engine/scene/tween.h"

#include "engine/core/guard.h"
#include "engine/scene/runtime.h"

struct TweenRun final : Referent {
    TweenRun(GameObject& object, float seconds, std::function<void(float)> stepper)
        : owner(object), ramp(seconds), step(std::move(stepper)) {}

    bool IsRunning() const { return owner != nullptr; }
    void Kill() { owner = nullptr; }

    void Advance(float delta) {
        // With a duration of 0.5 s and frames of 0.2 s the progress is 0.4, 0.8 and then 1, as
        // `Ramp` caps it. A duration of 0 gives 1 in the first step.
        ramp.Advance(delta);
        const float progress = ramp.Progress();
        step(Eased(ease, progress));
        // `step` may have killed the run, and then `then` must not be called.
        if (progress == 1 && IsRunning()) {
            Kill();
            if (then) {
                then();
            }
        }
    }

    Ref<GameObject> owner;
    Ramp ramp;
    Ease ease = Ease::OutQuad;
    std::function<void(float)> step;
    std::function<void()> then;
};

namespace {

// Takes the handle by value, as `End` may be called on a temporary that is gone before the first
// resume.
Sequence EndOf(Tween tween) {
    while (tween.IsRunning()) {
        co_await NextFrame();
    }
}

} // namespace

Tween::Tween(TweenRun& started) : run(started) {}

Tween Tween::With(Ease ease) const {
    if (run) {
        run->ease = ease;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> then) const {
    if (run) {
        run->then = std::move(then);
    }
    return *this;
}

bool Tween::IsRunning() const {
    return run && run->IsRunning();
}

void Tween::Kill() const {
    if (run) {
        run->Kill();
    }
}

Sequence Tween::End() const {
    return EndOf(*this);
}

Tween StartTween(GameObject& owner, float seconds, std::function<void(float)> step) {
    return owner.GetRuntime().Get<Tweener>().Start(owner, seconds, std::move(step));
}

Tween TweenPosition(GameObject& object, const Vec3& to, float seconds) {
    return TweenValue(object, object.Position(), to, seconds, [&object](const Vec3& at) { object.SetPosition(at); });
}

Tween TweenLocalPosition(GameObject& object, const Vec3& to, float seconds) {
    return TweenValue(object, object.LocalPosition(), to, seconds,
                      [&object](const Vec3& at) { object.SetLocalPosition(at); });
}

Tween TweenLocalRotation(GameObject& object, const Quat& to, float seconds) {
    return StartTween(object, seconds, [&object, from = object.LocalRotation(), to](float t) {
        // The last step sets `to` itself, free of rounding.
        object.SetLocalRotation(t == 1 ? to : glm::normalize(glm::slerp(from, to, t)));
    });
}

void KillTweens(const GameObject& owner) {
    owner.GetRuntime().Get<Tweener>().KillAllOf(owner);
}

Tweener::Tweener() = default;

Tweener::~Tweener() = default;

Tween Tweener::Start(GameObject& owner, float seconds, std::function<void(float)> step) {
    return Tween(*runs.emplace_back(std::make_unique<TweenRun>(owner, seconds, std::move(step))));
}

void Tweener::KillAllOf(const GameObject& owner) {
    for (const auto& run : runs) {
        if (run->owner == &owner) {
            run->Kill();
        }
    }
}

void Tweener::Advance(float delta) {
    // A tween started in this pass waits for the next one, and with a delta of 0 no step is
    // called.
    for (std::size_t i = 0, count = runs.size(); i < count && delta > 0; ++i) {
        TweenRun& run = *runs[i];
        if (run.IsRunning() && !Contained([&] { run.Advance(delta); })) {
            run.Kill();
        }
    }
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}
