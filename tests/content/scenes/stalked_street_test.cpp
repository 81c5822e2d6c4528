/*
 * Tests the stalker against the real street and house: that he reaches the player wherever that
 * can be asked of him, keeps still while watched, respects doors and hiding spots, and stays away
 * on the Ghost difficulty. The fixture starts a night too long to end by itself and offers a grid
 * of walkable places and a way to force a chase. Tests that run several chases in one night revive
 * the player between them and mostly reset the stalker too. The last test plays the intro by
 * itself, without that fixture.
 */
#include "content/scenes/stalked_street.h"

#include "content/street/street.h"
#include "engine/animation/look_animator.h"
#include "engine/core/job.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/house/simple_open_close.h"
#include "game/house/tweened_door.h"
#include "game/night/tutorial_manager.h"
#include "game/stalker/hide_manager.h"
#include "game/stalker/hide_object.h"
#include "support/scene_test.h"

namespace Hollenby {
namespace {

class Stalked : public SceneTest {
protected:
    // About eleven and a half days, so the night does not run out in the middle of a long test.
    static constexpr float EndlessNight = 1e6f;

    Stalked() { frameLength = 0.1; }

    /// Everywhere in `area` that can be walked to from the spawn point, about `spacing` apart and on every floor, so
    /// that corners and the ground along the fence are among them.
    std::vector<Vec3> PlacesToStand(const Bounds& area, float spacing) const {
        // Far enough to find the mesh from anywhere in a square of the grid.
        const float reach = spacing * 0.75f;
        std::vector<Vec3> found;
        for (float x = area.min.x; x <= area.max.x; x += spacing) {
            for (float z = area.min.z; z <= area.max.z; z += spacing) {
                // Marks where this column's finds begin, so that a place is compared with others
                // at the same x and z and not with the whole list.
                const auto column = static_cast<std::ptrdiff_t>(found.size());
                // Heights are sampled one reach apart, 4.5 for a spacing of 6, so one floor is
                // often found from two levels and the second find is dropped.
                for (float y = area.min.y; y <= area.max.y; y += reach) {
                    const auto place = navigation.SamplePosition({x, y, z}, reach);
                    // Reads `place` without a check, so the condition below has to test `place`
                    // before it calls this. The path search comes last and is thus spent on new
                    // places alone.
                    const auto isKnown = [&](const Vec3& other) { return Distance(other, *place) < 0.1f; };
                    if (place && std::none_of(found.begin() + column, found.end(), isKnown) &&
                        navigation.FindPath(places.spawn.position, *place).status == PathStatus::Complete) {
                        found.push_back(*place);
                    }
                }
            }
        }
        return found;
    }

    /// As the rules start one, while the player turns about.
    void ProvokeChase() {
        // Full anger and a chance of 1 make the chase begin as soon as the rules allow it.
        street.stalker->chaseChancePerSecond = 1;
        street.stalker->AddAnger(StalkerAI::MaxAnger);
        const auto turnUntilChased = [&] {
            // Adds 7 degrees at each check, so 52 checks bring the view full circle and the
            // stalker is not kept in sight.
            street.Face(street.player->LookAngles.x + 7);
            return street.stalker->IsChasing();
        };
        ASSERT_TRUE(RunUntil(turnUntilChased, 15s));
    }

    Vec3 Where() const { return street.stalker->Object().Position(); }

