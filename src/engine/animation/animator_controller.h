#pragma once

#include "engine/animation/animation_clip.h"

#include <memory>
#include <string_view>

/// The name of a state or a parameter, boiled down to a number. The empty name is 0, and names nothing.
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) {
        for (const char letter : name) {
            hash = hash * 0x100000001b3 + static_cast<unsigned char>(letter);
        }
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    constexpr explicit operator bool() const { return hash != 0; }
    bool operator==(const AnimatorId&) const = default;

private:
    std::uint64_t hash = 0;
};

/// The states that an animator can be in, and what takes it from one to another.
struct AnimatorController {
    struct State {
        AnimatorId name;
        AnimationClip clip;
    };

    enum class When : std::uint8_t {
        /// The trigger `parameter` is set. Taking the transition clears it.
        Triggered,
        /// The bool `parameter` is true.
        True,
        False,
        /// The state's clip has played to its end.
        Finished,
    };

    struct Transition {
        /// Empty for any state.
        AnimatorId from;
        AnimatorId to;
        When when = When::Finished;
        AnimatorId parameter;
        float fadeSeconds = 0;
    };

    /// An animator begins in the first.
    std::vector<State> states;
    /// The first that applies is taken, one a frame.
    std::vector<Transition> transitions;
    /// The normalised time at which an animator begins: 1 for a door that rests at the end of "Close".
    float startTime = 0;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;
