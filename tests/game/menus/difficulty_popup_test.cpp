/*
 * Drives the difficulty panel through its toggle and its level choices, and reads back the popup's
 * scale and text. The fixture wires the manager to a bare panel and sets the popup to zero scale
 * before the first step, so opening can be seen as growth from nothing.
 */
#include "game/menus/difficulty_manager.h"
#include "services/localisation.h"
#include "support/scene_test.h"

namespace {

class DifficultyPopup : public SceneTest {
protected:
    DifficultyPopup() {
        manager.difficultyPanel = panel;
        manager.difficultyPopup = popup.Add<RectTransform>();
        manager.difficultyDescriptionText = popup.Add<Text>();
        popup.SetLocalScale({});
        Step();
    }

    Hollenby::UI::DifficultyManager& manager = Spawn<Hollenby::UI::DifficultyManager>();
    GameObject& panel = scene.Create("Panel");
    GameObject& popup = panel.AddChild("Popup");
};

TEST_F(DifficultyPopup, ItOvershootsAndSettlesEvenWhileTimeStandsStill) {
    clock.SetTimeScale(0);
    // Seventy steps of 0.0025 s cover 0.175 s, fine enough to catch the 1.08 peak. With time scale
    // 0 the popup has to run on unscaled time.
    frameLength = 0.0025;
    manager.ToggleDifficultyPanel();
    float largest = 0;
    for (int frame = 0; frame < 70; ++frame, Step()) {
        largest = std::max(largest, popup.LocalScale().x);
    }

    EXPECT_NEAR(largest, 1.08f, 0.005f);
    EXPECT_EQ(popup.LocalScale(), Vec3(1));
}

TEST_F(DifficultyPopup, ASecondToggleClosesItFromWhereverItHadGot) {
    manager.ToggleDifficultyPanel();
    Step(2);
    const float reached = popup.LocalScale().x;
    manager.ToggleDifficultyPanel();
    Step();
    EXPECT_THAT(popup.LocalScale().x, testing::AllOf(testing::Gt(0), testing::Lt(reached)));

    Run(0.2s);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(DifficultyPopup, TheDescriptionFollowsTheChoiceAndTheLanguageButNotALockedLevel) {
    manager.SelectHard();
    // Madness is locked here, so Hard stays chosen and its text is the one translated.
    manager.SelectMadness();
    auto& localisation = runtime.Get<Localisation>();
    localisation.SetCurrentLanguage("ru");

    EXPECT_EQ(manager.difficultyDescriptionText->GetText(), localisation.Translate("HardDescription"));
}

} // namespace
