/*
 * Writes the night's number and the clock from the manager's state. OnUpdate asks for both on
 * every frame in which they are visible, and the last shown values keep a text from being set
 * again until it differs. A language change resets those values to -1, which forces a rewrite.
 */
#include "game/night/night_hud_controller.h"

#include "engine/ui/text.h"
#include "game/night/game_manager.h"
#include "services/localisation.h"

namespace Hollenby {

void NightHUDController::OnCreate() {
    FindIfUnset(gameManager);
    Service<Localisation>().changed.Add(*this, &NightHUDController::Rewrite);
}

void NightHUDController::Rewrite() {
    lastNight = -1;
    lastQuantizedMinutes = -1;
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
        SetText(nightText,
                Service<Localisation>().TranslateWith("NightLine", "NIGHT {night:02}", fmt::arg("night", night)));
    }
}

void NightHUDController::ShowTime(float progress) {
    const float wholeNight = std::max(nightHours * 60, 0.0f);
    // The half rounds to the nearest minute, and the cap keeps it from passing the end of the
    // night.
    const int exact = static_cast<int>(std::min(wholeNight * progress + 0.5f, wholeNight));
    // At progress 0.26 of six hours, 93.6 + 0.5 is cut to 94 and then to 90, shown as 01:30.
    const int minutes = exact - exact % 10;
    if (minutes != std::exchange(lastQuantizedMinutes, minutes)) {
        // The first hour reads 12, as midnight does on a 12-hour clock.
        const int hour = minutes < 60 ? 12 : std::min(minutes / 60, 12);
        // A language that keeps time by 24 hours takes `hour24`.
        SetText(timeText,
                Service<Localisation>().TranslateWith("NightClock", "{hour:02}:{minute:02} AM", fmt::arg("hour", hour),
                                                      fmt::arg("hour24", hour % 12), fmt::arg("minute", minutes % 60)));
    }
}

} // namespace Hollenby
