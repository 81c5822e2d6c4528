#pragma once

#include "playtest/bot/cast.h"

/// What has to be done next for a chore.
struct Errand {
    /// The thing to use; none while the chore is getting on by itself.
    const GameObject* thing = nullptr;
    bool needsEmptyHands = false;
};

/// `thing` is also none when the chore can no longer be done: `IsUnderWay` tells the two apart.
Errand NextErrand(const Cast& cast, std::string_view taskId);

/// The player has started something that takes its time: a fill, a flush, a wash, the microwave or the shower.
bool IsUnderWay(const Cast& cast);
/// Of those, a fill or the shower, which hold him too.
bool IsFrozenByChore(const Cast& cast);
/// Of those, all but the flush, which hold the night.
bool IsNightHeldByChore(const Cast& cast);
