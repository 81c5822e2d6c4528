#pragma once

#include "content/characters/figure.h"

namespace Content::Anatomy {

namespace StalkerState {
inline constexpr AnimatorId Stand{"Stand"};
/// Bent down to whoever stands before him.
inline constexpr AnimatorId Loom{"Loom"};
inline constexpr AnimatorId Run{"Run"};
/// In a chase with nowhere left to run: hunched over, outside the place where the player hides.
inline constexpr AnimatorId Peer{"Peer"};
inline constexpr AnimatorId Lunge{"Lunge"};
inline constexpr AnimatorId Straighten{"Straighten"};
} // namespace StalkerState

/// The bool that tells running from peering.
inline constexpr AnimatorId StalkerHalted{"Halted"};

/// The bool that makes him bend down to somebody who has come close.
inline constexpr AnimatorId StalkerApproached{"Approached"};

Figure MakeStalker();
AnimatorControllerPtr MakeStalkerMoves(const Skeleton& skeleton);

} // namespace Content::Anatomy
