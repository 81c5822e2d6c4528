/*
 * Checks the real street as a place to play in: walked, aimed at, heard underfoot and not to be
 * got out of. One street is made for the suite and built anew into each test's scene, where the
 * fixture opens the doors and lets a second pass. Routes come from the navigation, but the walker
 * then follows them against the physics, so the two have to agree. HeadFor and WalksTo move that
 * one walker, so where one call leaves it is where the next begins.
 */
#include "content/street/props/doors.h"
#include "content/street/street.h"
#include "engine/core/job.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/scenery.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/player/footstep_asset.h"
#include "support/scene_test.h"

namespace Content {
namespace {

constexpr Vec3 EyeHeight{0, 1.6f, 0};

/// The real street with every door open, and a body of the player's size on the spawn point.
class TheStreet : public SceneTest {
protected:
    // Made before the first fixture, as the initialiser of `props` calls Build through this
    // pointer.
    static void SetUpTestSuite() { street = Shared<Street>(); }
    static void TearDownTestSuite() { street.reset(); }

    TheStreet() {
        walker.Object().layer = IgnoreRaycastLayer;
        for (const Leaves& leaves : {props.leaves, props.entrances, props.doubleDoors,
                                     Leaves{props.tutorialDoor, props.spareRoomDoor, props.slidingDoor}}) {
            std::ranges::for_each(leaves, Open);
        }
        Run(1s);
    }

    static void Open(const Leaf& leaf) {
        if (leaf.opening.kind == LeafKind::Door || leaf.opening.kind == LeafKind::SlidingDoor) {
            // Measured while the leaf is still shut and kept in the leaf's own space, so the
            // obstacle goes along when the leaf moves below. Turned into that space a size can
            // come out negative, hence the abs: at a quarter turn, 1 by 2 by 0.1 becomes 0.1 by 2
            // by 1.
            const Bounds shut = leaf.collider->WorldBounds();
            const Transform pose = leaf.object->Pose();
            NavObstacle& obstacle = leaf.object->Add<NavObstacle>();
            obstacle.centre = pose.InversePoint(shut.Centre());
            obstacle.size = glm::abs(pose.InverseVector(shut.Size()));
            leaf.object->SetLocalPose({leaf.opening.slide, Euler(0, leaf.opening.turn, 0)});
        }
    }

    Vec3 Feet() const { return walker.Object().Position(); }

    /// Straight at `goal`, for a little longer than that takes when nothing is in the way.
    void HeadFor(const Vec3& goal, float closeEnough) {
        constexpr float Stride = 0.25f;
        // Five metres allows 12 + 2 * 5 / 0.25 = 52 strides where 20 would do. That leaves time to
        // slide along an obstacle, and a walker that is stuck still comes out of the loop.
        const int strides = 12 + static_cast<int>(2 * Distance(Feet(), goal) / Stride);
        for (int stride = 0; stride < strides && Length(Flat(goal - Feet())) > closeEnough; ++stride) {
            // The last stride is cut to what is left, so the goal is not overstepped. Each stride
            // also pulls down as far as a full one goes along, which keeps the walker on the floor
            // where it drops away, as on stairs.
            const Vec3 way = Flat(goal - Feet());
            walker.Move(Normalized(way) * std::min(Stride, Length(way)) + Axis::Down * Stride);
        }
    }

    testing::AssertionResult WalksTo(const Vec3& goal) {
        // The status of the path is not asked: whether the route is partial or has no corners, the
        // distance at the end decides. That distance counts height too, so standing on the floor
        // below the goal fails.
        for (const Vec3& corner : navigation.FindPath(Feet(), goal).corners) {
            HeadFor(corner, 0.15f);
        }
        if (Distance(Feet(), goal) < 0.5f) {
            return testing::AssertionSuccess();
        }
        const Vec3 stuck = Feet();
        walker.Object().SetPosition(places.spawn.position);
        return testing::AssertionFailure()
               << "stuck at " << testing::PrintToString(stuck) << " on the way to " << testing::PrintToString(goal);
    }

