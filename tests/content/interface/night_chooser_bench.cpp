/*
 * Times the night chooser with a thousand nights, once for opening and closing it and once for
 * scrolling through it. Both build the same menu outside the timed loop, and a timed frame
 * includes the drawing of the interface.
 */
#include "content/interface/main_menu.h"
#include "engine/ui/interface.h"
#include "game/menus/choose_night_manager.h"
#include "services/store.h"
#include "support/folders.h"

#include <benchmark/benchmark.h>

namespace {

struct MenuWithAThousandNights {
    MenuWithAThousandNights() {
        runtime.Get<Store>().SetInt(StoreKey::SavedMaxNight, 1000);
        runtime.GetScene().Build([&] { Content::AddMainMenu(runtime.GetScene(), nullptr); });
        chooser = runtime.GetScene().Find<Hollenby::UI::ChooseNightManager>();
        Frame();
    }

    void Frame() {
        runtime.Step(1.0 / 60);
        // Keeps the compiler from dropping a picture that nobody looks at.
        benchmark::DoNotOptimize(runtime.Get<Interface>().Draw());
    }

    // Declared before the runtime, so the folder is there when the runtime starts and goes after
    // it.
    TemporaryFolder saves;
    Runtime runtime{{.assetFolder = AssetFolder(), .saveFolder = saves.Path()}};
    Ref<Hollenby::UI::ChooseNightManager> chooser;
};

void OpenAndCloseTheNightChooser(benchmark::State& state) {
    MenuWithAThousandNights menu;
    for ([[maybe_unused]] auto round : state) {
        menu.chooser->OpenChooseNight();
        menu.Frame();
        menu.chooser->CloseChooseNight();
        menu.Frame();
    }
}
BENCHMARK(OpenAndCloseTheNightChooser)->Unit(benchmark::kMillisecond);

void ScrollTheNightChooser(benchmark::State& state) {
    MenuWithAThousandNights menu;
    menu.chooser->OpenChooseNight();
    auto& input = menu.runtime.Get<Input>();
    input.PressFinger(0, {640, 400});
    float travelled = 0;
    for ([[maybe_unused]] auto frame : state) {
        // The finger stays down and moves 30 pixels a frame. After 19980 the distance wraps to 10,
        // so the list jumps back and the scroll never runs out.
        travelled = Repeat(travelled + 30, 20000);
        input.MoveFinger(0, {640, 400 - travelled});
        menu.Frame();
    }
}
BENCHMARK(ScrollTheNightChooser)->Unit(benchmark::kMillisecond);

} // namespace
