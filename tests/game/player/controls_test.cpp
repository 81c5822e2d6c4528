/*
 * Feeds the player simulated mouse and key input, steps the scene, and reads back his view,
 * movement and settings. The tests of his own controls use the plain player fixture, while Using
 * puts a thing ahead of him whose child records the messages it hears. The player starts with the
 * first frame, so what a test changes before any Step is already in place when he starts.
 */
#include "game/house/simple_open_close.h"
#include "game/player/control_lock.h"
#include "game/player/look_turn.h"
#include "game/player/modules/bob_module.h"
#include "game/player/player_test.h"
#include "game/player/simple_player_controller.h"

namespace {

using namespace Pacewright;
using testing::ElementsAre;

using Controls = PlayerTest;

TEST_F(Controls, TheMouseTurnsHimRoundAndRoundButNeverOverHisHead) {
    Step();
    // Dividing by the look angle per mouse count asks for a turn of exactly 400 degrees each way.
    // The yaw keeps the full 400, which faces the same way as 40, while the pitch stops at 90,
    // straight up.
    input.MoveMouse({}, Vec2(400, -400) / Input::LookPerMouseCount);
    Step();

    EXPECT_EQ(player.LookAngles, Vec2(400, 90));
    EXPECT_THAT(body.Forward(), IsNear(Euler(0, 40, 0) * Axis::Forward));
    EXPECT_THAT(player.Main.Camera->Object().Forward(), IsNear(Axis::Up));
}

TEST_F(Controls, ALockStopsHimFreesTheCursorAndGivesBackOnlyWhatHeHad) {
    ControlLock lock;
    // Already off before the lock, so an Unlock that simply switched everything on would fail
    // below. W stays down throughout, so he walks again without a new key press.
    player.Movement.Jump.AllowJump = false;
    input.PressKey(Key::W);
    Run(1s);

    lock.Lock(&player);
    Run(2s);
    EXPECT_FALSE(player.IsMoving());
    EXPECT_FALSE(input.IsCursorLocked());

    lock.Unlock(&player);
    Run(1s);
    EXPECT_TRUE(player.IsMoving());
    EXPECT_TRUE(input.IsCursorLocked());
    EXPECT_FALSE(player.Movement.Jump.AllowJump);
}

TEST_F(Controls, AScriptedTurnTakesTheShorterWay) {
    // 710 faces the same way as -10, so the shorter way to 20 is 30 degrees forward and ends at
    // 740. Turning back to a plain 20 would spin him almost twice round.
    Stand({}, 710);
    TurnViewAlong(player, Euler(-30, 20, 0) * Axis::Forward, 0.3f);
    Run(0.5s);

    EXPECT_NEAR(player.LookAngles.x, 740, 0.01f);
    EXPECT_NEAR(player.LookAngles.y, 30, 0.01f);
}

TEST_F(Controls, TheCrouchLatchesAndAPauseDoesNotDropHim) {
    player.Movement.Crouch.CrouchToggle = Player::MovementSettings::CrouchSettings::CrouchToggleOption::Both;
    Stand({});
    Tap(Key::C);
    clock.SetTimeScale(0);
    Step(5);
    EXPECT_TRUE(player.IsCrouching());

    clock.SetTimeScale(1);
    Tap(Key::C);
    EXPECT_FALSE(player.IsCrouching());
}

TEST_F(Controls, ASpeedOfNothingLeavesHimWhereHeLands) {
    body.Add<Modules::BobModule>();
    inventory.PickUpItem(&Item("mug"));
    // A bob that divided by this speed could turn the held item's direction into NaN, which the
    // IsFinite check would catch.
    player.Movement.Speed = 0;
    Stand({0, 2, 0});
    Hold(Key::W, 1s);

    EXPECT_THAT(Feet(), IsNear({0, 0.02f, 0}));
    EXPECT_TRUE(IsFinite(inventory.CurrentItem()->Object().Forward()));
    player.Movement.Speed = 3;
    Hold(Key::W, 1s);
    EXPECT_GT(Feet().z, 2);
}

TEST_F(Controls, TheHeadBobsAndDipsAndComesBack) {
    // A curve with a single key is 1 at every moment, so the bob becomes a steady lift that can be
    // measured: 1.5 at rest plus 0.05 gives 1.55.
    body.Add<Modules::BobModule>().BobY = {{{0, 1}}};
    const GameObject& head = player.Main.Camera->Object();
    Hold(Key::W, 2s);
    EXPECT_NEAR(head.LocalPosition().y, 1.55f, 0.001f);

    Tap(Key::Space);
    EXPECT_TRUE(RunUntil([&] { return AngleBetween(head.Forward(), Axis::Forward) > 2; }, 1s));
    Run(3s);
    EXPECT_THAT(head.LocalPosition(), IsNear({0, 1.5f, 0}));
    EXPECT_THAT(head.Forward(), IsNear(Axis::Forward));
}

class Witness final : public PlayerModule {
public:
    Witness(std::string& shared, char ownLetter, int order) : story(shared), letter(ownLetter) {
        ExecutionOrder = order;
    }

