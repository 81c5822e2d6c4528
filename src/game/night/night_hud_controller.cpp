#include "game/night/night_hud_controller.h"

#include "engine/ui/text.h"
#include "game/night/game_manager.h"

namespace Hollenby {

void NightHUDController::OnCreate() {
    FindIfUnset(gameManager);
}

void NightHUDController::OnUpdate() {
    if (!gameManager) {
        return;
    }
    const bool isVisible = !onlyShowDuringNight || gameManager->IsNightRunning();
    SetEnabled(nightText, isVisible);
    SetEnabled(timeText, isVisible);
    if (isVisible) {
        ShowNight(gameManager->CurrentNight());
        ShowTime(gameManager->NightProgress01());
    }
}

void NightHUDController::ShowNight(int night) {
    if (night != std::exchange(lastNight, night)) {
        SetText(nightText, fmt::format("NIGHT {:02}", night));
    }
}

void NightHUDController::ShowTime(float progress) {
    const float wholeNight = std::max(nightHours * 60, 0.0f);
    const int exact = static_cast<int>(std::min(wholeNight * progress + 0.5f, wholeNight));
    const int minutes = exact - exact % 10;
    if (minutes != std::exchange(lastQuantizedMinutes, minutes)) {
        const int hour = minutes < 60 ? 12 : std::min(minutes / 60, 12);
        SetText(timeText, fmt::format("{:02}:{:02} AM", hour, minutes % 60));
    }
}

} // namespace Hollenby
