/*
 * Plays out knocks and conversations with neighbours, and checks that the player's controls and
 * the night are given back however they end. The fixture builds one house and waits for night 1. A
 * knock is a message to the door; the answer then runs over simulated seconds, drawing the player
 * to the porch before a conversation starts. Tests cut into that sequence with a new night, a
 * death or a pause, and FinishTalking ends the talk.
 */
#include "engine/animation/animator.h"
#include "game/house/simple_open_close.h"
#include "game/neighbours/house_npc.h"
#include "game/neighbours/houses_manager.h"
#include "game/neighbours/npc_door_controller.h"
#include "game/neighbours/standing_npc.h"
#include "game/night/configuration_panel_manager.h"
#include "game/night/death_manager.h"
#include "game/night/dialogue_night_pause.h"
#include "game/night/night_test.h"
#include "game/stalker/stalker_ai.h"
#include "services/dialogue.h"

namespace Hollenby {
namespace {

constexpr Vec3 Porch{20, 0, 0};
constexpr Vec3 Doorway{22, 0, 0};

/// One house with a door, somebody inside and somebody outside, all there on night 1.
class Neighbours : public NightTest {
protected:
    // Dialogue is provided before Build, so it is there when the components that talk are created.
    Neighbours() {
        runtime.Provide<Dialogue>(runtime, Conversations{{"Chat", {DialogueLine{}}}});
        Build([this] {
            player->Object().Add<DialogueNightPause>();
            manager->playerSpawnPoint = scene.Create("Spawn");
            stalker = Spawn<StalkerAI>({0, 0, 90});
            death = Spawn<DeathManager>();
            AddDoor();
            inside = Spawn<HouseNPC>();
            inside->Object().Add<BoxCollider>(Vec3{30, 0, 0}, Vec3(1));
            outside = Spawn<StandingNPC>();
            inside->conversationName = outside->conversationName = "Chat";

            auto& house = Spawn<HouseController>();
            house.doorController = door;
            house.houseNpcs = {inside};
            house.standingNpcs = {outside};
            manager->housesManager = houses = Spawn<HousesManager>();
            // House numbers index this list: 0 is an empty place and 1 is the house, as in the
            // night's configuration below.
            houses->houseControllers = {nullptr, house};
            houses->nightConfigs = {{1, {{1, true, "Chat", {outside->Object()}, {inside->Object()}}}}};
        });
        AwaitNight(1);
    }

    void AddDoor() {
        GameObject& object = scene.Create("Door");
        auto moves = std::make_shared<AnimatorController>();
        moves->states = {{"Close", AnimationClip::Between({}, {}, 1)}, {"Open", AnimationClip::Between({}, {}, 1)}};
        object.Add<Animator>().controller = moves;
        leaf = object.Add<Lanecrest::SimpleOpenClose>();
        door = object.Add<NPCDoorController>();
        door->answerChance = 1;
        door->doorNpcObject = scene.Create("Householder");
        door->npcStartPos = scene.Create("Start", {Doorway + Axis::Forward});
        door->npcEndPos = scene.Create("End", {Doorway});
        door->playerStandPos = scene.Create("Porch", {Porch});
        door->playerLookAt = scene.Create("Face", {Doorway + Axis::Up * 1.5f});
    }

    void Knock() const { door->Object().SendMessage(Message::ObjectClicked); }
    static void Use(const Component* neighbour) { neighbour->Object().SendMessage(Message::Interaction); }
    bool IsTalking() { return runtime.Get<Dialogue>().IsConversationActive(); }
    void FinishTalking() { runtime.Get<Dialogue>().Advance(); }
    // Either hold counts, so a false result proves that neither the night nor the stalker is still
    // paused.
    bool IsNightHeld() const { return manager->IsPaused() || stalker->IsExternallyPaused(); }

