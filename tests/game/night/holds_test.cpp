/*
 * Overlaps death, the pause panel, hiding, conversations and the tutorial, then checks walking,
 * the night, the stalker and the time scale. Holds builds a night with a stalker, a death panel, a
 * pause panel and a wardrobe, and ExpectFree is the shared test of freedom. Tutorial builds on it
 * and adds the lessons, which are done in order. Overlaps matter because a hold that restores the
 * state it found can bring back another hold's lock.
 */
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/house/simple_open_close.h"
#include "game/items/item_object.h"
#include "game/night/configuration_panel_manager.h"
#include "game/night/death_manager.h"
#include "game/night/dialogue_night_pause.h"
#include "game/night/night_test.h"
#include "game/night/notification_system.h"
#include "game/night/pause_tester.h"
#include "game/night/tutorial_manager.h"
#include "game/stalker/hide_manager.h"
#include "game/stalker/hide_object.h"
#include "game/stalker/stalker_ai.h"
#include "services/dialogue.h"

// Everything that takes the controls or the night from the player, and has to give them back.

namespace Hollenby {
namespace {

class Holds : public NightTest {
protected:
    // The extra set-up runs inside Build, after the shared objects exist and before night 1 is
    // awaited.
    void BuildWith(const std::function<void()>& more = [] {}) {
        Build([&] {
            // Above and behind the player, so that being turned to it shows clearly in the view.
            stalker = Spawn<StalkerAI>({0, 3.5f, -2});
            death = Spawn<DeathManager>();
            death->deathPanelRoot = scene.Create("Death Panel");
            pause = Spawn<ConfigurationPanelManager>();
            pause->sensitivitySlider = Spawn<Slider>();
            wardrobe = Spawn<HideObject>();
            wardrobe->hideCamera = Spawn<Camera>();
            Spawn<HideManager>();
            more();
        });
        AwaitNight(1);
    }

    void Press(Key key) {
        input.TapKey(key);
        Step();
    }

    void BeCaught() {
        death->HandlePlayerDeath(&stalker->Object());
        // Long enough for the turn to the stalker to finish and for the game to stop.
        Run(2.6s);
    }

    void ExpectFree() {
        EXPECT_TRUE(CanWalk());
        EXPECT_FALSE(manager->IsPaused());
        EXPECT_FALSE(stalker->IsExternallyPaused());
        EXPECT_EQ(clock.TimeScale(), 1);
    }

    Ref<StalkerAI> stalker;
    Ref<DeathManager> death;
    Ref<ConfigurationPanelManager> pause;
    Ref<HideObject> wardrobe;
};

TEST_F(Holds, DeathTurnsTheViewAndStopsTheGameAndAReviveGivesBackWhatThereWas) {
    BuildWith();
    // Jumping is off before the death, so a revive that simply switched everything on would be
    // caught.
    player->Movement.Jump.AllowJump = false;
    const float progress = manager->NightProgress01();
    BeCaught();

    EXPECT_THAT(player->Main.Camera->Object().Forward(), IsNear(Normalized({0, 1, -1}), 0.05f));
    EXPECT_TRUE(death->deathPanelRoot->IsActive());
    EXPECT_EQ(clock.TimeScale(), 0);
    EXPECT_FALSE(CanWalk());

    death->RewardGivenRevive();
    ExpectFree();
    EXPECT_FALSE(player->Movement.Jump.AllowJump);
    EXPECT_EQ(manager->NightProgress01(), progress);
}

TEST_F(Holds, ThePausePanelDoesNotOpenOverADeath) {
    BuildWith();
    BeCaught();
    Press(Key::Escape);
    death->RewardGivenRevive();

    EXPECT_FALSE(pause->IsOpen());
    ExpectFree();
}

TEST_F(Holds, ARewardDoesNothingForTheLivingOrAfterTryingAgain) {
    BuildWith();
    // The pause panel holds time and the night here; a reward for a living player must not release
    // them.
    Press(Key::Escape);
    death->RewardGivenRevive();
    EXPECT_TRUE(manager->IsPaused());
    EXPECT_EQ(clock.TimeScale(), 0);
    Press(Key::Escape);

    BeCaught();
    death->HandleTryAgainClicked();
    death->RewardGivenRevive();
    EXPECT_TRUE(death->IsPlayerDead());
    EXPECT_EQ(log.Count(LogLevel::Error, "no scene"), 1) << "this scene was never registered";
}

TEST_F(Holds, ThePausePanelHoldsEverythingAndItsSliderIsKept) {
    BuildWith();
    Press(Key::Escape);
    EXPECT_FALSE(CanWalk());
    EXPECT_TRUE(stalker->IsExternallyPaused());

    pause->sensitivitySlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(player->Controls.MouseSensitivity, 1.2f);
    EXPECT_EQ(Store(saveFolder.Path()).GetFloat("SensitivitySlider"), 0.25f);

    Press(Key::Escape);
    ExpectFree();
}

TEST_F(Holds, PausingInAHidingSpotAsTheNightEndsDoesNotCostTheControls) {
    BuildWith();
    wardrobe->Object().SendMessage(Message::Interaction);
    // The night ends while the wardrobe still holds the controls, and the panel opens and closes
    // across that change. Closing it must not bring back the held state.
    manager->CompleteNight();
    Press(Key::Escape);
    Step(5);
    Press(Key::Escape);

    AwaitNight(2);
    ExpectFree();
}

TEST_F(Holds, AConversationHoldsTheNightUntilItEndsOrIsCancelled) {
    BuildWith([&] { player->Object().Add<DialogueNightPause>(); });
    for (const std::string_view ending : {Message::OnConversationEnd, Message::OnConversationCancelled}) {
        player->Object().SendMessage(Message::OnConversationStart);
        EXPECT_TRUE(manager->IsPaused());
        EXPECT_TRUE(stalker->IsExternallyPaused());
        player->Object().SendMessage(ending);
        ExpectFree();
    }
}

TEST_F(Holds, TheDebugButtonStopsTimeWithoutAPauseRequest) {
    BuildWith();
    auto& button = Spawn<Button>();
    auto& tester = button.Object().Add<PauseTester>();
    button.clicked.Raise();
    EXPECT_EQ(clock.TimeScale(), 0);
    EXPECT_FALSE(manager->IsPaused());

    tester.TogglePause();
    ExpectFree();
}

class Tutorial : public Holds {
protected:
    Tutorial() {
        BuildWith([&] {
            tutorial = Spawn<TutorialManager>();
            tutorial->player = player;
            tutorial->playerInventory = player->Object().Get<Pacewright::PlayerInventory>();
            tutorial->gameManager = manager;
            tutorial->tutorialDoor = Spawn<Lanecrest::SimpleOpenClose>();
            tutorial->notificationSystem = Spawn<NotificationSystem>();
        });
    }

