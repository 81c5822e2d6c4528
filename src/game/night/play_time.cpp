/*
 * Loads, saves and formats a running total of seconds.
 */
#include "game/night/play_time.h"

#include "game/names.h"
#include "services/store.h"

#include <fmt/format.h>

#include <cmath>

void PlayTime::Load(const Store& store) {
    seconds = std::max(store.GetFloat(StoreKey::TotalPlayTime), 0.0f);
}

void PlayTime::Save(Store& store) const {
    store.SetFloat(StoreKey::TotalPlayTime, static_cast<float>(seconds));
    store.Save();
}

std::string PlayTime::Formatted() const {
    constexpr int minute = 60;
    constexpr int hour = 60 * minute;
    // Takes whole days off first: 90,061 seconds leave 3,661, shown as "01:01:01".
    const auto today = static_cast<int>(std::fmod(seconds, 24 * hour));
    return fmt::format("{:02}:{:02}:{:02}", today / hour, today % hour / minute, today % minute);
}
