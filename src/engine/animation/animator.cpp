/*
 * Plays a controller's clips on scene objects, with one system that advances the awake animators
 * in the animation phase. Play, CrossFade and transitions all go through Enter, which binds on
 * first use, switches the state and wakes the animator; Advance then takes a transition, moves
 * time on and calls Pose. An animator leaves the list when it has nothing left to do, so whatever
 * gives it work again has to call Wake.
 */
#include "engine/animation/animator.h"

#include "engine/graphics/camera.h"

/// Advances the animators that have something to do, in the order in which they woke.
class AnimationSystem final : public Referent {
public:
    explicit AnimationSystem(Runtime& owner) : runtime(owner) {
        runtime.On(Phase::Animation).Add(*this, &AnimationSystem::Advance);
    }

    void Wake(Animator& animator) { awake.emplace_back(animator); }

private:
    void Advance() {
        const float delta = runtime.GetClock().Delta();
        const GameObject* viewer = ObjectOf(Camera::Main(runtime.GetScene()));
        std::erase_if(awake, [&](const Ref<Animator>& animator) {
            if (animator) {
                // isAwake stays true while Advance runs, so a transition that enters a state
                // there, and calls Wake, does not add to the list being walked.
                animator->isAwake = animator->IsRunning() && animator->Advance(delta, viewer);
            }
            return !animator || !animator->isAwake;
        });
    }

    Runtime& runtime;
    std::vector<Ref<Animator>> awake;
};

namespace {

// Depth first: a child comes before its descendants, and its whole branch before the next sibling.
// Of several objects with one name, the first met wins.
GameObject* FindNamed(const GameObject& parent, std::string_view name) {
    for (GameObject* child : parent.Children()) {
        if (GameObject* found = child->name == name ? child : FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Animator::Play(AnimatorId name, float normalizedTime) {
    if (Enter(name, 0)) {
        time = Clip().loops ? std::max(normalizedTime, 0.0f) : Clamp01(normalizedTime);
        Pose();
    }
}

void Animator::CrossFade(AnimatorId name, float normalizedDuration) {
    if (Bind()) {
        // Clip is still the one being left here: a share of 0.25 of a 2 second clip gives a fade
        // of 0.5 seconds.
        Enter(name, normalizedDuration * Clip().seconds);
    }
}

void Animator::SetBool(AnimatorId parameter, bool value) {
    std::erase(trueParameters, parameter);
    if (value) {
        trueParameters.push_back(parameter);
    }
    Wake();
}

bool Animator::GetBool(AnimatorId parameter) const {
    return std::ranges::find(trueParameters, parameter) != trueParameters.end();
}

bool Animator::IsInState(AnimatorId name) const {
    return controller && state < controller->states.size() && controller->states[state].name == name;
}

float Animator::NormalizedTime() const {
    return isBound || !controller ? static_cast<float>(time) : controller->startTime;
}

void Animator::OnEnable() {
    if (Bind()) {
        Pose();
    }
    Wake();
}

bool Animator::Bind() {
    if (isBound || !controller || controller->states.empty()) {
        return isBound;
    }
    std::vector<std::string_view> names;
    for (const auto& each : controller->states) {
        for (const auto& track : each.clip.tracks) {
            if (std::ranges::find(names, track.target) == names.end()) {
                names.emplace_back(track.target);
            }
        }
    }
    for (const std::string_view name : names) {
        GameObject* found = name.empty() ? &Object() : FindNamed(Object(), name);
        // An object that is not found keeps its place as a null, since tracks are looked up by the
        // target's index.
        targets.push_back({.object = found, .rest = found ? found->LocalPose() : Transform{}});
    }
    for (const auto& each : controller->states) {
        for (const std::string_view name : names) {
            const auto track = std::ranges::find(each.clip.tracks, name, &AnimationClip::Track::target);
            // One row for each state: with 3 targets, target 2 in state 1 is entry 1 * 3 + 2 = 5.
            // The pointers lead into the controller's clips, so it must not be replaced after
            // this.
            tracks.push_back(track == each.clip.tracks.end() ? nullptr : &*track);
        }
    }
    time = controller->startTime;
    isBound = true;
    return true;
}

void Animator::Wake() {
    if (!isAwake && IsRunning()) {
        isAwake = true;
        Service<AnimationSystem>().Wake(*this);
    }
}

bool Animator::Advance(float delta, const GameObject* viewer) {
    if (!Bind()) {
        return false;
    }
    const float step = delta * speed;
    if (step <= 0) {
        // It stays awake, because speed is a plain field and raising it again wakes nobody.
        return true;
    }
    TakeTransition();
    // Taken before the step, so that the frame in which a clip reaches 1 still returns true. The
    // next frame can then take a Finished transition, and the animator sleeps only if no
    // transition applies.
    const bool wasAtRest = IsFinished() && fadeLeft <= 0;

    time += step / Clip().seconds;
    time = Clip().loops ? time : std::min(time, 1.0);
    fadeLeft = std::max(fadeLeft - step, 0.0f);

    const bool isNear = !viewer || Distance(viewer->Position(), Object().Position()) <= visibleRange;
    // A finished clip is posed even out of range: the animator is about to sleep, and would leave
    // its objects short of the end.
    if (isNear || IsFinished()) {
        Pose();
    }
    return !wasAtRest;
}

void Animator::TakeTransition() {
    for (const auto& transition : controller->transitions) {
        if (Applies(transition)) {
            if (transition.when == AnimatorController::When::Triggered) {
                std::erase(trueParameters, transition.parameter);
            }
            Enter(transition.to, transition.fadeSeconds);
            return;
        }
    }
}

bool Animator::Applies(const AnimatorController::Transition& transition) const {
    using enum AnimatorController::When;
    if (transition.from && !IsInState(transition.from)) {
        return false;
    }
    // Tested before the check on `to`, so that a trigger may start the present state over.
    if (transition.when == Triggered) {
        return GetBool(transition.parameter);
    }
    // A condition that lasts would start its own state over in every frame.
    if (IsInState(transition.to)) {
        return false;
    }
    // The time of a loop counts on past 1, so Finished applies to it too after one round.
    return transition.when == Finished ? time >= 1 : GetBool(transition.parameter) == (transition.when == True);
}

bool Animator::Enter(AnimatorId name, float fadeSeconds) {
    if (!Bind()) {
        return false;
    }
    const auto found = std::ranges::find(controller->states, name, &AnimatorController::State::name);
    if (found == controller->states.end()) {
        return false;
    }
    state = static_cast<std::size_t>(found - controller->states.begin());
    time = 0;
    fadeLength = fadeLeft = std::max(fadeSeconds, 0.0f);
    // `shown` includes any fade under way, so a fade that interrupts another begins from the pose
    // last worked out.
    for (Target& target : targets) {
        target.fadeStart = target.shown;
    }
    Wake();
    return true;
}

void Animator::Pose() {
    const auto progress = static_cast<float>(Clip().loops ? time - std::floor(time) : time);
    for (std::size_t index = 0; index < targets.size(); ++index) {
        Target& target = targets[index];
        const AnimationClip::Track* track = tracks[state * targets.size() + index];
        Transform pose = track ? track->At(progress) : Transform{};
        if (fadeLeft > 0) {
            pose = Mix(pose, target.fadeStart, SmoothStep(fadeLeft / fadeLength));
        }
        if (target.object && pose != target.shown) {
            target.object->SetLocalPose(target.rest * pose);
        }
        target.shown = pose;
    }
}
