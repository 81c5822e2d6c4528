/*
 * Tries out the house's doors, clock, keypad, ambience zones and distance switches with a player
 * who is moved about by teleport. Tests that need a night build their objects inside Build() and
 * keep them in Refs declared outside it, and some then wait for the first night. The fixture hangs
 * doors of several kinds, which answer to different messages: Click() is for the animated leaves
 * and Use() for the tweened ones. Run times follow the doors' speeds, one second for an animated
 * swing and two for a tweened one, with a little to spare.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/ui/text.h"
#include "game/house/ambience_zones.h"
#include "game/house/area_optimizer.h"
#include "game/house/clock_hands.h"
#include "game/house/door_manager.h"
#include "game/house/gameobject_optimize.h"
#include "game/house/password_box.h"
#include "game/house/simple_open_close.h"
#include "game/house/tweened_door.h"
#include "game/items/item_object.h"
#include "game/night/night_test.h"
#include "game/stalker/stalker_ai.h"

namespace Hollenby {
namespace {

using Lanecrest::SimpleOpenClose;

class House : public NightTest {
protected:
    /// A `Door` on a solid leaf, well away from the player.
    template <class Door> Door& Hang() {
        auto& door = Spawn<Door>({0, 1, 10});
        // The collider is what IsSolid() reads, so every door hung here needs one. The template
        // keyword is required because the type of the door depends on the parameter.
        door.Object().template Add<BoxCollider>();
        return door;
    }

    SimpleOpenClose& HangAnimated() {
        const Transform open{.rotation = Euler(0, 90, 0)};
        const Transform away{.rotation = Euler(0, -90, 0)};
        auto& door = Hang<SimpleOpenClose>();
        // The clips last one second and startTime is 1, so the controller begins at the end of a
        // clip. The leaf therefore starts in its shut pose instead of swinging shut first.
        door.Object().Add<Animator>().controller = std::make_shared<AnimatorController>(
            AnimatorController{.states = {{"Close", AnimationClip::Between(open, {}, 1)},
                                          {"Open", AnimationClip::Between({}, open, 1)},
                                          {"Close Away", AnimationClip::Between(away, {}, 1)},
                                          {"Open Away", AnimationClip::Between({}, away, 1)}},
                               .startTime = 1});
        return door;
    }

    template <class Zone> Zone& AddZone(const Vec3& position) {
        auto& zone = Spawn<Zone>(position);
        // A box 6 wide reaches 3 to either side of the position, which the tests count on when
        // they pick their places.
        zone.Object().template Add<BoxCollider>(Vec3{}, Vec3(6)).isTrigger = true;
        return zone;
    }

    void GoTo(float x) {
        player->TeleportTo({x, 0.05f, 0}, true);
        // Gives the zones and switches time to notice the new place before anything is read.
        Run(0.1s);
    }

    static void Use(const Component& thing) { thing.Object().SendMessage(Message::Interaction); }
    static void Click(const Component& door) { door.Object().SendMessage(Message::ObjectClicked); }
    static bool IsSolid(const Component& door) { return door.Object().Get<Collider>()->IsEnabled(); }
    // The angle has no sign: a leaf turned by -90 degrees also gives 90. Two swings added together
    // can therefore not cancel out.
    static float Swing(const Component& door) { return AngleBetween(door.Object().Forward(), Axis::Forward); }
};

TEST_F(House, DoubleDoorsMoveTogetherIgnoreAUseInMidMoveAndAreShutForTheNight) {
    Ref<SimpleOpenClose> left;
    Ref<SimpleOpenClose> right;
    Build([&] {
        left = HangAnimated();
        right = HangAnimated();
        // Each leaf names the other, so a click on either one moves both.
        left->animateAdditional = right->Object();
        right->animateAdditional = left->Object();
        manager->doorManager = Spawn<DoorManager>();
    });
    AwaitNight(1);

    Click(*right);
    Run(0.5s);
    // Half a second into the swing, so this click must be ignored. Had it turned the doors round,
    // the left leaf would not stand at 90 degrees below.
    Click(*left);
    EXPECT_FALSE(IsSolid(*left));
    Run(1.1s);
    EXPECT_NEAR(Swing(*left), 90, 0.1f);
    EXPECT_TRUE(left->objectOpen && left->objectOpenAdditional && IsSolid(*left));

    Click(*left);
    // The leaves have only just begun to close. The end of the night must bring them shut within a
    // single step and not over the usual second.
    manager->CompleteNight();
    Step();
    EXPECT_NEAR(Swing(*left) + Swing(*right), 0, 0.1f);
    EXPECT_TRUE(!right->objectOpen && !right->objectOpenAdditional && IsSolid(*right));
}

// Counts the message that a locked door sends on its own object. It has to sit on the same object
// as the door to hear it.
class Doorbell final : public Component {
public:
    int rings = 0;

    Doorbell() { Listen(Message::OnDoorLockedClicked, &Doorbell::Ring); }

private:
    void Ring() { ++rings; }
};

TEST_F(House, OnlyALockedEntranceTellsOfBeingTried) {
    SimpleOpenClose& door = HangAnimated();
    const auto& bell = door.Object().Add<Doorbell>();
    Step();
    door.isLocked = true;
    Click(door);
    door.isEntranceDoor = true;
    Click(door);

    // The first click came before the door was an entrance and must stay silent, so two clicks
    // make one ring.
    EXPECT_EQ(bell.rings, 1);
    EXPECT_FALSE(door.objectOpen);
}

TEST_F(House, ALockedDoorOpensOnlyToItsKeyAndCarvesWhileItStandsOpen) {
    Ref<DoorSystem_Tween> door;
    Build([&] {
        door = Hang<DoorSystem_Tween>();
        door->Object().Add<NavObstacle>();
        door->locked = true;
        door->keyCode = "key";
    });
    Run(3s);
    Use(*door);
    EXPECT_FALSE(door->isOpen);

    auto& key = Spawn<ItemObject>();
    key.itemCode = "key";
    Use(key);
    Use(*door);
    Run(1s);
    // Half of the two second move has brought it to 45 of its 90 degrees. On the way it is neither
    // solid nor an obstacle to navigation.
    EXPECT_NEAR(Swing(*door), 45, 0.1f);
    EXPECT_FALSE(IsSolid(*door) || door->Object().Get<NavObstacle>()->carving);
    Run(1.1s);
    EXPECT_TRUE(IsSolid(*door) && door->Object().Get<NavObstacle>()->carving);
}

TEST_F(House, AnAnimatedLeafCarvesOnlyWhileItStandsOpenAsATweenedOneDoes) {
    Ref<SimpleOpenClose> door;
    Build([&] {
        door = HangAnimated();
        // Begins as true so that the check after the first step shows the door switching it off by
        // itself.
        door->Object().Add<NavObstacle>().carving = true;
    });
    Step();
    const NavObstacle& obstacle = *door->Object().Get<NavObstacle>();
    EXPECT_FALSE(obstacle.carving);

    Click(*door);
    Run(1.4s);
    // The swing took one second, yet at 1.4 s the leaf does not carve. It does at 1.6 s, so
    // carving sets in a while after the leaf has come to rest.
    EXPECT_FALSE(obstacle.carving);
    Run(0.2s);
    EXPECT_TRUE(obstacle.carving);

    Click(*door);
    Run(1.6s);
    EXPECT_FALSE(obstacle.carving);
    Click(*door);
    Run(1.6s);
    door->ForceCloseInstantSilent();
    // No step in between: a forced shut has to clear the carving at once.
    EXPECT_FALSE(obstacle.carving);
}

TEST_F(House, ALeafSwingsAwayFromAPlayerWhereItWouldComeToRest) {
    Ref<SimpleOpenClose> door;
    Build([&] {
        GameObject& mount = scene.Create("Mount", {{0, 1, 10}});
        door = HangAnimated();
        door->Object().SetParent(&mount, Keep::LocalPose);
        door->opensAwayFromPlayer = true;
    });
    // Opens the door with the player at the given depth, notes the turn and shuts it again, so
    // that the next call also begins with a shut leaf.
    const auto openedFrom = [&](float z) {
        player->TeleportTo({0, 0.05f, z}, true);
        Run(0.1s);
        Click(*door);
        Run(1.1s);
        const float turn = EulerAngles(door->Object().LocalRotation()).y;
        Click(*door);
        Run(1.1s);
        return turn;
    };
    EXPECT_NEAR(openedFrom(9), 90, 0.5f);
    // Angles may come back as 270 instead of -90. The remainder brings both to the same value: 270
    // - 360 = -90.
    EXPECT_NEAR(std::remainder(openedFrom(11), 360.0f), -90, 0.5f);
    EXPECT_NEAR(EulerAngles(door->Object().LocalRotation()).y, 0, 0.5f);
}

TEST_F(House, AClocksHandsTellTheNightsTimeTurningClockwise) {
    Ref<ClockHands> clock;
    Build([&] {
        // With 120 s to a night, 30 s take the clock from twelve to half past one, so an hour
        // lasts 20 s.
        manager->nightDurationSeconds = 120;
        clock = Spawn<ClockHands>();
        clock->hourHand = clock->Object().AddChild("Hour");
        clock->minuteHand = clock->Object().AddChild("Minute");
    });
    AwaitNight(1);
    EXPECT_THAT(clock->minuteHand->Up(), IsNear(Axis::Up, 0.05f));

    // Half past one. Seen from the front, which looks along -Z, the right is -X.
    Run(30s);
    EXPECT_THAT(clock->minuteHand->Up(), IsNear(Axis::Down, 0.05f));
    // At half past one the hour hand stands at 1.5 x 30 = 45 degrees, midway between up and the
    // viewer's right.
    EXPECT_THAT(clock->hourHand->Up(), IsNear(Normalized(Vec3(-1, 1, 0)), 0.05f));
}

TEST_F(House, ADoorUsedInMidMoveTurnsBackWithItsTwin) {
    auto& door = Hang<DoorSystemCallback>();
    auto& twin = Hang<DoorSystemCallback>();
    // The twin slides while the door turns, so the pair shows that both kinds of movement can be
    // reversed.
    twin.doorType = DoorSystemCallback::DoorType::Translation;
    door.hasTwinDoor = twin.hasTwinDoor = true;
    door.twinDoor = twin;
    twin.twinDoor = door;
    std::string told;
    twin.onDoorOpen.Add(twin, [&] { told += "opening "; });
    twin.onOpenComplete.Add(twin, [&] { told += "open "; });
    twin.onCloseComplete.Add(twin, [&] { told += "shut"; });
    Step();

    Use(door);
    Run(1s);
    Use(door);
    Run(2.1s);
    // The second use comes after 1 s of a 2 s move, so the twin never reports being fully open. It
    // goes from opening straight to shut.
    EXPECT_EQ(told, "opening shut");
    EXPECT_NEAR(Swing(door), 0, 0.1f);
    EXPECT_THAT(twin.Object().Position(), IsNear({0, 1, 10}));
}

TEST_F(House, AnOpenTwinIsClosedWithItsLeafEvenWhenItDoesNotFollowIt) {
    auto& door = Hang<DoorSystemCallback>();
    auto& twin = Hang<DoorSystemCallback>();
    door.twinDoor = twin;
    Step();

    // hasTwinDoor is left unset, so the door does not open its twin and each is used on its own.
    // Closing the door must close both.
    Use(twin);
    Use(door);
    Run(2.1s);
    ASSERT_TRUE(door.isOpen && twin.isOpen);
    Use(door);
    Run(2.1s);
    EXPECT_FALSE(door.isOpen || twin.isOpen);
}

TEST_F(House, ALeafThatComesToRestOnSomebodyTurnsSolidOnlyOnceHeHasLeftIt) {
    Ref<SimpleOpenClose> swung;
    Ref<DoorSystem_Tween> tweened;
    Build([&] {
        swung = HangAnimated();
        tweened = Hang<DoorSystem_Tween>();
        // Moved aside so that the two leaves, hung at the same spot by default, do not get in each
        // other's way.
        tweened->Object().SetPosition({3, 1, 10});
    });
    Run(2.1s);
    // Opened while the player steps into its swing, and given time to come to rest on him.
    const auto standInWhileItSwings = [&](const Component& door, const auto& open) {
        SCOPED_TRACE(door.Object().name);
        open();
        // Doors hang at a height of 1, so 0.95 lower puts the player's feet at 0.05, the height
        // used by GoTo().
        player->TeleportTo(door.Object().Position() + Vec3{0, -0.95f, 0}, true);
        Step();
        // Long enough for either kind of door to finish its move, so a leaf that is still not
        // solid is waiting for the player to leave.
        Run(2.1s);
        EXPECT_FALSE(IsSolid(door));
        GoTo(0);
        EXPECT_TRUE(IsSolid(door));
    };
    standInWhileItSwings(*swung, [&] { Click(*swung); });
    standInWhileItSwings(*tweened, [&] { Use(*tweened); });
}

TEST_F(House, ALockWithoutAKeyHoldsOnlyWhenItIsToldTo) {
    auto& door = Hang<DoorSystemCallback>();
    Step();
    // The holding case has to come first. It leaves the door shut, so the second use opens it; the
    // other way round the door would already stand open.
    for (const bool holds : {true, false}) {
        door.locked = true;
        door.blockEmptyKeyUnlockWhenLocked = holds;
        Use(door);
        EXPECT_EQ(door.isOpen, !holds);
    }
}

TEST_F(House, TheKeypadHoldsThePlayerUntilAWholeCodeOrAChase) {
    Ref<PasswordBoxInteractable> box;
    Build([&] {
        box = Spawn<PasswordBoxInteractable>();
        box->codeDisplay = Spawn<Text>();
        box->stalkerAI = Spawn<StalkerAI>({0, 0, 50});
    });
    AwaitNight(1);
    const auto type = [&](std::initializer_list<int> digits) {
        for (const int digit : digits) {
            box->OnDigitPressed(digit);
        }
    };

    Use(*box);
    type({12, -3});
    // Digits out of range are clamped: 12 counts as 9 and -3 as 0. The four stars are the places
    // still to be filled.
    EXPECT_EQ(box->codeDisplay->GetText(), "90****");
    EXPECT_FALSE(CanWalk());
    type({1, 1, 1, 1});
    // Six digits complete a code. Even a wrong one closes the keypad and lets the player walk
    // again.
    EXPECT_TRUE(CanWalk());

    Use(*box);
    box->stalkerAI->StartChase();
    Step();
    // The chase alone has to free him, as no digit was pressed since the keypad was opened again.
    EXPECT_TRUE(CanWalk());
    box->stalkerAI->StopChase();

    Use(*box);
    type({3, 1, 0, 5, 2, 9});
    Use(*box);
    EXPECT_FALSE(box->IsOpen()) << "the right code shuts it for good";
}

TEST_F(House, TheAmbienceStaysInsideAcrossZonesAndChangesAtTheLast) {
    Ref<GlobalAmbienceManager> ambience;
    Build([&] {
        Spawn<AmbiencePlayer>();
        ambience = Spawn<GlobalAmbienceManager>();
        ambience->insideAmbience = std::make_shared<AmbienceProfile>();
        ambience->outsideAmbience = std::make_shared<AmbienceProfile>();
        AddZone<HouseAmbienceZone>({0, 0, 0});
        AddZone<HouseAmbienceZone>({5, 0, 0});
    });
    // The zones cover x from -3 to 3 and from 2 to 8. At 2.5 he is in both and at 6 he has left
    // the first, which must not count as going outside. At 20 he has left the last one.
    for (const auto& [x, isInside] :
         {std::pair{0.0f, true}, {2.5f, true}, {6.0f, true}, {20.0f, false}, {0.0f, true}}) {
        GoTo(x);
        EXPECT_EQ(AmbiencePlayer::Instance()->ActiveProfile() == ambience->insideAmbience, isInside) << x;
    }
}

TEST_F(House, DecorationIsOnlyThereWhileThePlayerIsNear) {
    GameObject& inTheArea = scene.Create("In the area");
    GameObject& withinReach = scene.Create("Within reach");
    Build([&] {
        player->Main.Camera->Object().tag = Tag::MainCamera;
        AddZone<Tideloom::AreaOptimizer>({}).target = inTheArea;
        auto& distanceSwitch = Spawn<GameobjectOptimize>();
        distanceSwitch.GameobjectToDisable = withinReach;
        distanceSwitch.VisibilityDistance = 10;
    });
    // At 6 he is out of the area, which ends at 3, but still within the distance of 10. At 20 both
    // objects are off, and the return to 0 shows that they can come back on after being switched
    // off.
    for (const float x : {0.0f, 6.0f, 20.0f, 0.0f}) {
        GoTo(x);
        EXPECT_EQ(inTheArea.IsActive(), x < 3) << x;
        EXPECT_EQ(withinReach.IsActive(), x < 10) << x;
    }
}

} // namespace
} // namespace Hollenby
