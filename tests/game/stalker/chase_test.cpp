/*
 * Plays out chases, hiding and the warnings around them over short stretches of simulated time.
 * Tests set the scene inside BeginNight's callback, start a chase and then check the stalker's
 * position, his state or the player's death. Time limits often come in pairs, not yet caught at
 * first and caught soon after, which pins down the moment. Hiding is the Chase fixture under
 * another name, while Eyes needs only a bare scene.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/stalker/chase_ui_manager.h"
#include "game/stalker/eye_animator_manager.h"
#include "game/stalker/hide_object.h"
#include "game/stalker/stalker_test.h"

namespace Hollenby {
namespace {

class Chase : public StalkerTest {
protected:
    // At 25 frames a second, the wall test's limit of 0.3 a frame means 7.5 a second, and its 200
    // frames last 8 s.
    Chase() { frameLength = 0.04; }

    HideObject& AddSpot(float x) {
        auto& spot = Spawn<HideObject>({x, 0, 0});
        spot.hideCamera = spot.Object().AddChild("View").Add<Camera>();
        spot.hideLocator = spot.Object().AddChild("Locator");
        return spot;
    }

    static void Use(const HideObject& spot) { spot.Object().SendMessage(Message::Interaction); }

    /// From one side of the lane to the other.
    static constexpr Bounds Barrier{{-7, 0, -20}, {7, 4, -19}};
};

TEST_F(Chase, HeRunsRoundAWallToThePlayer) {
    const Bounds wall{{-7, 0, -20}, {4, 4, -19}};
    BeginNight([&] { LayMesh({wall}); });
    stalker->StartChase();
    EXPECT_TRUE(IsHeard());

    for (int frame = 0; frame < 200 && !death->IsPlayerDead(); ++frame) {
        const Vec3 before = Where();
        Step();
        // A jump past the wall would show as one long step, so he has to run through the gap
        // beyond x 4.
        ASSERT_LT(Distance(before, Where()), 0.3f);
        ASSERT_FALSE(wall.Contains(Where()));
    }
    EXPECT_TRUE(death->IsPlayerDead());
    EXPECT_FALSE(IsHeard());
}

TEST_F(Chase, WithoutAnAgentHeGoesStraightAndGivesUpWhenHisTimeIsOver) {
    // No mesh is laid, which leaves him without an agent. The chase lasts 4 s, so it is over when
    // the 5 s have run.
    BeginNight([&] { stalker->chaseDurationSeconds = 4; });
    stalker->AddAnger(80);
    stalker->StartChase();
    Run(5s);

    EXPECT_THAT(Where(), IsNear({0, Chest, -10}, 0.3f));
    EXPECT_FALSE(stalker->IsChasing());
    EXPECT_FALSE(IsHeard());
    EXPECT_FALSE(stalker->enemyAnimator->GetBool(StalkerParameter::Chase));
    EXPECT_LT(stalker->anger, 11);
}

TEST_F(Chase, HisOwnPausesNestAndStopHimButANightPauseAloneDoesNot) {
    BeginNight([&] { LayMesh(); });
    stalker->StartChase();
    Run(1s);
    stalker->PauseEnemy();
    stalker->PauseEnemy();
    stalker->ResumeEnemy();
    const Vec3 held = Where();
    Run(1s);
    EXPECT_THAT(Where(), IsNear(held));
    EXPECT_FALSE(IsHeard());
    EXPECT_EQ(stalker->enemyAnimator->speed, 0);

    // Comes before the last resume, so from there on only the night's pause is in force, and that
    // must not hold him.
    manager->pauseNight();
    stalker->ResumeEnemy();
    Run(1s);
    EXPECT_GT(Distance(Where(), held), 4);
    EXPECT_TRUE(IsHeard());
}

TEST_F(Chase, CutOffHeJumpsToTheNearestNodeThatIsNotTooNearEvenInFullView) {
    Vec3 node;
    BeginNight([&] {
        LayMesh({Barrier});
        // The first node is 3 from the player, which is too near, and the second is 15 away. The
        // third, at {2, -8}, is about 8.2 away and so the one expected.
        AddNode(stalker->houseNodes, 0, -3);
        AddNode(stalker->houseNodes, 0, -15);
        node = AddNode(stalker->outsideNodes, 2, -8);
    });
    player->LookAngles = player->TargetLookAngles = {180, 0};
    stalker->StartChase();

    EXPECT_TRUE(RunUntil([&] { return Where().z > Barrier.max.z; }, 1.4s));
    EXPECT_THAT(Where(), IsNear(node, 0.3f));
    EXPECT_TRUE(IsCaughtWithin(3s));
}

TEST_F(Chase, FarOffTheMeshWithNoNodeHeLandsOnThePlayer) {
    BeginNight([&] { LayMesh(); });
    stalker->Object().SetPosition({40, Chest, 0});
    stalker->StartChase();
    EXPECT_FALSE(IsCaughtWithin(0.6s));
    EXPECT_TRUE(IsCaughtWithin(0.4s));
}

TEST_F(Chase, HeldInOnePlaceHeRecoversWithinASecond) {
    BeginNight([&] { LayMesh(); });
    stalker->StartChase();
    // At 0.3 a second he covers only 0.27 in 0.9 s, so being caught soon after has to come from a
    // recovery, not from running.
    stalker->agent->speed = 0.3f;
    EXPECT_FALSE(IsCaughtWithin(0.9s));
    EXPECT_TRUE(IsCaughtWithin(0.4s));
}

using Hiding = Chase;

TEST_F(Hiding, HeRunsToWhereThePlayerHidCannotKillHimAndGivesUp) {
    Ref<HideObject> wardrobe;
    BeginNight([&] {
        LayMesh();
        wardrobe = AddSpot(1);
        stalker->hiddenChaseCancelMinSeconds = 9;
        // Shorter than the limit for a hidden player. These 2 s must not end the chase while he
        // hides: it still runs at 8.9 s and is over by 15.1 s.
        stalker->chaseDurationSeconds = 2;
    });
    stalker->StartChase();
    Use(*wardrobe);

    Run(8.9s);
    EXPECT_TRUE(stalker->IsChasing());
    EXPECT_THAT(Length(Flat(Where())), testing::AllOf(testing::Gt(1.0f), testing::Lt(1.5f)));

    Run(6.2s);
    EXPECT_FALSE(stalker->IsChasing());
    EXPECT_FALSE(death->IsPlayerDead());
}

TEST_F(Hiding, ComingOutIntoHimKillsWhetherHeGaveUpOrNot) {
    Ref<HideObject> wardrobe;
    BeginNight([&] {
        LayMesh();
        wardrobe = AddSpot(1);
        stalker->hiddenChaseCancelMaxSeconds = 5;
    });
    stalker->StartChase();
    Use(*wardrobe);
    Run(6s);
    ASSERT_FALSE(stalker->IsChasing());
    hiding->ExitHide();
    EXPECT_FALSE(IsCaughtWithin(1s));

    Use(*wardrobe);
    // Close enough to kill, with no chase on. The hiding place still protects the player, and
    // coming out is what kills him.
    stalker->Object().SetPosition({0.4f, Chest, 0});
    EXPECT_FALSE(IsCaughtWithin(1s));
    hiding->ExitHide();
    EXPECT_TRUE(IsCaughtWithin(0.1s));

    death->RewardGivenRevive();
    stalker->Object().SetPosition({0, Chest, -6});
    stalker->StartChase();
    Use(*wardrobe);
    Run(3s);
    ASSERT_TRUE(stalker->IsChasing());
    hiding->ExitHide();
    EXPECT_TRUE(IsCaughtWithin(0.5s));
}

TEST_F(Hiding, NoRecoveryMovesHimUntilThePlayerComesOutAgain) {
    Ref<HideObject> wardrobe;
    BeginNight([&] {
        // The barrier closes the lane and no nodes are added, so he can reach the player only by a
        // jump. That jump has to wait until the player comes out.
        LayMesh({Barrier});
        wardrobe = AddSpot(1);
    });
    stalker->StartChase();
    Use(*wardrobe);
    Run(4.5s);
    EXPECT_LT(Where().z, Barrier.min.z);

    manager->LeaveHide();
    EXPECT_TRUE(IsCaughtWithin(2s));
}

TEST_F(Hiding, CallsOffAChaseThatWasAboutToStartAndAngerStandsStill) {
    Ref<HideObject> wardrobe;
    BeginNight([&] {
        wardrobe = AddSpot(1);
        AddNode(stalker->outsideNodes, 0, -50);
        stalker->chaseChancePerSecond = 1;
        stalker->baseAngerPerSecond = 1;
    });
    stalker->Object().SetPosition({0, Chest, 12});
    stalker->AddAnger(65);
    Run(1.5s);
    ASSERT_EQ(stalker->chaseState, StalkerAI::ChaseState::WaitingForTeleport);

    Use(*wardrobe);
    const float anger = stalker->anger;
    Run(5s);
    EXPECT_EQ(stalker->chaseState, StalkerAI::ChaseState::Idle);
    // At a base of 1 a second, 5 s would otherwise have added about 5. An exact comparison works
    // because nothing may be added.
    EXPECT_EQ(stalker->anger, anger);
}

TEST_F(Hiding, ThePlayerGetsBackHisViewAndExactlyTheControlsHeHadWhenANightBegins) {
    Ref<HideObject> wardrobe;
    Ref<HideObject> bed;
    BeginNight([&] {
        wardrobe = AddSpot(1);
        bed = AddSpot(2);
    });
    player->Movement.Jump.AllowJump = false;
    Use(*wardrobe);
    // Goes straight from one spot into the next. The controls to give back are those from before
    // the first, not the locked ones found on entering the second.
    Use(*bed);
    EXPECT_EQ(Camera::Shown(scene), bed->HideCamera());
    EXPECT_FALSE(wardrobe->HideCamera()->IsRunning());
    EXPECT_TRUE(manager->leaveHideButtonObject->IsActive());
    EXPECT_FALSE(CanWalk());

    manager->CompleteNight();
    AwaitNight(2);
    EXPECT_EQ(Camera::Shown(scene), player->Main.Camera.Get());
    EXPECT_FALSE(player->isHidden || manager->leaveHideButtonObject->IsActive());
    EXPECT_TRUE(CanWalk());
    EXPECT_FALSE(player->Movement.Jump.AllowJump);
}

TEST_F(Hiding, ASpotWithoutAViewRefuses) {
    BeginNight();
    Use(Spawn<HideObject>());
    EXPECT_EQ(log.Count(LogLevel::Warning, "has no hide camera"), 1);
    EXPECT_FALSE(player->isHidden);
}

TEST_F(Hiding, AChaseLightsTheNearestActiveLocatorUpToNightTwenty) {
    Ref<HideObject> off;
    Ref<HideObject> besideHim;
    Ref<HideObject> nearest;
    BeginNight(
        [&] {
            off = AddSpot(1);
            besideHim = AddSpot(2);
            // What counts is the place of the locator, not of the spot: 9 here against 5 for the
            // third, although this spot stands at 2. The first, at 1, is inactive and is passed
            // over.
            besideHim->hideLocator->SetPosition({9, 0, 0});
            nearest = AddSpot(5);
        },
        20);
    off->Object().SetActive(false);
    stalker->StartChase();
    EXPECT_TRUE(nearest->hideLocator->IsActive());
    EXPECT_FALSE(off->hideLocator->IsActive() || besideHim->hideLocator->IsActive());

    manager->CompleteNight();
    AwaitNight(21);
    stalker->StartChase();
    EXPECT_FALSE(nearest->hideLocator->IsActive());
}

TEST_F(Chase, TheWarningComesAndGoesAndItsPanelStaysUntilTheEnd) {
    Ref<ChaseUIManager> warning;
    BeginNight([&] {
        warning = Spawn<ChaseUIManager>();
        warning->chasePanel = scene.Create("Panel");
        warning->comingText = Spawn<Text>();
        warning->screenborderEffect = Spawn<Group>();
    });
    stalker->StartChase();
    Run(1s);
    EXPECT_EQ(warning->screenborderEffect->alpha, 1);
    EXPECT_TRUE(warning->comingText->IsRunning());

    Run(2.3s);
    EXPECT_FALSE(warning->comingText->IsRunning() || warning->screenborderEffect->IsRunning());
    EXPECT_TRUE(warning->chasePanel->IsActive());

    // Starts the warning afresh, so the chase ends while it is showing, and all of it has to be
    // gone a second later.
    warning->OnChaseStarted();
    stalker->StopChase();
    Run(1s);
    EXPECT_EQ(warning->screenborderEffect->alpha, 0);
    EXPECT_FALSE(warning->comingText->IsRunning() || warning->chasePanel->IsActive());
}

using Eyes = SceneTest;

TEST_F(Eyes, BlinkWithinTheirDelaysEitherWayRoundButNotWhileSwitchedOff) {
    auto& eyes = Spawn<EyeAnimatorManager>();
    // The longer delay now stands in the shorter one's place, and the blinks must still keep
    // between the two. The null entry in the list below has to be passed over.
    std::swap(eyes.minBlinkDelay, eyes.maxBlinkDelay);
    auto& open = Spawn<Animator>();
    auto& off = Spawn<Animator>();
    off.Object().SetActive(false);
    eyes.eyeAnimators = {open, nullptr, off};

    const auto blinks = [&] { return open.GetBool(EyeAnimatorManager::BlinkId); };
    for (int blink = 0; blink < 8; ++blink) {
        ASSERT_TRUE(RunUntil(blinks, 5.1s));
        // Cleared by hand so that the next blink can be seen. It may not come within the following
        // 1.4 s.
        open.SetBool(EyeAnimatorManager::BlinkId, false);
        ASSERT_FALSE(RunUntil(blinks, 1.4s));
    }
    EXPECT_FALSE(off.GetBool(EyeAnimatorManager::BlinkId));
}

} // namespace
} // namespace Hollenby
