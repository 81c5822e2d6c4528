/*
 * Plays whole nights on the bare floor of StalkerTest and checks where the stalker stands, which
 * way he faces and when his touch kills. Most tests add nodes inside the callback of BeginNight,
 * raise his anger by hand and let time run. The player stays at the origin, so positions double as
 * offsets from him, and Look decides what is in view. The base anger is 0 unless a test sets it,
 * so the amounts added stay as they are.
 */
#include "game/stalker/stalker_ai_resolver.h"
#include "game/stalker/stalker_test.h"

namespace Hollenby {
namespace {

class Stalking : public StalkerTest {
protected:
    Stalking() { frameLength = 0.05; }

    // Sets the present and the wanted angles alike, so that no turn is left to finish, and then
    // steps twice to let the scene follow.
    void Look(float yaw) {
        player->LookAngles = player->TargetLookAngles = {yaw, 0};
        Step(2);
    }

    /// Long enough for any wait between teleports.
    static constexpr Duration AWhile = 18s;
};

struct AngerCase {
    int night;
    GameDifficulty difficulty;
    float perSecond;
};

class Anger : public Stalking, public testing::WithParamInterface<AngerCase> {};

TEST_P(Anger, GrowsFasterOnLaterNightsAndHarderLevelsButNotWhileTheNightIsPaused) {
    DifficultySettings::Save(GetParam().difficulty);
    // Set in the callback, because BeginNight first puts the base to 0 and runs the callback after
    // that.
    BeginNight([&] { stalker->baseAngerPerSecond = 0.12f; }, GetParam().night);
    const float before = stalker->anger;
    Run(10s);
    manager->pauseNight();
    Run(5s);
    // Divides by the 10 unpaused seconds. At 0.12 the gain is 1.2; were the 5 paused seconds
    // counted too, it would be 1.8, and 0.18 is far outside the tolerance.
    EXPECT_NEAR((stalker->anger - before) / 10, GetParam().perSecond, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Nights, Anger,
                         testing::Values(AngerCase{1, GameDifficulty::Normal, 0.12f},
                                         AngerCase{100, GameDifficulty::Normal, 0.4842f},
                                         AngerCase{5000, GameDifficulty::Hard, 0.9f}));

TEST_F(Stalking, CalmHeKeepsFarBehindThePlayerAndAngryHeComesCloseAndTurnsToHim) {
    Vec3 far;
    Vec3 close;
    BeginNight([&] {
        AddNode(stalker->outsideNodes, 0, 79);
        AddNode(stalker->outsideNodes, 0, -90);
        AddNode(stalker->outsideNodes, 0, -45);
        far = AddNode(stalker->outsideNodes, 0, -64);
        // An entry without an object must be passed over.
        stalker->outsideNodes.emplace_back();
        AddNode(stalker->outsideNodes, 0, -9.7f);
        AddNode(stalker->houseNodes, 0, -3);
        close = AddNode(stalker->houseNodes, 6, -1);
    });
    EXPECT_THAT(Where(), IsNear(far));

    stalker->AddAnger(45);
    Run(AWhile);
    // This node is about 6.1 from the player. The house node at 3 and the outside node at 9.7 are
    // the wrong choices here, as those at 45 and 90 were while he was calm.
    EXPECT_THAT(Where(), IsNear(close));
    EXPECT_THAT(stalker->Object().Forward(), IsNear(Normalized(Flat(-close)), 0.02f));
}

TEST_F(Stalking, HeTurnsRoundToAPlayerWhoIsExactlyBehindHim) {
    BeginNight();
    stalker->Object().SetPosition({0, Chest, 20});
    // At exactly half a turn neither way round is shorter, and he must still pick one.
    Run(3s);
    EXPECT_THAT(stalker->Object().Forward(), IsNear(Axis::Back, 0.02f));
}

TEST_F(Stalking, HeMovesOnlyWhenNeitherPlaceIsInViewAndAWallHidesHimWhereGlassDoesNot) {
    Vec3 node;
    Ref<GameObject> pane;
    BeginNight([&] {
        node = AddNode(stalker->houseNodes, 0, -8);
        stalker->visibilityObstructionMask = MaskOf(DefaultLayer);
        pane = scene.Create("Pane", {{0, 1, 4}});
        pane->layer = Layer::SeeThrough;
        pane->Add<BoxCollider>(Vec3{}, Vec3{4, 4, 0.1f});
    });
    const Vec3 ahead{0, Chest, 12};
    stalker->Object().SetPosition(ahead);
    stalker->AddAnger(45);
    Run(AWhile);
    // The node behind the player is out of view, but he himself is seen through the pane, whose
    // layer is not in the mask, so he has to stay.
    EXPECT_THAT(Where(), IsNear(ahead));

    // The pause keeps him from moving during the two steps of Look. Afterwards he is out of view,
    // but the node is in it.
    stalker->PauseEnemy();
    Look(180);
    stalker->ResumeEnemy();
    Run(2s);
    EXPECT_THAT(Where(), IsNear(ahead));

    // Hides the node at z = -8 from the player. One frame is then enough, as only the view still
    // held him back.
    scene.Create("Wall", {{0, 1, -4}}).Add<BoxCollider>(Vec3{}, Vec3{4, 4, 0.1f});
    Step();
    EXPECT_THAT(Where(), IsNear(node));
}

TEST_F(Stalking, AChaseStartsFarOffOnlyFromTheThresholdAndWaitsUntilHeIsUnseen) {
    Vec3 node;
    BeginNight([&] {
        stalker->chaseChancePerSecond = 1;
        AddNode(stalker->outsideNodes, 0, -78);
        node = AddNode(stalker->outsideNodes, 0, -42);
    });
    stalker->Object().SetPosition({0, Chest, 12});
    stalker->AddAnger(59);
    Run(3s);
    EXPECT_EQ(stalker->chaseState, StalkerAI::ChaseState::Idle);

    // 59 + 100 is capped at 100. The chase is now due, but at z = 12 he is still in view.
    stalker->AddAnger(100);
    Run(3s);
    EXPECT_FLOAT_EQ(stalker->anger, 100);
    EXPECT_EQ(stalker->chaseState, StalkerAI::ChaseState::WaitingForTeleport);

    Look(90);
    EXPECT_TRUE(stalker->IsChasing());
    EXPECT_THAT(Where(), IsNear(node, 0.6f));
}

TEST_F(Stalking, ATouchKillsAsSoonAsNeitherHeNorTheNightIsPaused) {
    BeginNight();
    const auto touch = [&] {
        // Takes him away first, so that each call makes a new contact.
        stalker->Object().SetPosition(Start);
        Step(2);
        stalker->Object().SetPosition({0.4f, Chest, 0});
        Step(2);
    };
    stalker->PauseEnemy();
    touch();
    manager->pauseNight();
    stalker->ResumeEnemy();
    touch();
    EXPECT_FALSE(IsCaughtWithin(1s));

    // He is not moved again: the contact made during the pause must count as soon as the night
    // goes on.
    manager->ResumeNight();
    Step();
    EXPECT_TRUE(death->IsPlayerDead());
    EXPECT_EQ(stalker->enemyAnimator->speed, 1);

    death->RewardGivenRevive();
    EXPECT_FALSE(stalker->IsExternallyPaused());
    EXPECT_THAT(Where(), IsNear(Start));
    // Sent away, he no longer touches the player, though a frame too short for a step of physics has not said so.
    frameLength = Clock::FixedStep / 20;
    Step();
    EXPECT_FALSE(death->IsPlayerDead());
}

TEST_F(Stalking, APlayerWhoseColliderComesBackOnInsideHimDies) {
    BeginNight();
    auto& capsule = *player->Object().Get<CharacterController>();
    capsule.SetIsEnabled(false);
    stalker->Object().SetPosition({0.4f, Chest, 0});
    EXPECT_FALSE(IsCaughtWithin(1s));

    // He stands still, so switching the collider on must itself count as a touch.
    capsule.SetIsEnabled(true);
    EXPECT_TRUE(IsCaughtWithin(0.1s));
}

TEST_F(Stalking, OnGhostHeIsSwitchedOffButCanStillBeFound) {
    DifficultySettings::Save(GameDifficulty::Ghost);
    BeginNight();
    // Without the manager's reference and with two nulls passed in, he has to be found in the
    // scene although his object is inactive.
    manager->stalkerAI = nullptr;
    EXPECT_FALSE(stalker->Object().IsActive());
    EXPECT_EQ(StalkerAIResolver::Resolve(nullptr, nullptr), stalker.Get());
}

} // namespace
} // namespace Hollenby
