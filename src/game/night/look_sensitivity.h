#pragma once

#include "game/names.h"
#include "game/player/player.h"
#include "services/store.h"

namespace Hollenby {

/// Where the pause panel's slider was left, from 0 to 1.
inline float StoredSensitivitySlider(const Store& store) {
    return Clamp01(store.GetFloat(StoreKey::SensitivitySlider, 0.5f));
}

/// Does nothing without a player.
inline void ApplySensitivitySlider(Pacewright::Player* player, float slider) {
    constexpr float highestSensitivity = 4.8f;
    if (player) {
        player->Controls.MouseSensitivity = slider * highestSensitivity;
    }
}

} // namespace Hollenby