    StalkedStreet street{runtime, EndlessNight};
    const Content::StreetPlaces& places = Shared<Content::Street>()->Places();
    Navigation& navigation = runtime.Get<Navigation>();
};

TEST_F(Stalked, AChaseReachesThePlayerWhereverHeStandsAndNearlyAlwaysByRunning) {
    std::vector<Vec3> spots = PlacesToStand(places.world, 6);
    // Rooms are small beside a grid of 6, so the house gets a finer one of its own.
    std::ranges::copy(PlacesToStand(places.interiors.front(), 1.5f), std::back_inserter(spots));
    std::size_t jumps = 0;
    for (const Vec3& place : spots) {
        SCOPED_TRACE(testing::PrintToString(place));
        street.Stand(place, 0);
        ProvokeChase();

        Vec3 last = Where();
        float longestStep = 0;
        RunUntil(
            [&] {
                // The exchange hands back the previous position while storing the present one,
                // which gives the distance covered since the last check.
                longestStep = std::max(longestStep, Distance(std::exchange(last, Where()), Where()));
                return street.death->IsPlayerDead() || !street.stalker->IsChasing();
            },
            61s);
        // The wait also ends when the chase is given up, so this tells being caught from getting
        // away.
        ASSERT_TRUE(street.death->IsPlayerDead());
        // More than 1.5 units within a frame of 0.1 s would be a speed of over 15 a second, so it
        // counts as a jump and not as running.
        jumps += longestStep > 1.5f ? 1 : 0;
        street.death->RewardGivenRevive();
    }
    RecordProperty("jumps", static_cast<int>(jumps));
    // Whole-number division: 95 spots would allow 9 jumps.
    EXPECT_LE(jumps, spots.size() / 10);
}

TEST_F(Stalked, NoFurnitureThatThePlayerCanClimbOntoIsARefuge) {
    // The spare room's furniture counts too, since its key opens it for good.
    auto& spareRoom = *scene.Find<DoorSystem_Tween>();
    spareRoom.locked = false;
    spareRoom.OpenDoor();
    Run(3s);

    const auto boundsOf = [](const HideObject* spot) { return spot->Object().Get<Collider>()->WorldBounds(); };
    const auto heightOf = [&](const HideObject* spot) { return boundsOf(spot).Size().y; };
    // The lowest of the hiding spots is taken to be the bed.
    const Bounds bed = boundsOf(std::ranges::min(scene.FindAll<HideObject>(), {}, heightOf));
    struct Perch {
        Vec3 top;
        bool isCrouching;
    };
    std::vector<Perch> perches{{{bed.Centre().x, bed.max.y, bed.Centre().z}, false}, {{-5.8f, 0.96f, 17.8f}, false}};
    // Within a jump from the floor, or from a chair beside it as at the dining table.
    const auto isClimbable = [&](const Vec3& top) {
        // Looks for floor around a point half a unit below the top; it must be less than 1 below
        // the top and connected to the spawn point.
        const auto floor = navigation.SamplePosition(top + Axis::Down * 0.5f, 1.5f);
        return floor && top.y - floor->y < 1 &&
               navigation.FindPath(places.spawn.position, *floor).status == PathStatus::Complete;
    };
    for (const Vec3& top : places.perches) {
        if (isClimbable(top)) {
            perches.push_back({top, true});
        }
    }

    Input& input = runtime.Get<Input>();
    int tried = 0;
    for (const Perch& perch : perches) {
        SCOPED_TRACE(testing::Message() << (perch.isCrouching ? "crouching on " : "standing on ")
                                        << testing::PrintToString(perch.top));
        street.Stand(perch.top, 0);
        if (perch.isCrouching) {
            input.PressKey(Key::LeftControl);
        }
        Run(0.5s);
        // A seat's back or a lamp on a table may leave no room for him at its middle.
        const Vec3 feet = street.player->Object().Position();
        // Tries a perch just when he came to rest within 0.1 of its height and half a unit of its
        // middle, so that one he slid off does not pass as tested.
        if (std::abs(feet.y - perch.top.y) < 0.1f && Length(Flat(feet - perch.top)) < 0.5f) {
            ++tried;
            ProvokeChase();
            EXPECT_TRUE(RunUntil([&] { return street.death->IsPlayerDead(); }, 60s))
                << "he is at " << testing::PrintToString(Where());
        }
        // Let go after the chase, so that he crouches for as long as it lasts.
        input.ReleaseAll();
        street.death->RewardGivenRevive();
        street.stalker->ResetForNight(1);
    }
    // Shows that most of the list was not quietly skipped above.
    EXPECT_GT(tried, 100);
}

TEST_F(Stalked, WhereverThePlayerStandsThereAreNodesNearAndFarAndEachIsOnTheMesh) {
    std::vector<Vec3> nodes;
    for (const auto* group : {&street.stalker->houseNodes, &street.stalker->outsideNodes}) {
        for (const auto& node : *group) {
            nodes.push_back(node->Position());
            // A node off the mesh would fail to take the stalker or would set him down more than
            // 0.6 away.
            EXPECT_TRUE(street.stalker->agent->Warp(node->Position())) << testing::PrintToString(node->Position());
            EXPECT_THAT(Where(), IsNear(node->Position(), 0.6f));
        }
    }
    for (const Vec3& place : PlacesToStand(places.world, 2)) {
        // Near, middle and far bands; each must hold at least two nodes, so that there is a choice
        // at that distance.
        for (const auto& [from, to] : {std::pair{5.0f, 10.0f}, {20.0f, 30.0f}, {40.0f, 80.0f}}) {
            const auto isInBand = [&, nearest = from, farthest = to](const Vec3& node) {
                return Distance(node, place) >= nearest && Distance(node, place) <= farthest;
            };
            EXPECT_GE(std::ranges::count_if(nodes, isInBand), 2) << testing::PrintToString(place) << " from " << from;
        }
    }
}

TEST_F(Stalked, SeenThroughAWindowHeStaysUntilThePlayerLooksAway) {
    const Vec3 diningRoom{-5.2f, 0.2f, 17};
    street.Stand(diningRoom, 180);
    // Stops the anger from rising by itself, so that it stays near the 45 given next and does not
    // grow into a chase.
    street.stalker->baseAngerPerSecond = 0;
    street.stalker->AddAnger(45);
    // A yaw of 180 looks along negative z, so 4 units that way is straight in front of him, beyond
    // the window.
    ASSERT_TRUE(street.stalker->agent->Warp(diningRoom + Vec3(0, 1.2f, -4)));
    const Vec3 inTheGarden = Where();
    Run(20s);
    EXPECT_THAT(Where(), IsNear(inTheGarden));

    street.Face(90);
    EXPECT_TRUE(RunUntil([&] { return Distance(Where(), inTheGarden) > 1; }, 20s));
    // Moving away is not enough: the new place must be out of sight as well.
    EXPECT_FALSE(street.stalker->IsPointVisibleToPlayer(Where()));
}

TEST_F(Stalked, AShutDoorHidesHimWhereAGlazedOneDoesNot) {
    // From 1.5 m before the middle of the shut leaf to as far behind it, at a chest's height.
    struct Sight {
        Vec3 feet;
        float yaw = 0;
        Vec3 target;
    };
    const auto sightThrough = [&](const GameObject& leaf) {
        const Vec3 middle = leaf.Get<Collider>()->WorldBounds().Centre();
        const Vec3 across = Normalized(Flat(leaf.Forward()));
        const auto floor = navigation.SamplePosition(middle - across * 1.5f, 1.5f);
        EXPECT_TRUE(floor);
        // The yaw is 0 along z and 90 along x. The fallback to the middle lets the helper return a
        // value after a failed check, as a fatal assert cannot be used in a function that returns
        // one.
        return Sight{floor.value_or(middle), glm::degrees(std::atan2(across.x, across.z)),
                     middle + across * 1.5f + Axis::Up * 0.2f};
    };
    const auto isSeen = [&](const Sight& sight) {
        street.Stand(sight.feet, sight.yaw);
        Step();
        return street.stalker->IsPointVisibleToPlayer(sight.target);
    };
    auto& bedroomDoor = *scene.Find<TutorialManager>()->tutorialDoor;
    const auto doors = scene.FindAll<DoorSystemCallback>();
    // The door to the yard is picked out as the one with the tallest collider.
    const GameObject& toTheYard = std::ranges::max(doors, {}, [](const DoorSystemCallback* door) {
                                      return door->Object().Get<Collider>()->WorldBounds().Size().y;
                                  })->Object();

    // Worked out while the door is shut and used again once it is open, because the swing changes
    // the leaf's bounds and direction.
    const Sight intoTheBedroom = sightThrough(bedroomDoor.Object());
    EXPECT_FALSE(isSeen(intoTheBedroom));
    EXPECT_TRUE(isSeen(sightThrough(toTheYard)));
    bedroomDoor.Object().SendMessage(Message::ObjectClicked);
    Run(2s);
    EXPECT_TRUE(isSeen(intoTheBedroom));
}

TEST_F(Stalked, EveryHidingSpotSavesThePlayerWhileTheStalkerStandsStillOutsideIt) {
    // Keeps the chase going past the 4 s after which his standing still is checked; the 12 s
    // allowed later then reach beyond 14.
    street.stalker->hiddenChaseCancelMinSeconds = 14;
    ASSERT_EQ(street.night->hideManager->hideObjects.size(), 6);
    for (const auto& spot : street.night->hideManager->hideObjects) {
        SCOPED_TRACE(testing::PrintToString(spot->Object().Position()));
        const GameObject& view = spot->HideCamera()->Object();
        // The hiding camera looks out of the spot, so 1.3 along its view is the floor in front of
        // it.
        const auto outside =
            navigation.SamplePosition(view.Position() + Flat(view.Forward()) * 1.3f + Axis::Down * 0.5f, 1.5f);
        ASSERT_TRUE(outside);
        street.Stand(*outside, 0);
        ProvokeChase();
        // Hides when the stalker has less than 8 left to go, so that he is close behind and still
        // gets there.
        ASSERT_TRUE(RunUntil([&] { return street.stalker->agent->RemainingDistance() < 8; }, 40s));

        spot->Object().SendMessage(Message::Interaction);
        Run(4s);
        const Vec3 waiting = Where();
        Step();
        // Compares two frames in a row, so pacing or turning round on the spot's doorstep would
        // show up.
        EXPECT_THAT(Where(), IsNear(waiting, 0.01f));
        EXPECT_LT(Distance(waiting, view.Position()), 3);

        EXPECT_TRUE(RunUntil([&] { return !street.stalker->IsChasing(); }, 12s));
        street.night->LeaveHide();
        // A second outside the spot shows that he is not caught on coming out.
        Run(1s);
        ASSERT_FALSE(street.death->IsPlayerDead());
        street.stalker->ResetForNight(1);
    }
}

TEST_F(Stalked, APlayerWhoOnlyStandsIsCaughtOnMostFirstNights) {
    constexpr int Nights = 9;
    // Read from a fresh manager, because the one in the street was given the endless length.
    const Duration nightLength = 1s * GameManager().nightDurationSeconds;
    int caught = 0;
    for (int night = 0; night < Nights; ++night) {
        caught += RunUntil([&] { return street.death->IsPlayerDead(); }, nightLength) ? 1 : 0;
        street.death->RewardGivenRevive();
        street.stalker->ResetForNight(1);
    }
    RecordProperty("caught", caught);
    // More than 4 of the 9 nights, so at least 5.
    EXPECT_GT(caught, Nights / 2);
}

TEST_F(Stalked, OnGhostNobodyComes) {
    DifficultySettings::Save(GameDifficulty::Ghost);
    // The fixture's night began before the difficulty was saved, so it is completed to let the
    // next one start with Ghost.
    street.night->CompleteNight();
    EXPECT_FALSE(RunUntil([&] { return street.death->IsPlayerDead(); }, 200s));
    EXPECT_FALSE(street.stalker->Object().IsActive());
}

using Intro = SceneTest;

TEST_F(Intro, ShowsTheStalkerForAMomentAndLeadsIntoTheFirstNightInAboutTwentySeconds) {
    frameLength = 0.1;
    const auto& loader = runtime.GetLoader();
    Content::RegisterScenes(runtime);
    runtime.GetLoader().Load(SceneName::Intro);
    Step();

    // The watcher starts out inactive, and an ordinary search would not find it.
    const Ref<GameObject> watcher = ObjectOf(scene.Find<LookAnimator>(Search::IncludeInactive));
    ASSERT_TRUE(RunUntil([&] { return watcher->IsActiveInHierarchy(); }, 15s));
    ASSERT_TRUE(RunUntil([&] { return !watcher->IsActiveInHierarchy(); }, 5s));
    ASSERT_TRUE(RunUntil([&] { return loader.ActiveName() == SceneName::Gameplay; }, 15s));
    // Accepts 18 to 24 s on the clock since the test began.
    EXPECT_NEAR(clock.Now(), 21, 3);
    EXPECT_EQ(runtime.Get<Store>().GetInt(StoreKey::HasPlayed), 1);
}

} // namespace
} // namespace Hollenby
