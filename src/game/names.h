#pragma once

#include "engine/scene/layers.h"

#include <string_view>

// The names by which the rules and the scenes know the same things.

namespace Layer {
/// What the interaction ray may use.
inline constexpr int Interaction = FirstFreeLayer;
inline constexpr int Player = FirstFreeLayer + 1;
inline constexpr int Stalker = FirstFreeLayer + 2;
inline constexpr int Ladder = FirstFreeLayer + 3;
/// Solid, but the stalker is seen through it: glass, railings, low cover, the edge of the world.
inline constexpr int SeeThrough = FirstFreeLayer + 4;
/// The leaf of a door that cannot be seen through. The use ray finds it by its component.
inline constexpr int Door = FirstFreeLayer + 5;

inline constexpr std::string_view InteractionName = "Interaction";
} // namespace Layer

namespace Tag {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view MainCamera = "MainCamera";
} // namespace Tag

namespace Message {
/// The player has used the object.
inline constexpr std::string_view Interaction = "Interaction";
/// The player, or a neighbour, has used a door or drawer that an animator moves.
inline constexpr std::string_view ObjectClicked = "ObjectClicked";
/// The player has tried a locked entrance door.
inline constexpr std::string_view OnDoorLockedClicked = "OnDoorLockedClicked";
} // namespace Message

namespace SceneName {
inline constexpr std::string_view Boot = "Boot";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Intro = "Intro";
inline constexpr std::string_view Gameplay = "Gameplay";
} // namespace SceneName

/// The keys of the store.
namespace StoreKey {
inline constexpr std::string_view CurrentNight = "CurrentNight";
inline constexpr std::string_view SavedMaxNight = "SavedMaxNight";
inline constexpr std::string_view MaxCompletedNight = "MaxCompletedNight";
inline constexpr std::string_view Difficulty = "Difficulty";
inline constexpr std::string_view TotalPlayTime = "TotalPlayTime";
inline constexpr std::string_view HasPlayed = "HasPlayed";
inline constexpr std::string_view GamePlayCount = "GamePlayCount";
inline constexpr std::string_view DidTutorial = "didTutorial";
inline constexpr std::string_view SensitivitySlider = "SensitivitySlider";
inline constexpr std::string_view QualityLevel = "QualityLevel";
inline constexpr std::string_view UserID = "UserID";
} // namespace StoreKey