    Ref<HousesManager> houses;
    Ref<NPCDoorController> door;
    Ref<Lanecrest::SimpleOpenClose> leaf;
    Ref<HouseNPC> inside;
    Ref<StandingNPC> outside;
    Ref<StalkerAI> stalker;
    Ref<DeathManager> death;
};

TEST_F(Neighbours, ANightTakesItsFirstConfigurationAndSkipsHousesThatAreNotThere) {
    // Two entries share night 2: the first sets house 1 to not answering, and the second would
    // undo that if it were read too. Houses -1, 0 and 2 are below the list, an empty place and
    // past its end.
    houses->nightConfigs = {{2, {{-1, true}, {0, true}, {2, true}, {1, false, "", {outside->Object()}}}},
                            {2, {{1, true}}}};

    houses->SetupNight(2);
    EXPECT_TRUE(outside->Object().IsActive());
    EXPECT_FALSE(inside->Object().IsActive() || door->canBeAnswered || door->doorNpcObject->IsActive());

    // Night 7 has no configuration, so a knock must come to nothing; 7 s is longer than an answer
    // takes to reach its conversation.
    houses->SetupNight(7);
    Knock();
    Run(7s);
    EXPECT_FALSE(outside->Object().IsActive() || leaf->objectOpen);
}

TEST_F(Neighbours, AnAnswerDrawsThePlayerInShowsHimTheNeighbourAndLeavesTheDoorOpen) {
    Knock();
    Run(1.9s);
    EXPECT_TRUE(CanWalk() && !leaf->objectOpen);

    ASSERT_TRUE(RunUntil([&] { return IsTalking(); }, 4s));
    Run(1s);
    EXPECT_THAT(player->Object().Position(), IsNear(Porch, 0.05f));
    // The doorway lies two units along x from the porch, so facing it means facing right.
    EXPECT_THAT(player->Object().Forward(), IsNear(Axis::Right, 0.01f));
    EXPECT_THAT(door->doorNpcObject->Position(), IsNear(Doorway));
    EXPECT_TRUE(!CanWalk() && IsNightHeld());

    FinishTalking();
    Run(0.5s);
    EXPECT_TRUE(CanWalk() && leaf->objectOpen && !leaf->isLocked);
    EXPECT_FALSE(IsNightHeld() || door->doorNpcObject->IsActive() || door->canBeAnswered || door->IsAnswering());
}

TEST_F(Neighbours, ANewNightBreaksOffAnAnswerWhereverItHasGotTo) {
    int night = 1;
    // At 1.9 s the player still walks freely, so the first moment falls before he is drawn in; the
    // others come later in the answer.
    for (const Duration into : {1.0s, 2.2s, 2.7s, 4.0s}) {
        // Only night 1 is configured, and the loop moves on through nights 2 to 5, so the house is
        // set up again by hand.
        houses->SetupNight(1);
        Knock();
        Run(into);

        manager->CompleteNight();
        AwaitNight(++night);
        Run(6s);

        EXPECT_THAT(player->Object().Position(), IsNear({}, 0.05f)) << into.count();
        EXPECT_TRUE(CanWalk() && !IsTalking() && !door->IsAnswering());
    }
}

TEST_F(Neighbours, AnAnswerWaitsWhileThePlayerIsDeadAndHeHasHisControlsAfterIt) {
    for (const Duration into : {1.0s, 5.0s}) {
        houses->SetupNight(1);
        Knock();
        Run(into);

        death->HandlePlayerDeath(&stalker->Object());
        // Undisturbed, the conversation would start within 5.9 s of the knock, so 10 s without one
        // shows that the answer is waiting.
        Run(10s);
        EXPECT_FALSE(IsTalking());
        death->RewardGivenRevive();
        ASSERT_TRUE(RunUntil([&] { return IsTalking(); }, 6s));
        FinishTalking();
        Run(1s);

        EXPECT_TRUE(CanWalk() && !IsNightHeld());
    }
}

TEST_F(Neighbours, PausingAsTheConversationEndsDoesNotCostTheControls) {
    const auto& pause = Spawn<ConfigurationPanelManager>();
    Knock();
    ASSERT_TRUE(RunUntil([&] { return IsTalking(); }, 6s));
    FinishTalking();
    // The panel opens and closes right after the talk, while the answer may still be handing the
    // controls back, so what the panel restores must not undo that.
    for (int press = 0; press < 2; ++press) {
        input.TapKey(Key::Escape);
        Step();
        EXPECT_EQ(pause.IsOpen(), press == 0);
    }
    Run(1s);

    EXPECT_TRUE(CanWalk() && !door->IsAnswering());
}

TEST_F(Neighbours, SomebodyIndoorsHoldsThePlayerAndLetsGoEvenWhenSwitchedOff) {
    Use(inside);
    EXPECT_TRUE(IsTalking() && !CanWalk() && IsNightHeld());

    // No step follows, so switching the neighbour off has to release everything at once.
    inside->Object().SetActive(false);

    EXPECT_TRUE(CanWalk() && inside->npcCollider->IsEnabled());
    EXPECT_FALSE(IsTalking() || IsNightHeld());
}

TEST_F(Neighbours, OnlyThoseOutsideTalkDuringAChase) {
    stalker->chaseState = StalkerAI::ChaseState::Active;

    Use(inside);
    EXPECT_FALSE(IsTalking());

    Use(outside);
    EXPECT_TRUE(IsTalking() && CanWalk() && IsNightHeld());
}

} // namespace
} // namespace Hollenby
