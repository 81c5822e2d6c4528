/*
 * Plays the finished gameplay scene as a player would and checks that the street, the house and
 * the interface fit together: touch input, dropped items, the pool ladder, doors, markers, the
 * conversation box and the big bomb. The fixture loads the scene with the tutorial done and finds
 * the player and his inventory; the tests then place him with Stand, feed keys or fingers to the
 * input and let frames pass before they measure. Many tests go through places, doors or screen
 * sizes found in the scene, so several also check that enough cases came up.
 */
#include "content/interface/marker.h"
#include "content/interface/player_controls.h"
#include "content/scenes/gameplay/gameplay_scene.h"
#include "content/scenes/scenes.h"
#include "content/street/street.h"
#include "engine/core/job.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/chores/microwave_effect.h"
#include "game/chores/microwave_system.h"
#include "game/house/simple_open_close.h"
#include "game/house/tweened_door.h"
#include "game/items/item_object.h"
#include "game/items/player_inventory.h"
#include "game/names.h"
#include "game/night/difficulty.h"
#include "game/night/game_manager.h"
#include "game/night/tutorial_manager.h"
#include "game/player/look_turn.h"
#include "game/player/modules/ladder_module.h"
#include "game/player/simple_player_use.h"
#include "services/dialogue.h"
#include "services/store.h"
#include "support/scene_test.h"
#include "support/silent_clip.h"

namespace Content {
namespace {

class PlayerAtHome : public SceneTest {
protected:
    // The store and the difficulty are written before the scene loads, so that it starts with
    // them. The player and the inventory are looked up after the 6 s, once the load has gone
    // through.
    PlayerAtHome() {
        // Keeps the street from being made again for every test.
        static const GameplayScene assets;

        frameLength = 1.0 / 30;
        runtime.Get<Store>().SetInt(StoreKey::DidTutorial, 1);
        Hollenby::DifficultySettings::Save(Hollenby::GameDifficulty::Ghost);
        RegisterScenes(runtime);
        runtime.GetLoader().Load(SceneName::Gameplay);
        Run(6s);
        player = scene.Find<Pacewright::Player>();
        inventory = scene.Find<Pacewright::PlayerInventory>();
    }

    Vec3 Feet() const { return player->Object().Position(); }

    // Puts him down 5 cm above the place with a level view; the 0.2 s let him drop onto the floor,
    // so callers may rely on his standing there.
    void Stand(const Vec3& place, const Vec3& facing) {
        player->TeleportTo(place + Axis::Up * 0.05f, true);
        TurnViewAlong(*player, facing, 0);
        Run(0.2s);
    }

    Vec2 PixelOf(std::string_view control) {
        return ScreenRectOf(Ref(runtime.Get<Interface>().FindControl(control))->Object()).Centre();
    }

    /// Looks at it, standing and then crouching, and steps closer for as long as that does not do.
    bool Retrieve(ItemObject& item) {
        // Aims afresh at each call, because he moves between calls and the item may have rolled. E
        // is pressed just when the item itself is the target, so that a door or another item in
        // the way is not used instead.
        const auto aimAndUse = [&] {
            const Vec3 middle = item.Object().Get<Collider>()->WorldBounds().Centre();
            TurnViewAlong(*player, middle - player->Main.Camera->Object().Position(), 0);
            Step(3);
            if (scene.Find<Lanecrest::SimplePlayerUse>()->Target() == &item.Object()) {
                input.TapKey(Key::E);
                Step();
            }
            return item.IsHeld();
        };
        bool isRetrieved = aimAndUse();
        // W walks closer, LeftControl crouches and S backs away, for up to a second each. Only W
        // is let go inside the loop, so he is still crouching while he backs off. Once the item is
        // held, the remaining turns skip the wait.
        for (const Key key : {Key::W, Key::LeftControl, Key::S}) {
            input.PressKey(key);
            isRetrieved = isRetrieved || RunUntil(aimAndUse, 1s);
            input.ReleaseKey(Key::W);
        }
        input.ReleaseAll();
        return isRetrieved;
    }

