#pragma once

#include "engine/audio/audio_source.h"

// The ways in which a scene gives an object a voice. One that sounds the same everywhere is a plain `AudioSource`.

namespace Content {

/// How far a sound carries, in metres: at its full level up to `near`, and gone at `far`.
struct Reach {
    float near = 0;
    float far = 0;
};

namespace Heard {
inline constexpr Reach CloseBy{1.2f, 4};
inline constexpr Reach InTheRoom{1.6f, 9};
inline constexpr Reach InTheHouse{2, 18};
inline constexpr Reach DownTheStreet{6, 70};
} // namespace Heard

/// For a component to play its clips on.
AudioSource& AddPlacedSource(GameObject& object, Reach reach = Heard::InTheHouse);

/// Sounds for as long as the object is active. Call it while the scene is being built.
AudioSource& AddLoop(GameObject& object, ClipPtr clip, Reach reach = Heard::InTheRoom);

/// Sounds once whenever the object is switched on. Call it while the scene is being built.
AudioSource& AddBurst(GameObject& object, ClipPtr clip, Reach reach = Heard::DownTheStreet);

} // namespace Content
