/*
 * Builds the runtime, restores the saved picture quality and registers the scenes, then starts and
 * ends play. Both listeners are tied to `lifetime`, which is declared after `runtime` and so is
 * destroyed before it.
 */
#include "app/application.h"

#include "content/scenes/scenes.h"
#include "engine/core/memory.h"
#include "engine/graphics/display.h"
#include "engine/ui/fonts.h"
#include "services/build_settings.h"
#include "services/store.h"

namespace {

constexpr std::string_view QualityKey = "DisplayQuality";

} // namespace

Application::Application(const Settings& settings)
    : runtime({.seed = settings.seed,
               .assetFolder = ThisBuild().assetFolder,
               .saveFolder = settings.saveFolder,
               .waitForJobs = settings.waitForJobs}) {
    runtime.Get<Fonts>();
    RememberQuality();
    runtime.GetLoader().loaded.Add(lifetime, [](const std::string&) { ReturnFreeMemory(); });
    Content::RegisterScenes(runtime);
}

void Application::Launch() {
    runtime.GetLoader().Load(0);
    runtime.GetLoader().FinishLoad();
}

void Application::Quit() {
    // The game hears of the end first, so that values it stores in answer are still there to be
    // saved.
    runtime.Quit();
    runtime.Get<Store>().Save();
}

void Application::RememberQuality() {
    auto& store = runtime.Get<Store>();
    auto& display = runtime.Get<Display>();
    // The level is set before the listener is added, so restoring it does not write it back
    // through that listener.
    display.SetQualityLevel(store.GetInt(QualityKey, Display::DefaultQuality));
    display.qualityChanged.Add(lifetime, [&store](int level) {
        store.SetInt(QualityKey, level);
        store.Save();
    });
}
