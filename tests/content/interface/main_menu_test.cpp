/*
 * Drives the main menu as a player would, by taps and keys on the controls that are shown, and
 * checks what appears, which scene is active and what was saved. Stored values are set before
 * Open, which loads the menu and fetches its controller. Results are often read through OnDisk, a
 * second Store on the same folder, so a value that was changed in memory but not saved fails the
 * test.
 */
#include "content/interface/main_menu.h"

#include "content/interface/widgets.h"
#include "content/scenes/boot_scene.h"

#include "engine/graphics/display.h"
#include "engine/ui/interface.h"
#include "game/menus/choose_night_button.h"
#include "game/menus/menu_controller.h"
#include "game/menus/menu_conventions.h"
#include "game/menus/scene_loaders.h"
#include "services/build_settings.h"
#include "services/links.h"
#include "services/review_prompt.h"
#include "services/store.h"
#include "support/scene_test.h"
#include "support/silent_clip.h"

namespace {

using namespace Hollenby::UI;
using testing::ElementsAre;

// Takes the place of the platform's review prompt, so a test can tell when and how often the menu
// asks.
struct CountingPrompt final : ReviewPrompt {
    void Request() override { ++requests; }
    int requests = 0;
};

// Wraps a plain function as a scene. It holds a function pointer, so the lambdas given to Register
// must capture nothing.
struct PlainScene final : SceneBlueprint {
    explicit PlainScene(void (*how)(Scene&)) : build(how) {}
    void Build(Runtime& runtime) const override { build(runtime.GetScene()); }
    void (*build)(Scene&);
};

/// The real menu, without the porch behind it, between the real boot scene and two empty ones.
class MainMenu : public SceneTest {
protected:
    // Boot is registered first because the launch test loads the scene of index 0.
    MainMenu() {
        loader.Register("Boot", [] { return Content::DrawBootScene([] { return nullptr; }); });
        Register("Menu", [](Scene& into) { Content::AddMainMenu(into, SilentClip("Click", 0.1f)); });
        Register("Intro", [](Scene& /*into*/) {});
        Register("Gameplay", [](Scene& /*into*/) {});
    }

    void Register(std::string name, void (*build)(Scene&)) {
        loader.Register(std::move(name), [=] { return std::make_shared<PlainScene>(build); });
    }

    // Loading takes effect over the next frames, hence the steps before the search. The controller
    // has to be fetched again after each load, since the old one went with its scene.
    void Open() {
        loader.Load("Menu");
        Step(2);
        menu = scene.Find<MenuController>();
    }

    void TapAt(const Vec2& pixel) {
        input.Tap(pixel);
        Run(0.25s);
    }

    // Fails when the control is not shown, then taps the middle of its rectangle. What lies on top
    // at that point gets the tap, as with a real finger.
    void Tap(std::string_view name) {
        ASSERT_TRUE(Shows(name)) << name;
        TapAt(ScreenRectOf(interface.FindControl(name)->Object()).Centre());
    }

    bool Shows(std::string_view name) { return interface.FindControl(name) != nullptr; }
    /// What has been saved.
    Store OnDisk() const { return Store(saveFolder.Path()); }

    // Matches the whole text, not a part of it, and gives null when no label has it.
    Text* LabelSaying(std::string_view words) const {
        const auto labels = scene.FindAll<Text>();
        const auto found = std::ranges::find(labels, words, &Text::GetText);
        return found == labels.end() ? nullptr : *found;
    }

