/*
 * Photographs the boot sequence and then the menu, by tapping controls and pressing Escape as a
 * player would. One walk through the screens serves every language, and its callback decides how
 * each picture is named. The walk starts and ends on the main screen, so it can be repeated
 * without loading the scene again.
 */
#include "engine/ui/interface.h"
#include "game/names.h"
#include "playtest/tour/chapters.h"
#include "services/localisation.h"
#include "services/store.h"

namespace {

void Tap(Studio& studio, std::string_view name) {
    // The control is looked up by the same name in every language, then tapped at the centre of
    // its rectangle on the screen.
    const Ref<Control> control = studio.Service<Interface>().FindControl(name);
    studio.Service<Input>().Tap(ScreenRectOf(control->Object()).Centre());
    studio.Run(0.3s);
}

/// A phone held upright.
void SnapTall(Studio& studio, std::string_view name) {
    // `size` refers to the display's own setting, so a frame is stepped after each change, before
    // anything relies on the new shape.
    glm::ivec2& size = studio.Service<Display>().size;
    const glm::ivec2 usual = std::exchange(size, {720, 1280});
    studio.Step();
    studio.Snap(fmt::format("{}-720x1280", name));
    size = usual;
    studio.Step();
}

void Back(Studio& studio) {
    studio.Service<Input>().TapKey(Key::Escape);
    studio.Run(0.3s);
}

void ShowEveryScreen(Studio& studio, const std::function<void(std::string_view)>& snap) {
    snap("main");
    for (const auto& [entry, picture] :
         {std::pair{"Choose night", "nights"}, {"Difficulty", "difficulty"}, {"Credits", "credits"}}) {
        Tap(studio, entry);
        snap(picture);
        Back(studio);
    }
    // Language is opened from within Settings, so it takes two steps back to reach the main
    // screen.
    Tap(studio, "Settings");
    Tap(studio, "Language");
    snap("settings");
    Back(studio);
    Back(studio);
}

} // namespace

void StageBoot(Studio& studio) {
    studio.Launch();
    studio.Run(0.3s);
    studio.Snap("blue");
    studio.Run(1.3s);
    studio.Snap("tracking");
    studio.Run(1.8s);
    studio.SnapAllShapes("makers");
}

void StageMenu(Studio& studio) {
    studio.Load(SceneName::Menu);
    studio.Run(2s);
    studio.SnapAllShapes("first-launch");

    auto& store = studio.Service<Store>();
    // The menu is loaded again after these writes, so that it starts from a store with progress in
    // it.
    store.SetInt(StoreKey::HasPlayed, 1);
    store.SetInt(StoreKey::CurrentNight, 23);
    store.SetInt(StoreKey::SavedMaxNight, 41);
    studio.Load(SceneName::Menu);
    studio.Run(6s);
    ShowEveryScreen(studio, [&](std::string_view name) { studio.SnapAllShapes(name); });
    SnapTall(studio, "main");

    studio.Run(17s);
    studio.Snap("watched");

    auto& localisation = studio.Service<Localisation>();
    // The first language is skipped, and `subspan(1)` needs the list to hold at least one. These
    // names start with the language code, which keeps them apart from the pictures above.
    for (const Localisation::Language& language : std::span(localisation.Languages()).subspan(1)) {
        localisation.SetCurrentLanguage(language.code);
        ShowEveryScreen(
            studio, [&](std::string_view name) { studio.SnapAllShapes(fmt::format("{}-{}", language.code, name)); });
        SnapTall(studio, language.code + "-main");
    }
}
