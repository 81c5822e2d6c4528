/*
 * Puts the words of each language into the real labels of the menu, the advert and the night, on a
 * narrow screen, and checks that the glyphs exist and that the text fits. InEachLanguage switches
 * the language and repeats a check, and the scene stays the same from one language to the next. A
 * check must therefore leave the scene fit for the next round, though it may overwrite the text of
 * labels.
 */
#include "content/interface/main_menu.h"
#include "content/scenes/lasting_services.h"
#include "content/scenes/scenes.h"
#include "engine/graphics/display.h"
#include "engine/ui/button.h"
#include "engine/ui/fonts.h"
#include "engine/ui/lists.h"
#include "engine/ui/text.h"
#include "game/chores/task_manager.h"
#include "game/house/password_box.h"
#include "game/menus/choose_night_manager.h"
#include "game/menus/difficulty_manager.h"
#include "game/neighbours/dialogue_box.h"
#include "game/night/notification_system.h"
#include "services/dialogue.h"
#include "services/localisation.h"
#include "services/localised_text.h"
#include "services/store.h"
#include "support/scene_test.h"

namespace {

using namespace Hollenby;

class EveryLanguage : public SceneTest {
protected:
    /// The narrowest screen.
    EveryLanguage() { runtime.Get<Display>().size = {960, 720}; }

    // Measures in the label itself, with its own font, size and box. The words stay in it
    // afterwards.
    void ExpectToFit(Text& label, std::string_view words) {
        label.SetText(words);
        EXPECT_TRUE(fonts.HasGlyphsFor(words)) << words;
        EXPECT_FALSE(label.Overflows()) << words;
    }

    void ExpectTermToFit(Text& label, std::string_view term) {
        // Looks in the table first, so a term that is missing is reported by name and not just as
        // a text that looks odd.
        EXPECT_TRUE(localisation.CurrentLanguage().texts.contains(term)) << term;
        ExpectToFit(label, localisation.Translate(term));
    }

    /// Shown or not.
    void ExpectAllLabelsToFit() {
        // Lists that are hidden may not have been laid out yet, and the labels in them have no
        // true size until they are.
        for (GridLayout* list : scene.FindAll<GridLayout>(Search::IncludeInactive)) {
            list->Arrange();
        }
        for (Text* label : scene.FindAll<Text>(Search::IncludeInactive)) {
            // A localised label is tested by its term, not by the text it holds, so a hidden one
            // need not have followed the change of language.
            if (const auto* localised = label->Object().Get<LocalisedText>()) {
                ExpectTermToFit(*label, localised->Term());
            } else {
                ExpectToFit(*label, label->GetText());
            }
        }
    }

    /// Set in the lines that its words give, and no more.
    static void ExpectUnbroken(Text& label) {
        // "One\nTwo" should take two lines; a third would mean that the label had to wrap.
        const auto breaks = std::ranges::count(label.GetText(), '\n');
        EXPECT_EQ(label.LineCount(), 1 + breaks) << label.GetText();
    }

    void InEachLanguage(const std::function<void()>& check) {
        for (const Localisation::Language& language : localisation.Languages()) {
            SCOPED_TRACE(language.code);
            localisation.SetCurrentLanguage(language.code);
            check();
        }
    }