    // Gives the first collider on the ladder layer. The scene must have one, as the search result
    // is dereferenced at once.
    Collider& Ladder() const {
        const auto colliders = scene.FindAll<Collider>();
        return **std::ranges::find(colliders, Layer::Ladder,
                                   [](const Collider* found) { return found->Object().layer; });
    }

    /// The stretch of the way to bed that climbs the most, facing up it.
    Place HalfWayUpTheStairs() {
        const StreetPlaces& places = street->Places();
        const auto way =
            runtime.Get<Navigation>().FindPath(places.Named("hall").position, places.spawn.position).corners;
        Place steepest{"stairs"};
        for (std::size_t i = 1; i < way.size(); ++i) {
            // The position is the middle of a leg and lookAt its upper end, so their difference is
            // half the climb and is doubled to compare. After a leg from height 0 to 3 they are
            // 1.5 and 3, and a later leg must climb more than 3 to replace it.
            if (way[i].y - way[i - 1].y > 2 * (steepest.lookAt.y - steepest.position.y)) {
                steepest.position = (way[i - 1] + way[i]) / 2.0f;
                steepest.lookAt = way[i];
            }
        }
        return steepest;
    }

    std::shared_ptr<const Street> street = Shared<Street>();
    Input& input = runtime.Get<Input>();
    Ref<Pacewright::Player> player;
    Ref<Pacewright::PlayerInventory> inventory;
};

TEST_F(PlayerAtHome, ThreeFingersWalkLookAndJumpAtOnce) {
    Stand({-20, 0, 0}, Axis::Right);
    input.SetLastInputWasTouch(true);
    Step();
    const Vec2 stick = PixelOf(ControlName::Stick);
    const Vec2 look = PixelOf(ControlName::Look);

    input.PressFinger(0, stick);
    input.PressFinger(1, look);
    // Screen y grows downwards, so taking 200 off it pushes the stick up, which is forwards.
    input.MoveFinger(0, stick - Vec2(0, 200));
    Run(1s);
    // The first finger is still down here, so walking, looking and jumping overlap.
    input.MoveFinger(1, look + Vec2(180, 0));
    input.PressFinger(2, PixelOf(ControlName::Jump));
    Step(3);

    // He started at x = -20 facing along x, so this asks for more than 3 units of walking.
    EXPECT_GT(Feet().x, -17);
    EXPECT_TRUE(player->IsAscending());
    // Facing along x is a yaw of 90 degrees, and the drag of 180 pixels adds 33.
    EXPECT_NEAR(player->LookAngles.x, 123, 1);
}

TEST_F(PlayerAtHome, WhatIsDroppedCanBePickedUpAgain) {
    const auto items = scene.FindAll<ItemObject>();
    std::vector<Place> places = street->Places().named;
    const Bounds rungs = Ladder().WorldBounds();
    // The ladder's right points out of the pool, so going 1.5 against it from the foot of the
    // rungs ends up in the water.
    const Vec3 inThePool = Vec3{rungs.Centre().x, rungs.min.y, rungs.Centre().z} - 1.5f * Ladder().Object().Right();
    places.push_back({"pool's deep end", inThePool, rungs.Centre()});
    places.push_back(HalfWayUpTheStairs());

    std::size_t drops = 0;
    for (const Place& place : places) {
        // Each place is tried facing both ways, so that an item also lands against whatever is
        // behind him.
        for (const Vec3& facing : {place.lookAt - place.position, place.position - place.lookAt}) {
            // Goes round the items in turn: with three of them, the drops 0 to 4 take items 0, 1,
            // 2, 0 and 1.
            ItemObject& item = *items[drops++ % items.size()];
            Stand(place.position, Flat(facing));
            inventory->PickUpItem(&item);
            input.TapKey(Key::G);
            Run(1.5s);

            EXPECT_TRUE(Retrieve(item)) << item.itemName << " in the " << place.name;
            // Empties his hands even when the item was not retrieved, so that one failure does not
            // spoil the next place.
            inventory->ResetHeldItem();
        }
    }
}

TEST_F(PlayerAtHome, TheLadderLeadsOutOfThePool) {
    const Bounds rungs = Ladder().WorldBounds();
    const Vec3 out = Ladder().Object().Right();
    Stand(Vec3{rungs.Centre().x, rungs.min.y, rungs.Centre().z} - out, out);
    // Makes sure that he starts down in the pool; otherwise the climb below could pass without a
    // ladder.
    ASSERT_LT(Feet().y, -1);

    input.PressKey(Key::W);
    // Height alone would also hold at the top of the rungs, so he must be on the ground as well.
    EXPECT_TRUE(RunUntil([&] { return Feet().y > -0.05f && player->IsGrounded(); }, 3s));
}

TEST_F(PlayerAtHome, TheBedroomDoorOpeningOntoHimByTheWallLetsHimWalkOut) {
    const Lanecrest::SimpleOpenClose& door = *scene.Find<Hollenby::TutorialManager>()->tutorialDoor;
    const GameObject& hinge = *door.Object().Parent();
    const Vec3 intoTheRoom = Flat(hinge.Forward());
    // The hinge's parent lies towards the middle of the doorway, so this points from the hinge
    // along the opening.
    const Vec3 acrossTheDoorway = Normalized(Flat(hinge.Parent()->Position() - hinge.Position()));
    // Against the wall beside the hinge, where the open leaf comes to rest.
    Stand(hinge.Position() - acrossTheDoorway * 0.03f + intoTheRoom * 0.5f, acrossTheDoorway);
    ASSERT_TRUE(player->IsGrounded());

    door.Object().SendMessage(Message::ObjectClicked);
    Run(1.2s);
    const Vec3 before = Feet();
    input.PressKey(Key::W);
    Run(0.6s);
    input.ReleaseAll();
    Run(0.3s);

    // Counts just the movement along the doorway; being pushed further into the room does not
    // help.
    EXPECT_GT(glm::dot(Feet() - before, acrossTheDoorway), 0.6f);
    // The leaf must be solid at the end, so that he did not get out merely because its collider
    // was left off.
    EXPECT_TRUE(door.Object().Get<Collider>()->IsEnabled());
}

TEST_F(PlayerAtHome, MarkersAtTheEdgeKeepOffTheButtonsAndTheWordsAtEveryWidth) {
    Stand(street->Places().Named("hall").position, Axis::Forward);
    inventory->PickUpItem(scene.Find<ItemObject>());
    // As when he hides.
    Hollenby::GameManager::Instance()->SetLeaveHideButtonVisible(true);
    // Markers all round him, most of them out of view.
    const Vec3 eye = player->Main.Camera->Object().Position();
    // 36 directions at 5 heights make 180 markers, each 6 units from his eye.
    for (int yaw = 0; yaw < 360; yaw += 10) {
        for (const int pitch : {-70, -35, 0, 35, 70}) {
            const Vec3 angles(static_cast<float>(pitch), static_cast<float>(yaw), 0);
            AddMarker(scene.Create("Place", {eye + Euler(angles) * Axis::Forward * 6.0f})).SetActive(true);
        }
    }
    const Interface& interface = runtime.Get<Interface>();
    const auto isShown = [&](const GameObject& object) {
        return object.IsActiveInHierarchy() && interface.PlaceOf(object).alpha > 0;
    };

    for (const bool isTouch : {true, false}) {
        input.SetLastInputWasTouch(isTouch);
        for (const glm::ivec2& size : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
            runtime.Get<Display>().size = size;
            Step(2);
            // Gathered again for each size and input mode, since these change what is shown and
            // where it lies.
            std::vector<const GameObject*> keepOut;
            for (const TouchButton* button : scene.FindAll<TouchButton>()) {
                keepOut.push_back(&button->Object());
            }
            for (const TouchStick* stick : scene.FindAll<TouchStick>()) {
                keepOut.push_back(&stick->base->Object());
            }
            for (const Text* label : scene.FindAll<Text>()) {
                keepOut.push_back(&label->Object());
            }
            // Hidden controls take up no room, so a badge may lie where one of them would be.
            std::erase_if(keepOut, [&](const GameObject* object) { return !isShown(*object); });

            int atTheEdge = 0;
            for (const Group* badge : scene.FindAll<Group>()) {
                const auto& parts = badge->Object().Children();
                const auto dial = std::ranges::find(parts, "Dial", &GameObject::name);
                // A marker counts as being at the edge when its dial is active; groups without a
                // dial are other parts of the interface.
                if (dial == parts.end() || !(*dial)->IsActive() || badge->alpha <= 0) {
                    continue;
                }
                ++atTheEdge;
                const Rect badgeRect = ScreenRectOf(badge->Object());
                // The arrow is the dial's first child and is checked apart from the badge, whose
                // rectangle need not cover it.
                const Rect arrowRect = ScreenRectOf(*(*dial)->Children().front());
                for (const GameObject* object : keepOut) {
                    const Rect rect = ScreenRectOf(*object);
                    EXPECT_FALSE(badgeRect.Touches(rect) || arrowRect.Touches(rect))
                        << "a badge on " << object->name << " at " << size.x << "x" << size.y
                        << (isTouch ? " by touch" : " with keys");
                }
            }
            // Without enough badges at the edge the checks above would pass by having nothing to
            // compare.
            EXPECT_GT(atTheEdge, 100);
        }
    }
}

TEST_F(PlayerAtHome, TwoMarkersAtTheEdgeDoNotOverlap) {
    Stand(street->Places().Named("hall").position, Axis::Forward);
    const Vec3 eye = player->Main.Camera->Object().Position();
    // Pairs of places a few degrees apart, one pair on each side and behind.
    for (const float yaw : {-100.0f, 100.0f, 178.0f}) {
        // The second of each pair is 4 degrees further round and 10 units away instead of 6, so
        // the two want nearly the same spot on the edge.
        for (const float apart : {0.0f, 4.0f}) {
            const Vec3 way = Euler(0, yaw + apart, 0) * Axis::Forward;
            AddMarker(scene.Create("Place", {eye + way * (6.0f + apart)})).SetActive(true);
        }
    }
    for (const glm::ivec2& size : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
        runtime.Get<Display>().size = size;
        Step(2);
        std::vector<Rect> badges;
        for (const Group* badge : scene.FindAll<Group>()) {
            const auto& parts = badge->Object().Children();
            const auto dial = std::ranges::find(parts, "Dial", &GameObject::name);
            if (dial != parts.end() && (*dial)->IsActive() && badge->alpha > 0) {
                badges.push_back(ScreenRectOf(badge->Object()));
            }
        }
        // Three directions with two markers each; fewer would mean that one is hidden or not at
        // the edge.
        ASSERT_EQ(badges.size(), 6);
        for (std::size_t first = 0; first < badges.size(); ++first) {
            // Starting after the first index compares each pair once, which is 15 pairs for 6
            // badges.
            for (std::size_t second = first + 1; second < badges.size(); ++second) {
                EXPECT_FALSE(badges[first].Touches(badges[second])) << "at " << size.x << "x" << size.y;
            }
        }
    }
}

TEST_F(PlayerAtHome, TheConversationBoxLiesOverNoTouchControlAtAnyWidth) {
    // In the street he may walk on while a neighbour talks.
    runtime.Get<Dialogue>().StartConversation("Skipping Rhyme", nullptr, nullptr);
    input.SetLastInputWasTouch(true);
    const Control* box = runtime.Get<Interface>().FindControl("Continue");
    ASSERT_TRUE(box);
    for (const glm::ivec2& size : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
        runtime.Get<Display>().size = size;
        Step(2);
        const Rect boxRect = ScreenRectOf(box->Object());
        std::vector<const GameObject*> controls;
        for (const TouchButton* button : scene.FindAll<TouchButton>()) {
            controls.push_back(&button->Object());
        }
        controls.push_back(&scene.Find<TouchStick>()->base->Object());
        for (const GameObject* control : controls) {
            EXPECT_FALSE(boxRect.Touches(ScreenRectOf(*control))) << control->name << " at " << size.x << "x" << size.y;
        }
        // At the foot of the screen, under the face of whoever speaks.
        EXPECT_GT(boxRect.max.y, 600) << size.x << "x" << size.y;
        // At a height of 720 the top of the box must lie below 360.
        EXPECT_GT(boxRect.min.y, size.y / 2) << size.x << "x" << size.y;
    }
}

TEST_F(PlayerAtHome, NoRoomDoorSwingsThroughAPlayerWhoOpensItFromWhereItComesToRest) {
    const Physics& physics = runtime.Get<Physics>();
    int tried = 0;
    for (Lanecrest::SimpleOpenClose* door : scene.FindAll<Lanecrest::SimpleOpenClose>()) {
        const Collider& leaf = *door->Object().Get<Collider>();
        if (!door->opensAwayFromPlayer || door->isLocked) {
            continue;
        }
        // Halfway along the way that the leaf swings when nobody stands in it.
        const Vec3 shut = leaf.WorldBounds().Centre();
        // With the flag off the leaf swings its plain way, which shows where it comes to rest. The
        // flag is set again and the door shut before the player is put in that path.
        door->opensAwayFromPlayer = false;
        door->Object().SendMessage(Message::ObjectClicked);
        Run(1.5s);
        const Vec3 open = leaf.WorldBounds().Centre();
        door->ForceCloseInstantSilent();
        door->opensAwayFromPlayer = true;
        const auto floor = runtime.Get<Navigation>().SamplePosition((shut + open) / 2.0f, 1.5f);
        ASSERT_TRUE(floor);
        Stand(*floor, shut - *floor);
        // Stand leaves the view level, so it is now tilted from the eye towards the leaf, which
        // has to be the target before E is pressed.
        TurnViewAlong(*player, shut - player->Main.Camera->Object().Position(), 0);
        Step(3);
        ASSERT_EQ(scene.Find<Lanecrest::SimplePlayerUse>()->Target(), &door->Object());
        ++tried;

        input.TapKey(Key::E);
        bool wentThroughHim = false;
        // 40 frames at 30 a second are about 1.3 s. Each is checked, because a leaf that swept
        // through him would be clear of him again by the end.
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            wentThroughHim = wentThroughHim || physics.IsCharacterIn(leaf);
        }
        EXPECT_FALSE(wentThroughHim) << "the leaf at " << testing::PrintToString(shut);
        EXPECT_TRUE(door->objectOpen);
        // The leaf must really have moved, since a door that stays shut would not touch him
        // either.
        EXPECT_GT(Distance(leaf.WorldBounds().Centre(), shut), 0.5f);
        door->ForceCloseInstantSilent();
    }
    // Locked doors and those without the flag are skipped, so this makes sure that enough were
    // left to try.
    EXPECT_GE(tried, 10);
}

TEST_F(PlayerAtHome, TheBigBombThrowsHimNowhereThatHeCannotStand) {
    auto& microwave = *scene.Find<MicrowaveSystem>();
    // A clip of 0.1 s keeps the microwave's run short, so the 0.6 s below are enough for the
    // blast.
    microwave.microwaveClip = SilentClip("Brief", 0.1f);
    const Prefab bomb = [](GameObject& object) {
        object.Add<ItemObject>();
        object.Add<MicrowaveEffect>().isABigBomb = true;
    };

    for (const Place& place : street->Places().named) {
        Stand(place.position, Axis::Forward);
        // A new bomb is made for each place, then the door is shut before the microwave is
        // started.
        microwave.PutIn(*scene.Instantiate(bomb).Get<ItemObject>());
        microwave.doorSystem->CloseDoor();
        microwave.Interaction();
        Run(0.6s);

        // He must come to rest on the ground within 5 s; being wedged in the air or still sliding
        // fails.
        EXPECT_TRUE(RunUntil([&] { return player->IsGrounded() && Length(player->Velocity()) < 0.1f; }, 5s))
            << place.name;
        // Coming to rest is not enough, as he could do so beyond the fence; half a unit of slack
        // is allowed around the world.
        EXPECT_TRUE(street->Places().world.Padded(0.5f).Contains(Feet())) << place.name;
    }
}

} // namespace
} // namespace Content
