/*
 * Shows a rewarded advert and pictures it in every language, then turns on the crash logger's
 * debug box for a last picture.
 */
#include "game/telemetry/ads_system.h"
#include "game/telemetry/crash_logger.h"
#include "playtest/tour/chapters.h"
#include "services/localisation.h"

void StageAdvert(Studio& studio) {
    studio.Launch();
    studio.Run(0.5s);
    studio.Find<AdsSystem>().OnShow_Reward({}, "tour");
    studio.Run(2s);
    studio.SnapAllShapes("quillmere");
    auto& localisation = studio.Service<Localisation>();
    // Skips the first language, which the picture above stands for, so the list must not be empty.
    for (const Localisation::Language& language : std::span(localisation.Languages()).subspan(1)) {
        localisation.SetCurrentLanguage(language.code);
        studio.SnapAllShapes("quillmere-" + language.code);
    }
    localisation.SetCurrentLanguage("en");

    studio.Run(3.5s);
    studio.Find<Hollenby::CrashLogger>().showDebugUI = true;
    studio.Snap("error-box");
}