    Localisation& localisation = runtime.Get<Localisation>();
    Fonts& fonts = runtime.Get<Fonts>();
};

TEST_F(EveryLanguage, HasEveryTermAndTheGlyphsToShowIt) {
    ASSERT_EQ(localisation.Languages().size(), 4U);
    InEachLanguage([&] {
        const Localisation::Table& texts = localisation.CurrentLanguage().texts;
        // Goes through the terms of each language, its own included, so a term that a single
        // language has is missed in the others, and an empty text is caught too.
        for (const Localisation::Language& other : localisation.Languages()) {
            for (const auto& [term, text] : other.texts) {
                const auto own = texts.find(term);
                EXPECT_TRUE(own != texts.end() && !own->second.empty() && fonts.HasGlyphsFor(own->second)) << term;
            }
        }
    });
}

TEST_F(EveryLanguage, FitsTheMenuAndTheAdvert) {
    // Night 101 makes for long, three-digit labels, and having played brings out the Difficulty
    // entry.
    runtime.Get<Store>().SetInt(StoreKey::CurrentNight, 101);
    runtime.Get<Store>().SetInt(StoreKey::HasPlayed, 1);
    scene.Build([&] {
        Content::AddLastingServices(runtime);
        Content::AddMainMenu(scene, nullptr);
    });
    Step();
    InEachLanguage([&] {
        scene.Find<UI::ChooseNightManager>()->OpenChooseNight();
        Step();
        ExpectAllLabelsToFit();
        for (Text* label : scene.FindAll<Text>(Search::IncludeInactive)) {
            const auto* localised = label->Object().Get<LocalisedText>();
            if (localised && localised->Term() == "AdvertTagline") {
                ExpectUnbroken(*label);
            }
        }
        // The descriptions share one label, which shows one level at a time, so each has to be
        // tried in it.
        for (int level = 0; level <= static_cast<int>(GameDifficulty::Impossible); ++level) {
            ExpectTermToFit(*scene.Find<UI::DifficultyManager>()->difficultyDescriptionText,
                            UI::DifficultyManager::GetDescriptionTerm(static_cast<GameDifficulty>(level)));
        }
    });
}

TEST_F(EveryLanguage, FitsTheNight) {
    Content::RegisterScenes(runtime);
    runtime.GetLoader().Load(SceneName::Gameplay);
    Run(1s);
    TaskManager& board = *TaskManager::Instance();
    // Fills the list far beyond a usual night, so more of the chores' names are tried and the rows
    // are at their most crowded.
    board.tasksPerNight = 9;
    const auto& conversation = *scene.Find<DialogueBox>(Search::IncludeInactive);
    const auto& notices = *scene.Find<NotificationSystem>();

    InEachLanguage([&] {
        // Chores from the round before are cleared first, so the rows are made afresh with the
        // language now set.
        board.ResetAllPuzzles();
        board.StartTasks();
        Step();
        ASSERT_EQ(board.SelectedTaskCount(), 9);
        ExpectAllLabelsToFit();
        const Rect notice = ScreenRectOf(notices.popupRect->Object());
        int listed = 0;
        // The count goes up with each row, and the notice is compared with the first three alone:
        // at the fourth, 4 > 3 already settles the condition.
        for (const TaskObject* row : scene.FindAll<TaskObject>()) {
            ExpectUnbroken(*row->taskText);
            // A night usually has three chores.
            EXPECT_TRUE(++listed > 3 || !notice.Touches(ScreenRectOf(row->Object())))
                << "a notice covers chore " << listed;
        }
        for (Text* label : scene.FindAll<Text>(Search::IncludeInactive)) {
            const auto* localised = label->Object().Get<LocalisedText>();
            if (localised && localised->Term().starts_with("Hint")) {
                ExpectUnbroken(*label);
            }
        }
        GameObject& keypad = *scene.Find<PasswordBoxInteractable>()->keypadUI;
        // The search for keys sees active objects only, so the keypad has to be shown first. It is
        // hidden again below for the next language.
        keypad.SetActive(true);
        const auto keyAt = [&](std::string_view digit) {
            const auto keys = scene.FindAll<Button>();
            return ScreenRectOf(
                (*std::ranges::find(keys, digit, [](const Button* key) { return key->Object().name; }))->Object());
        };
        EXPECT_LT(keyAt("1").max.x, keyAt("3").min.x) << "the keypad runs as a telephone's in every language";
        keypad.SetActive(false);
        for (const std::string_view notice :
             {std::string_view(notices.neighborHintMessage), std::string_view("TrapdoorLocked")}) {
            ExpectTermToFit(*notices.popupText, notice);
            ExpectUnbroken(*notices.popupText);
        }
        // Goes through the conversations without playing them. A line that lacks the current
        // language makes at() throw, which fails the test.
        for (const auto& [title, lines] : runtime.Get<Dialogue>().All()) {
            for (const DialogueLine& line : lines) {
                ExpectToFit(*conversation.speakerText, line.speaker.at(localisation.CurrentLanguage().code));
                ExpectToFit(*conversation.lineText, line.text.at(localisation.CurrentLanguage().code));
            }
        }
    });
}

} // namespace