    void Look(const Vec2& angles) {
        player->TargetLookAngles = angles;
        Step(2);
    }

    void Walk(Duration duration) {
        input.PressKey(Key::W);
        Run(duration);
        input.ReleaseKey(Key::W);
    }

    void ReachTheLastHint() {
        // The order matters: lessons come one at a time, and looking round is first because the
        // player cannot walk until it is done.
        Look({20, 0});
        Walk(1s);
        tutorial->tutorialDoor->ObjectClicked();
        Spawn<ItemObject>().Object().SendMessage(Message::Interaction);
        Step(3);
        // On failure ASSERT leaves just this helper; the calling test goes on.
        ASSERT_EQ(tutorial->CurrentStep(), TutorialManager::TutorialStep::Flashlight);
    }

    Ref<TutorialManager> tutorial;
};

TEST_F(Tutorial, TeachesOneThingAtATimeWhileTheFirstNightRuns) {
    EXPECT_FALSE(manager->IsPaused());
    // Measured from zero, (7, 7) is 9.90 degrees away and not enough; (6.1, 8) is 10.06 and
    // completes the lesson.
    Look({7, 7});
    EXPECT_FALSE(CanWalk());
    Look({6.1f, 8});
    EXPECT_TRUE(CanWalk());

    ReachTheLastHint();
    EXPECT_FALSE(tutorial->IsTutorialComplete());
    Run(6.1s);
    EXPECT_EQ(Saved("didTutorial"), 1);
    ExpectFree();
}

TEST_F(Tutorial, BeingTurnedToTheStalkerDoesNotLeaveThePlayerUnableToWalk) {
    // He is caught before any lesson is done, and the turn to the stalker moves the view without
    // the player's doing.
    BeCaught();
    death->RewardGivenRevive();
    Step(2);
    ExpectFree();
}

TEST_F(Tutorial, DoesNotSetThePlayerFreeInTheMiddleOfAConversation) {
    ReachTheLastHint();
    // These two calls stand in for a conversation: the controls are taken and one pause request is
    // made. The 7 s outlast the last hint, which is over within 6.1 s.
    SetCanAct(player, false);
    manager->pauseNight();
    Run(7s);

    EXPECT_FALSE(CanWalk());
    EXPECT_TRUE(manager->IsPaused());
}

TEST_F(Tutorial, DoesNotEndWhileThePlayerHides) {
    ReachTheLastHint();
    wardrobe->Object().SendMessage(Message::Interaction);
    // Long enough for the hint to run out, yet the tutorial must not finish and free a hidden
    // player.
    Run(7s);
    EXPECT_FALSE(CanWalk());

    manager->LeaveHide();
    Run(7s);
    EXPECT_TRUE(tutorial->IsTutorialComplete());
    ExpectFree();
}

} // namespace
} // namespace Hollenby