    void Initialize() override { story += letter; }
    void AfterUpdate() override { story += letter; }

private:
    std::string& story;
    char letter;
};

TEST_F(Controls, ModulesRunByTheirOrderAndTheirOwnSwitch) {
    std::string story;
    body.Add<Witness>(story, 'c', 1).SetIsEnabled(false);
    body.Add<Witness>(story, 'a', 0);
    body.Add<Witness>(story, 'd', 1).Enabled = false;
    body.Add<Witness>(story, 'b', 0);
    Step();

    // Each of the four writes once in Initialize, switched off or not. In the update only d is
    // silent: its own Enabled counts, while SetIsEnabled(false) on c does not. Equal orders keep
    // the order of adding, so a precedes b and c precedes d.
    EXPECT_EQ(story, "abcd"
                     "abc");
}

TEST_F(Controls, AForceOnTheGroundIsASpeedForOneFrame) {
    Stand({});
    player.AddForce({6, 0, 0});
    Step();
    EXPECT_THAT(player.PlanarVelocity(), IsNear({6, 0, 0}, 0.01f));

    Step();
    EXPECT_FALSE(player.IsMoving());
}

TEST_F(Controls, AToolCanSetHimUpAndDrawHimBeforeHeHasStarted) {
    player.Main.Camera = nullptr;
    player.Main.Height = 2;
    player.Collisions.SetEnableOverlapRecovery(false);
    // No Step has run yet, so Validate alone has to fill in the missing camera and place it.
    player.Validate();

    ASSERT_TRUE(player.Main.Camera);
    EXPECT_THAT(player.Main.Camera->Object().LocalPosition(), IsNear({0, 1.5f, 0}));
    EXPECT_FALSE(capsule.enableOverlapRecovery);
    EXPECT_THAT(player.DrawGizmos().sphereCentres[0], IsNear(Feet() + Axis::Up * (2 - capsule.radius)));
}

TEST_F(Controls, TheDemoWalkerWalksAndRuns) {
    // Five to the side, because the fixture's own player obeys the same keys. Walking covers 2.2
    // in 2 s and running another 4 in 1 s, which makes 6.2.
    GameObject& walker = scene.Create("Walker", {{5, 0.02f, 0}});
    walker.Add<CharacterController>();
    walker.Add<Lanecrest::SimplePlayerController>().playerCamera = walker.AddChild("Eye").Add<Camera>();

    input.PressKey(Key::W);
    Run(2s);
    EXPECT_NEAR(walker.Position().z, 2.2f, 0.1f);
    Hold(Key::LeftShift, 1s);
    EXPECT_THAT(walker.Position(), IsNear({5, 0.02f, 6.2f}, 0.15f));
}

class Ear final : public Component {
public:
    std::vector<std::string_view> messages;

    Ear() {
        Listen(Message::Interaction, &Ear::Interaction);
        Listen(Message::ObjectClicked, &Ear::ObjectClicked);
    }

private:
    void Interaction() { messages.push_back(Message::Interaction); }
    void ObjectClicked() { messages.push_back(Message::ObjectClicked); }
};

class Using : public PlayerTest {
protected:
    Using() { use.interactButton = scene.Create("Button"); }

    void LookAndUse() {
        Run(0.4s);
        Tap(Key::E);
    }

    GameObject& thing = Box({{-1, 0, 3}, {1, 2, 4}}, Layer::Interaction);
    Ear& ear = thing.AddChild("Part").Add<Ear>();
};

TEST_F(Using, OnlyTheFirstThingAheadIsUsed) {
    LookAndUse();
    EXPECT_THAT(ear.messages, ElementsAre(Message::Interaction));
    EXPECT_TRUE(use.interactButton->IsActive());

    // Stands between him and the thing, on another layer. It blocks the view of the thing, so the
    // button goes and no second message comes.
    Box({{-1, 0, 1}, {1, 2, 2}});
    LookAndUse();
    EXPECT_EQ(ear.messages.size(), 1);
    EXPECT_FALSE(use.interactButton->IsActive());
}

TEST_F(Using, ADoorHearsOnlyItsOwnMessage) {
    thing.Add<Lanecrest::SimpleOpenClose>().isLocked = true;
    LookAndUse();
    EXPECT_THAT(ear.messages, ElementsAre(Message::ObjectClicked));
}

TEST_F(Using, NothingIsUsedWhileSomethingHoldsThePlayer) {
    const std::array<std::function<void(bool)>, 3> holds{
        [&](bool held) { player.isHidden = held; },
        [&](bool held) { player.Controls.ControlsEnabled = !held; },
        [&](bool held) { player.SetIsEnabled(!held); },
    };
    for (const auto& hold : holds) {
        Run(0.4s);
        // Proves that the thing could be used just before the hold, so silence afterwards is due
        // to the hold and not to a missing target.
        ASSERT_EQ(use.Target(), &thing);
        hold(true);
        use.OnInteractButtonClicked();
        LookAndUse();
        hold(false);
    }
    EXPECT_THAT(ear.messages, testing::IsEmpty());
}

} // namespace