    /// For the walker to stand, clear of the floor.
    bool HasRoomAt(const Vec3& feet) const {
        // The capsule's lowest point is `stepOffset` above the feet and its top is at `height`,
        // widened by the skin. What is low enough to be stepped over is therefore not in the way,
        // and neither is the walker's own collider.
        const float reach = walker.radius + walker.skinWidth;
        const Vec3 above = feet + Axis::Up * (walker.stepOffset + reach);
        const auto inTheWay = physics.OverlapCapsule({above, feet + Axis::Up * (walker.height - reach), reach});
        return std::ranges::all_of(inTheWay, [&](const Collider* collider) { return collider == &walker; });
    }

    bool IsReachable(const Vec3& point, float within) const {
        // Measured from the spawn point, not from where the walker happens to be. The status is
        // looked at first, so `corners.back()` is read only on a complete path.
        const NavPath path = navigation.FindPath(places.spawn.position, point);
        return path.status == PathStatus::Complete && Distance(path.corners.back(), point) < within;
    }

    /// From somewhere within arm's length that can be walked to, nothing is in the way.
    bool CanBeAimedAt(const GameObject& object) {
        const Vec3 target = object.Get<Collider>()->WorldBounds().Centre();
        // Twelve bearings are tried, each from a point 1.6 m out and 0.7 m down from the target,
        // moved to walkable ground within 1.4 m. Where there is none, no ray is cast. The first
        // thing that the ray meets must be the object itself, and only then is a path sought.
        for (int bearing = 0; bearing < 360; bearing += 30) {
            const auto feet = navigation.SamplePosition(
                target + Euler(0, static_cast<float>(bearing), 0) * Vec3(0, -0.7f, 1.6f), 1.4f);
            const auto hit = feet ? physics.Raycast(*feet + EyeHeight, target - *feet - EyeHeight, 2.4f) : std::nullopt;
            if (hit && &hit->collider->Object() == &object && IsReachable(*feet, 0.2f)) {
                return true;
            }
        }
        return false;
    }

    static inline std::shared_ptr<const Street> street;

