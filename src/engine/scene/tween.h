#pragma once

#include "engine/core/ease.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sequence.h"

#include <functional>

struct TweenRun;

/// A value on its way somewhere, on scaled time. It belongs to an object and dies with it.
/// The handle is safe to use when it is empty or the tween has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenRun& started);

    /// Out-quadratic unless this says otherwise.
    Tween With(Ease ease) const;
    /// Called after the last step; never when the tween is killed.
    Tween OnComplete(std::function<void()> then) const;

    bool IsRunning() const;
    /// The value stays where it is.
    void Kill() const;

    /// `co_await tween.End()` returns once the tween has completed or been killed.
    Sequence End() const;

private:
    Ref<TweenRun> run;
};

/// Calls `step` in every frame with the eased progress, and with exactly 1 at the end. `step` may count on `owner`, so
/// it may capture a component of that object.
Tween StartTween(GameObject& owner, float seconds, std::function<void(float)> step);

template <class T, class Setter> Tween TweenValue(GameObject& owner, T from, T to, float seconds, Setter set) {
    return StartTween(owner, seconds, [=](float t) { set(glm::mix(from, to, t)); });
}

Tween TweenPosition(GameObject& object, const Vec3& to, float seconds);
Tween TweenLocalPosition(GameObject& object, const Vec3& to, float seconds);
Tween TweenLocalRotation(GameObject& object, const Quat& to, float seconds);

/// Kills every tween that belongs to `owner`.
void KillTweens(const GameObject& owner);

/// Runs the started tweens, in the order in which they were started.
class Tweener {
public:
    Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;
    ~Tweener();

    Tween Start(GameObject& owner, float seconds, std::function<void(float)> step);
    void KillAllOf(const GameObject& owner);
    void Advance(float delta);

private:
    std::vector<std::unique_ptr<TweenRun>> runs;
};
