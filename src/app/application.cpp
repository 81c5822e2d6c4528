#include "app/application.h"

#include "content/scenes/scenes.h"
#include "engine/graphics/display.h"
#include "engine/ui/fonts.h"
#include "services/build_settings.h"
#include "services/store.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr std::string_view QualityKey = "DisplayQuality";

/// Modelling a scene takes far more memory than the scene keeps, and the allocator would hold on to it all.
void ReturnFreeMemoryAfterLoads([[maybe_unused]] SceneLoader& loader, [[maybe_unused]] const Lifetime& lifetime) {
#ifdef __GLIBC__
    // Left to themselves these two grow with the largest block that has been freed.
    constexpr int largeBlock = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, largeBlock);
    loader.loaded.Add(lifetime, [](const std::string&) { malloc_trim(0); });
#endif
}

} // namespace

Application::Application(const Settings& settings)
    : runtime({.seed = settings.seed,
               .assetFolder = ThisBuild().assetFolder,
               .saveFolder = settings.saveFolder,
               .waitForJobs = settings.waitForJobs}) {
    runtime.Get<Fonts>();
    RememberQuality();
    ReturnFreeMemoryAfterLoads(runtime.GetLoader(), lifetime);
    Content::RegisterScenes(runtime);
}

void Application::Launch() {
    runtime.GetLoader().Load(0);
    runtime.GetLoader().FinishLoad();
}

void Application::Quit() {
    runtime.Quit();
    runtime.Get<Store>().Save();
}

void Application::RememberQuality() {
    auto& store = runtime.Get<Store>();
    auto& display = runtime.Get<Display>();
    display.SetQualityLevel(store.GetInt(QualityKey, Display::DefaultQuality));
    display.qualityChanged.Add(lifetime, [&store](int level) {
        store.SetInt(QualityKey, level);
        store.Save();
    });
}