    // The order of these members counts: the street is built first, `places` refers into the
    // result, and the walker is spawned at the point that it names.
    const StreetProps props = street->Build(scene);
    const StreetPlaces& places = props.places;
    CharacterController& walker = Spawn<CharacterController>(places.spawn.position);
    Navigation& navigation = runtime.Get<Navigation>();
    Physics& physics = runtime.Get<Physics>();
};

TEST_F(TheStreet, EveryPlaceCanBeWalkedToAndBackFrom) {
    // Each walk starts where the last one ended. One broken route does not spoil the next, as a
    // failed walk puts the walker back at the spawn point.
    for (const Place& place : places.named) {
        EXPECT_TRUE(WalksTo(place.position)) << place.name;
        EXPECT_TRUE(WalksTo(places.spawn.position)) << "back from " << place.name;
    }
    // The height of `clean` is dropped, so the goal lies `PoolSize.y` below zero, at the bottom of
    // the pool.
    const Vec3 poolFloor = Flat(props.pool.clean->Position()) + Axis::Down * PoolSize.y;
    EXPECT_TRUE(WalksTo(poolFloor));
    EXPECT_TRUE(WalksTo(places.spawn.position)) << "out of the pool";
    for (const Vec3& trash : places.trash) {
        EXPECT_TRUE(WalksTo(trash)) << "trash";
    }
    for (const Household& household : places.households) {
        for (const Transform& pose : {household.standing, household.caller, household.behindDoor, household.lying}) {
            EXPECT_TRUE(WalksTo(pose.position)) << household.name;
        }
    }
}

TEST_F(TheStreet, EveryOpenDoorwayIsWalkedThroughStraightOrAtASlant) {
    std::vector<Leaf> doors{props.tutorialDoor, props.spareRoomDoor, props.slidingDoor};
    for (const Leaves& leaves : {props.leaves, props.entrances, props.doubleDoors}) {
        std::ranges::copy_if(leaves, std::back_inserter(doors),
                             [](const Leaf& leaf) { return leaf.opening.kind == LeafKind::Door; });
    }
    for (const Leaf& leaf : doors) {
        // The leaf hangs from a hinge, and that from the doorway.
        const GameObject& doorway = *leaf.object->Parent()->Parent();
        // An open sliding door leaves one half of the width free, and the middle of that half is a
        // quarter of the width from the doorway's own: with 2 m, it spans 0 to 1 around 0.5.
        const float middle = leaf.opening.kind == LeafKind::SlidingDoor ? SlidingDoorSize.x / 4 : 0;
        const Vec3 through = doorway.Position() + doorway.Right() * middle;
        const Vec3 across = Flat(doorway.Forward());
        // An open leaf stands on the +Z side, so only the other is come at from an angle, where nothing stands.
        for (const float slant : {-30.0f, 0.0f, 30.0f}) {
            const Vec3 outside = through - Euler(0, slant, 0) * across * 0.7f;
            const Vec3 inside = through + across * 0.7f;
            if (!HasRoomAt(outside)) {
                continue;
            }
            for (const auto& [from, to] : {std::pair(outside, inside), std::pair(inside, outside)}) {
                walker.Object().SetPosition(from + Axis::Up * 0.05f);
                HeadFor(to, 0.05f);
                EXPECT_LT(Distance(Flat(Feet()), Flat(to)), 0.1f)
                    << "from " << testing::PrintToString(from) << " stuck at " << testing::PrintToString(Feet());
            }
        }
    }
    // Three named doors and at least 14 from the lists, so the loop cannot pass by having found
    // nothing.
    EXPECT_GE(doors.size(), 17);
}

TEST_F(TheStreet, EveryDoorSwingsFreeEitherWay) {
    std::vector<Leaf> doors{props.tutorialDoor};
    for (const Leaves& leaves : {props.leaves, props.entrances, props.doubleDoors}) {
        std::ranges::copy_if(leaves, std::back_inserter(doors),
                             [](const Leaf& leaf) { return leaf.opening.kind == LeafKind::Door; });
    }
    // Points through the middle of a leaf, clear of its hinge and of the wall that it stands against.
    const auto inTheWay = [&](const Leaf& leaf) {
        const Bounds box = leaf.collider->WorldBounds();
        const Transform pose = leaf.object->Pose();
        const Bounds local{pose.InversePoint(box.min), pose.InversePoint(box.max)};
        std::vector<std::string> found;
        // Nine points in all. A body met at several of them is listed as often, as the caller only
        // asks whether the list is empty.
        for (const float along : {0.25f, 0.5f, 0.75f}) {
            for (const float up : {0.1f, 0.5f, 0.9f}) {
                const Vec3 inside{glm::mix(local.min.x, local.max.x, along), glm::mix(local.min.y, local.max.y, up),
                                  (local.min.z + local.max.z) / 2};
                for (const Collider* other : physics.OverlapSphere(pose.Point(inside), 0.01f)) {
                    if (other != leaf.collider.Get() && other->Object().layer != IgnoreRaycastLayer) {
                        found.push_back(other->Object().name);
                    }
                }
            }
        }
        return found;
    };
    for (const Leaf& leaf : doors) {
        // At 1 the leaf gets the pose that the fixture gave it, and at -1 the opposite one. It is
        // left turned away, so the leaves after it are tried with this one in that pose.
        for (const float way : {1.0f, -1.0f}) {
            leaf.object->SetLocalPose({leaf.opening.slide * way, Euler(0, leaf.opening.turn * way, 0)});
            EXPECT_THAT(inTheWay(leaf), testing::IsEmpty())
                << "a leaf at " << testing::PrintToString(leaf.object->Position()) << (way > 0 ? "" : " turned away");
        }
    }
    EXPECT_GE(doors.size(), 15);
}

TEST_F(TheStreet, NothingThatIsDrawnComesNearerToAPlayersEyeThanTheCameraCanShow) {
    // The player's camera has the defaults; a corner of its near plane at the widest shape, 21:9, is this far off.
    const Camera camera;
    // A corner of the near plane is farther off than its middle. At a field of view of 60 degrees,
    // for example, `spread` is 0.577 and the root below is 1.77, so a surface met beyond 1.77
    // times the near distance is not cut into by any part of the plane.
    const float spread = std::tan(glm::radians(camera.fieldOfView / 2));
    const float nearest = camera.nearClip * std::sqrt(1 + spread * spread * (1 + std::pow(21.0f / 9, 2.0f)));
    constexpr float CameraHeight = 1.5f;

    const BakedScenery& baked = *props.root->Get<Scenery>()->baked;
    const auto drawnAhead = [&](const Vec3& eye, const Vec3& way, float within) {
        float found = within;
        for (const BakedScenery::Chunk& chunk : baked.chunks) {
            // On each axis the gap to the box is zero when the eye is between its sides, so this
            // is the distance to its nearest point.
            if (Length(glm::max(glm::max(chunk.bounds.min - eye, eye - chunk.bounds.max), Vec3(0))) > within) {
                continue;
            }
            for (const BakedScenery::Triangle& triangle : baked.TrianglesOf(chunk)) {
                const auto corners = BakedScenery::CornersOf(chunk, triangle);
                const Vec3 corner = baked.vertices[corners[0]].position;
                const Vec3 side = baked.vertices[corners[1]].position - corner;
                const Vec3 other = baked.vertices[corners[2]].position - corner;
                // The Möller–Trumbore test of a ray against a triangle. Faces count from behind
                // too, as only the size of `det` is looked at. A ray in the triangle's plane gives
                // a `det` near zero, and the condition then throws out whatever the divisions
                // made. `way` has to be of unit length for `distance` to be in metres.
                const Vec3 across = glm::cross(way, other);
                const float det = glm::dot(side, across);
                const Vec3 fromCorner = eye - corner;
                const Vec3 up = glm::cross(fromCorner, side);
                const float u = glm::dot(fromCorner, across) / det;
                const float v = glm::dot(way, up) / det;
                const float distance = glm::dot(other, up) / det;
                if (std::abs(det) > 1e-9f && u >= 0 && v >= 0 && u + v <= 1 && distance > 0) {
                    found = std::min(found, distance);
                }
            }
        }
        return found;
    };

    // Everywhere that can be walked to, about 2 m apart on every floor, pressed against whatever lies each way.
    int pressed = 0;
    for (float x = places.world.min.x; x <= places.world.max.x; x += 2) {
        for (float z = places.world.min.z; z <= places.world.max.z; z += 2) {
            for (const float y : {0.2f, 3.0f}) {
                const auto spot = navigation.SamplePosition({x, y, z}, 0.5f);
                if (!spot || !IsReachable(*spot, 0.3f)) {
                    continue;
                }
                for (int bearing = 0; bearing < 360; bearing += 45) {
                    const Vec3 way = Euler(0, static_cast<float>(bearing), 0) * Axis::Forward;
                    walker.Object().SetPosition(*spot + Axis::Up * 0.05f);
                    // Three metres that way, or as far as the walls let it; the eye is then taken
                    // where the walker ended.
                    HeadFor(*spot + way * 3.0f, 0.05f);
                    const Vec3 eye = Feet() + Axis::Up * CameraHeight;
                    ++pressed;
                    EXPECT_GE(drawnAhead(eye, way, 1), nearest)
                        << "the eye at " << testing::PrintToString(eye) << " looking " << bearing;
                }
            }
        }
    }
    // At eight bearings a spot, this asks for more than 3750 spots that can be reached.
    EXPECT_GT(pressed, 30000);
}

TEST_F(TheStreet, EverythingThatIsUsedCanBeAimedAt) {
    std::vector<GameObject*> usables{props.tutorialItem, props.key, props.lasagne, props.popcorn,
                                     props.fork,         props.mug, props.can,     props.bigBomb};
    for (const UseSpot& spot : {props.tv.use, props.fireplace.use, props.microwave.button, props.kitchenTable.use,
                                props.washingMachine.use, props.clothingBasket.use, props.shower, props.toilet.use,
                                props.keypadBox, props.trapdoor, props.pool.use, props.mailbox.use, props.bin}) {
        usables.push_back(spot.object);
    }
    for (const HidingSpot& spot : props.hidingSpots) {
        usables.push_back(spot.use.object);
    }
    for (const GameObject* usable : usables) {
        ASSERT_NE(usable, nullptr);
        EXPECT_TRUE(CanBeAimedAt(*usable)) << usable->name << " at " << testing::PrintToString(usable->Position());
    }
}

TEST_F(TheStreet, NeitherWalkingNorABlastGetsOutOfTheWorld) {
    const Bounds& world = places.world;
    // Going round in this order makes the cross product below point out of the world: the first
    // side runs along +X at the smallest Z, and up crossed with +X gives -Z.
    const std::array<Vec3, 4> corners{{{world.min.x, 0, world.min.z},
                                       {world.max.x, 0, world.min.z},
                                       {world.max.x, 0, world.max.z},
                                       {world.min.x, 0, world.max.z}}};
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vec3 along = corners.at((side + 1) % corners.size()) - corners.at(side);
        const Vec3 outwards = Normalized(glm::cross(Axis::Up, along));
        for (int metre = 1; metre < static_cast<int>(Length(along)); ++metre) {
            // Starts 0.6 m inside the edge and 1 m up. The moves then land it, push it against the
            // edge, lift it 4 m, throw it 240 m outwards from up there and let it fall.
            walker.Object().SetPosition(corners.at(side) + Normalized(along) * static_cast<float>(metre) -
                                        outwards * 0.6f + Axis::Up);
            for (const Vec3& motion :
                 {Axis::Down * 5.0f, outwards, Axis::Up * 4.0f, outwards * 240.0f, Axis::Down * 20.0f}) {
                walker.Move(motion);
            }
            ASSERT_TRUE(world.Contains(Feet()) && walker.IsGrounded()) << testing::PrintToString(Feet());
        }
    }
}

TEST_F(TheStreet, TheStalkerCanStandNearAndFarFromEveryPlaceAndComeFromThere) {
    for (const Haunt& haunt : places.haunts) {
        EXPECT_TRUE(IsReachable(haunt.position, 0.4f)) << testing::PrintToString(haunt.position);
    }
    for (const Place& place : places.named) {
        for (const auto& [nearest, farthest] : {std::pair(5.0f, 10.0f), std::pair(40.0f, 80.0f)}) {
            const auto isInRange = [&, from = nearest, to = farthest](const Haunt& haunt) {
                const float distance = Distance(haunt.position, place.position);
                return distance >= from && distance <= to;
            };
            EXPECT_GE(std::ranges::count_if(places.haunts, isInRange), 3) << place.name << " within " << farthest;
        }
    }
}

TEST_F(TheStreet, EachFloorSoundsAsItLooks) {
    const auto cases = std::to_array<std::pair<const char*, const char*>>({{"bedroom", "Carpet"},
                                                                           {"hall", "Wood"},
                                                                           {"bathroom", "Tile"},
                                                                           {"garage", "Concrete"},
                                                                           {"barricade", "Concrete"}});
    for (const auto& [place, surface] : cases) {
        const auto hit = physics.Raycast(places.Named(place).position + Axis::Up, Axis::Down);
        // With no floor hit, or no override on it, the name is empty and the comparison fails with
        // the place named.
        const auto* floor = hit ? hit->collider->Object().Get<Pacewright::FootstepOverride>() : nullptr;
        EXPECT_EQ(floor ? floor->footstepOverrideName : "", surface) << place;
    }
}

TEST_F(TheStreet, NoNeighbourIsNearEnoughToBeLockedInWithAtNightfall) {
    const Vec3 spawn = places.spawn.position;
    const auto isNear = [&](const Bounds& interior) { return Distance(interior.NearestPoint(spawn), spawn) <= 35; };
    // Counted exactly, so a neighbour within 35 m fails the test, and so does losing one of the
    // two that belong there.
    EXPECT_EQ(std::ranges::count_if(places.interiors, isNear), 2) << "only our house and its garage";
    EXPECT_EQ(props.entrances.size(), places.households.size());
}

} // namespace
} // namespace Content
