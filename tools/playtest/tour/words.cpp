#include "content/scenes/lasting_services.h"
#include "engine/input/input.h"
#include "game/names.h"
#include "game/night/configuration_panel_manager.h"
#include "game/night/tutorial_manager.h"
#include "playtest/tour/chapters.h"
#include "services/localisation.h"
#include "services/localised_text.h"
#include "services/store.h"

using namespace Hollenby;

namespace {

/// Every hint in turn, for the fingers and then for the keys.
void SnapHints(Studio& studio, const std::string& code) {
    const auto& tutorial = studio.Find<TutorialManager>();
    const std::array hints{tutorial.tutorialPanel1, tutorial.tutorialPanel2, tutorial.tutorialPanel3,
                           tutorial.tutorialPanel4, tutorial.tutorialPanel5};
    for (const bool isTouch : {true, false}) {
        studio.Service<Input>().SetLastInputWasTouch(isTouch);
        for (std::size_t shown = 0; shown < hints.size(); ++shown) {
            for (std::size_t hint = 0; hint < hints.size(); ++hint) {
                SetActive(hints[hint], hint == shown);
            }
            studio.SnapAllShapes(fmt::format("{}-hint-{}-{}", code, shown + 1, isTouch ? "touch" : "keys"));
        }
    }
}

void SnapDeath(Studio& studio, const std::string& code) {
    ShowDeath(studio);
    studio.SnapAllShapes(code + "-death");
    // The panel stops the clock, and a scene that is loaded over it would stand still.
    studio.GetRuntime().GetClock().SetTimeScale(1);
}

/// Each line that the intro shows.
void SnapIntro(Studio& studio, const std::string& code) {
    studio.Load(SceneName::Intro);
    const auto isCaption = [](const LocalisedText* text) { return text->Term().starts_with("Intro"); };
    const auto captions = studio.GetScene().FindAll<LocalisedText>();
    const LocalisedText& caption = **std::ranges::find_if(captions, isCaption);
    for (const std::string_view line : {"IntroPlace", "IntroWhy", "IntroNote", "IntroNoteEnd"}) {
        studio.RunUntil([&] { return caption.Term() == line; }, 30s);
        studio.Run(0.6s);
        studio.SnapAllShapes(fmt::format("{}-{}", code, line));
    }
}

} // namespace

/// The words of the intro and the night in every language, at every shape of screen: the intro's lines, the card, the
/// hints, the pause and the death.
void StageWords(Studio& studio) {
    Content::AddLastingServices(studio.GetRuntime());
    auto& localisation = studio.Service<Localisation>();
    for (const Localisation::Language& language : localisation.Languages()) {
        localisation.SetCurrentLanguage(language.code);
        SnapIntro(studio, language.code);
        studio.Service<Store>().SetInt(StoreKey::DidTutorial, 0);
        studio.Service<Store>().SetInt(StoreKey::CurrentNight, 2);
        studio.Load(SceneName::Gameplay);
        studio.Run(1s);
        studio.SnapAllShapes(language.code + "-title-card");
        studio.Run(5s);
        SnapHints(studio, language.code);

        auto& pause = studio.Find<ConfigurationPanelManager>();
        pause.OpenConfigurationPanel();
        studio.SnapAllShapes(language.code + "-pause");
        pause.ResumeGame();
        SnapDeath(studio, language.code);
    }
}
