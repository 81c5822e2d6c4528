#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

#include <limits>

/// Plays a controller's clips on its object and that object's descendants: bones, door leaves and eyelids alike.
/// It runs on scaled time, and costs nothing once a clip that does not loop has ended. It may be told what to do
/// before it is first active. A name that the controller does not know is ignored.
class Animator final : public Component {
public:
    /// Set it before the animator is first used, with the objects standing as they were built.
    AnimatorControllerPtr controller;
    /// 0 freezes it, transitions included.
    float speed = 1;
    /// Farther than this from the main camera, time and transitions go on but nothing is moved.
    float visibleRange = std::numeric_limits<float>::infinity();

    /// Jumps into the state, and poses the objects inside this call.
    void Play(AnimatorId name, float normalizedTime = 0);
    /// Blends from the present pose into the start of the state, over this share of the present clip's length.
    void CrossFade(AnimatorId name, float normalizedDuration);

    void SetBool(AnimatorId parameter, bool value);
    bool GetBool(AnimatorId parameter) const;
    /// It stays set until a transition takes it.
    void SetTrigger(AnimatorId parameter) { SetBool(parameter, true); }

    bool IsInState(AnimatorId name) const;
    /// The clip's lengths played so far. A clip that does not loop stops at 1.
    float NormalizedTime() const;

private:
    friend class AnimationSystem;

    /// An object that some clip moves.
    struct Target {
        Ref<GameObject> object;
        Transform rest;
        /// Measured from `rest`: where it was last put, and where the running fade began.
        Transform shown;
        Transform fadeStart;
    };

    void OnEnable() override;

    bool Bind();
    void Wake();
    /// False once there is nothing left to do.
    bool Advance(float delta, const GameObject* viewer);
    void TakeTransition();
    bool Applies(const AnimatorController::Transition& transition) const;
    bool Enter(AnimatorId name, float fadeSeconds);
    void Pose();
    const AnimationClip& Clip() const { return controller->states[state].clip; }
    bool IsFinished() const { return !Clip().loops && time >= 1; }

    std::vector<Target> targets;
    /// For each state and then each target, its track or none.
    std::vector<const AnimationClip::Track*> tracks;
    std::vector<AnimatorId> trueParameters;
    std::size_t state = 0;
    double time = 0;
    float fadeLength = 0;
    float fadeLeft = 0;
    bool isBound = false;
    bool isAwake = false;
};

/// Does nothing without an animator.
inline void SetBool(Animator* animator, AnimatorId parameter, bool value) {
    if (animator) {
        animator->SetBool(parameter, value);
    }
}

/// Does nothing without an animator.
inline void SetTrigger(Animator* animator, AnimatorId parameter) {
    SetBool(animator, parameter, true);
}

/// Does nothing without an animator.
inline void Play(Animator* animator, AnimatorId state, float normalizedTime = 0) {
    if (animator) {
        animator->Play(state, normalizedTime);
    }
}