    SceneLoader& loader = runtime.GetLoader();
    Input& input = runtime.Get<Input>();
    Interface& interface = runtime.Get<Interface>();
    Store& store = runtime.Get<Store>();
    CountingPrompt& prompt = runtime.Provide<ReviewPrompt, CountingPrompt>();
    Ref<MenuController> menu;
    const Vec2 screenCentre{640, 360};
};

TEST_F(MainMenu, FromTheBootScreenTheFirstPlayLeadsToTheIntroAndTheNextToTheNight) {
    loader.Load(0);
    // The boot screen must still stand at 4.9 seconds and have given way to the menu by 5.2.
    Run(4.9s);
    EXPECT_EQ(loader.ActiveName(), "Boot");
    Run(0.3s);
    EXPECT_TRUE(LabelSaying("Night 1") && LabelSaying("00:00:00") && LabelSaying("v1.0.0"));
    EXPECT_FALSE(Shows("Difficulty"));

    TapAt(screenCentre);
    EXPECT_EQ(loader.ActiveName(), "Intro");
    EXPECT_EQ(OnDisk().GetInt("GamePlayCount"), 1);
    // The Intro registered here is empty, so the component that leads on to the night is added by
    // hand.
    Spawn<LoadGameplay>();
    Step(3);
    EXPECT_EQ(loader.ActiveName(), "Gameplay");

    Open();
    EXPECT_TRUE(Shows("Difficulty"));
    TapAt(screenCentre);
    // The intro was for the first play; with the count at 2 the menu goes straight to the night.
    EXPECT_EQ(loader.ActiveName(), "Gameplay");
    EXPECT_EQ(OnDisk().GetInt("GamePlayCount"), 2);
}

TEST_F(MainMenu, ASecondPressOfPlayNeitherCountsNorSkipsTheIntro) {
    Open();
    // Both calls come before a frame has passed, while the first load is still pending. A second
    // count would make this look like a later play and skip the intro.
    menu->PlayGame();
    menu->PlayGame();
    Step(4);

    EXPECT_EQ(loader.ActiveName(), "Intro");
    EXPECT_EQ(store.GetInt("GamePlayCount"), 1);
}

TEST_F(MainMenu, TheCounterIsWellFormedWhateverIsStoredAndIsSavedOnGoingToTheBackground) {
    // 3725.5 seconds are 1 hour, 2 minutes and 5 seconds. 25 hours wrap round to 1, and a negative
    // time shows as zero. For 3e38 just the shape is checked: each dot in the pattern stands for
    // one character.
    for (const auto& [stored, shown] :
         {std::pair{3725.5f, "01:02:05"}, {25 * 3600.0f, "01:00:00"}, {-7.0f, "00:00:00"}, {3e38f, "..:..:.."}}) {
        // The value is stored while another scene is active, so the menu that Open brings up
        // starts from it.
        loader.Load("Intro");
        Step();
        store.SetFloat("TotalPlayTime", stored);
        Open();
        EXPECT_THAT(menu->vhsCounterText->GetText(), testing::MatchesRegex(shown));
    }

    loader.Load("Intro");
    Step();
    // A float no longer notices a frame at this size.
    store.SetFloat("TotalPlayTime", 1e6f);
    Open();
    Run(2s);
    runtime.SetIsPaused(true);
    // Near a million, neighbouring floats lie 0.0625 apart, so a sixtieth of a second added to one
    // is rounded away. The two seconds can arrive only if they are gathered more finely before
    // they are stored.
    EXPECT_NEAR(OnDisk().GetFloat("TotalPlayTime"), 1e6 + 2, 0.1);
}

TEST_F(MainMenu, TheOtherGameAndTheReviewComeInTheirTimeAndEveryLinkOpens) {
    Open();
    Run(2.9s);
    EXPECT_FALSE(Shows("Quillmere"));
    // The popup is due between 2.9 and 5.8 seconds after opening. Even then the middle of the
    // screen must still belong to Play.
    Run(2.9s);
    EXPECT_EQ(interface.ControlAt(screenCentre), interface.FindControl("Play"));
    EXPECT_EQ(prompt.requests, 0);
    Tap("Close");
    EXPECT_FALSE(Shows("Quillmere"));
    // The review is asked for when the other game's popup is closed, not when it appears.
    EXPECT_EQ(prompt.requests, 1);

    menu->QuillmerePopup();
    for (const char* name : {"Quillmere", "Credits", "Community", "More games", "Videos", "Support us", "Close"}) {
        Tap(name);
    }
    const BuildSettings& build = ThisBuild();
    // Seven taps give five links, in the order of the taps: Credits and Close open none.
    EXPECT_THAT(runtime.Get<Links>().Opened(), ElementsAre(build.otherGameUrl, build.communityUrl, build.moreGamesUrl,
                                                           build.channelUrl, build.membershipUrl));
    EXPECT_FALSE(Shows("Quillmere"));
}

TEST_F(MainMenu, EveryPopupClosesByItsCrossTheBackKeyAndATouchBesideIt) {
    // Difficulty is offered only to someone who has played.
    store.SetInt("HasPlayed", 1);
    Open();
    // The loop runs long enough for the other game's popup to come up by itself and get in the way
    // of the taps.
    menu->shouldShowGamePopup = false;
    const std::function<void()> waysOut[] = {[&] { Tap("Close"); }, [&] { input.TapKey(Key::Escape); },
                                             [&] {
                                                 input.Tap({20, 360});
                                             }};
    for (const char* popup : {"Choose night", "Difficulty", "Settings", "Credits"}) {
        for (const auto& leave : waysOut) {
            Tap(popup);
            EXPECT_FALSE(Shows("Play")) << popup;
            leave();
            Run(0.25s);
            ASSERT_TRUE(Shows("Play")) << popup;
        }
    }
    // The rows of the chooser must be destroyed on closing and not just hidden, so inactive
    // objects are searched too.
    EXPECT_THAT(scene.FindAll<ChooseNightButton>(Search::IncludeInactive), testing::IsEmpty());
}

TEST_F(MainMenu, OnATallScreenPlayKeepsAnEighthOfTheHeightAndEachEntryATwelfth) {
    store.SetInt("HasPlayed", 1);
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), {1024, 768}, {720, 1280}, {1080, 2400}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        runtime.Get<Display>().size = size;
        Open();
        const auto height = static_cast<float>(size.y);
        const Rect play = ScreenRectOf(interface.FindControl("Play")->Object());
        // At a height of 720 Play needs 90 pixels and an entry 60. The floor forgives a lost
        // fraction: a twelfth of 1280 is 106.67, and 106 will do.
        EXPECT_GE(play.Size().y, std::floor(height / 8));
        float below = play.max.y;
        for (const std::string_view entry : {"Choose night", "Difficulty", "Settings", "Credits"}) {
            const Rect row = ScreenRectOf(interface.FindControl(entry)->Object());
            EXPECT_GE(row.Size().y, std::floor(height / 12)) << entry;
            // Y grows downwards, so each row must start where the one above it ended, give or take
            // half a pixel.
            EXPECT_GE(row.min.y, below - 0.5f) << entry;
            below = row.max.y;
        }
        EXPECT_LT(below, height) << "the column is all on the screen";
        const Rect title = ScreenRectOf(LabelSaying("PORCHLIGHT")->Object());
        EXPECT_GT(title.min.y, 0);
        EXPECT_LT(title.max.y, play.min.y);
    }
}

TEST_F(MainMenu, TheChooserListsEveryNightReachedAndStoresTheChoice) {
    // The current night is ahead of the saved maximum. The larger of the two sets the length of
    // the list, 12, and is saved as the new maximum.
    store.SetInt("CurrentNight", 12);
    store.SetInt("SavedMaxNight", 9);
    Open();
    Tap("Choose night");
    const auto nights = scene.FindAll<ChooseNightButton>();
    ASSERT_EQ(nights.size(), 12U);
    EXPECT_EQ(nights[11]->nightText->color, EntryColor::Selected);

    // Rows count from 0 and nights from 1, so index 2 is night 3.
    TapAt(ScreenRectOf(nights[2]->Object()).Centre());

    EXPECT_EQ(OnDisk().GetInt("CurrentNight"), 3);
    EXPECT_EQ(OnDisk().GetInt("SavedMaxNight"), 12);
    EXPECT_EQ(menu->nightText->GetText(), "Night 3");
    EXPECT_EQ(nights[2]->nightText->color, EntryColor::Selected);
    EXPECT_EQ(nights[11]->nightText->color, EntryColor::Unselected);
}

TEST_F(MainMenu, AHugeStoredNightGivesABoundedListThatOpensOnTheChosenNight) {
    store.SetInt("CurrentNight", 5000);
    store.SetInt("SavedMaxNight", 2'000'000'000);
    Open();
    // One long frame now covers the quarter second that each tap runs for, which spares the test
    // many frames with thousands of rows.
    frameLength = 0.25;
    Tap("Choose night");

    const auto nights = scene.FindAll<ChooseNightButton>();
    ASSERT_EQ(nights.size(), 9999U);
    const GameObject& chosen = nights[4999]->Object();
    // The control found at the middle of the row is the row itself, so the list has scrolled to
    // night 5000 and nothing covers it.
    EXPECT_EQ(ObjectOf(interface.ControlAt(ScreenRectOf(chosen).Centre())), &chosen);
    // The bound of 9999 is for the list alone; the stored maximum is left as it was.
    EXPECT_EQ(store.GetInt("SavedMaxNight"), 2'000'000'000);
}

TEST_F(MainMenu, OnlyUnlockedDifficultiesCanBeChosen) {
    store.SetInt("HasPlayed", 1);
    store.SetInt("MaxCompletedNight", 50);
    // 50 completed nights open the levels up to Madness. Impossible asks for 100, so the tap on it
    // must leave the saved choice alone.
    Open();
    Tap("Difficulty");
    for (const char* level : {"Ghost", "Easy", "Normal", "Hard", "Madness"}) {
        Tap(level);
        EXPECT_EQ(OnDisk().GetString("Difficulty"), level);
    }
    Tap("Impossible");

    EXPECT_EQ(OnDisk().GetString("Difficulty"), "Madness");
    EXPECT_EQ(LabelSaying("MADNESS")->color, EntryColor::Selected);
    EXPECT_EQ(LabelSaying("HARD")->color, EntryColor::Unselected);
    EXPECT_EQ(LabelSaying("IMPOSSIBLE")->color, EntryColor::Locked);
    EXPECT_TRUE(LabelSaying("Survive night 100") && !LabelSaying("Survive night 50"));
}

TEST_F(MainMenu, TheSettingsChangeTheQualityAndTheLanguageOfEverythingShown) {
    Open();
    Tap("Settings");
    // Opening the settings must not write a quality that nobody chose. Below, the default of -1
    // tells a missing key from the stored 0.
    EXPECT_FALSE(store.HasKey("QualityLevel"));
    for (const char* name : {"Quality", "Low", "Language", "Español"}) {
        Tap(name);
    }

    EXPECT_EQ(runtime.Get<Display>().QualityLevel(), 0);
    EXPECT_EQ(OnDisk().GetInt("QualityLevel", -1), 0);
    // The night, the Play button and the quality are translated at once, without loading the menu
    // again.
    EXPECT_TRUE(LabelSaying("Noche 1") && LabelSaying("JUGAR") && LabelSaying("Baja"));
}

} // namespace
