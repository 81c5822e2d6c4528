/*
 * Plays the neighbourhood on foot: the player is set down before a neighbour, presses the use key
 * until a conversation starts and reads it to its end. GoTo places the player, Visit handles those
 * behind doors and TalkToEvery those who stand about; both finish in HearOut, which notes the
 * title. The first test compares those titles with the full set of conversations, the second makes
 * sure that impatient presses skip no words.
 */
#include "content/interface/player_controls.h"
#include "content/scenes/scenes.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "game/neighbours/house_npc.h"
#include "game/neighbours/houses_manager.h"
#include "game/neighbours/npc_door_controller.h"
#include "game/neighbours/standing_npc.h"
#include "game/night/game_manager.h"
#include "game/player/look_turn.h"
#include "game/player/player.h"
#include "services/dialogue.h"
#include "services/store.h"
#include "support/scene_test.h"

#include <set>

namespace Hollenby {
namespace {

class Neighbourhood : public SceneTest {
protected:
    Neighbourhood() {
        // Coarse frames keep the long walk through many nights short: six seconds take 120 steps.
        frameLength = 1.0 / 20;
        // The tutorial and the difficulty are settled in the store before the scene that they
        // concern is loaded.
        runtime.Get<Store>().SetInt(StoreKey::DidTutorial, 1);
        DifficultySettings::Save(GameDifficulty::Ghost);
        Content::RegisterScenes(runtime);
        runtime.GetLoader().Load(SceneName::Gameplay);
        Run(6s);
        player = scene.Find<Pacewright::Player>();
    }

    Vec3 Eye() const { return player->Main.Camera->Object().Position(); }

    /// Stands as near to `place` as one can walk, and looks at `target`.
    void GoTo(const Vec3& place, const Vec3& target) {
        // The player is not walked there but set down at the path's last corner, the nearest point
        // on foot. A complete path is the proof that a player could have come by himself.
        const NavPath path = runtime.Get<Navigation>().FindPath(player->Object().Position(), place);
        ASSERT_EQ(path.status, PathStatus::Complete);
        player->TeleportTo(path.corners.back(), true);
        // The camera has to follow the jump before Eye is used to work out the direction.
        Step(2);
        TurnViewAlong(*player, target - Eye(), 0.1f);
        Run(0.3s);
    }

    /// Presses the use key again and again, as an impatient player does.
    bool UseUntil(const std::function<bool()>& isMet) {
        // The condition is asked first and ends the wait; otherwise the comma presses the key and
        // yields false. So no press follows once the condition holds, and after ten seconds the
        // wait gives up.
        return RunUntil([&] { return isMet() || (input.TapKey(Key::E), false); }, 10s);
    }

    bool ReadUntil(const std::function<bool()>& isMet) {
        return RunUntil([&] { return isMet() || (input.TapKey(Key::Enter), false); }, 10s);
    }

    void HearOut(const std::string& title) {
        SCOPED_TRACE(title);
        // After Visit the conversation is already running, so this returns without another press.
        ASSERT_TRUE(UseUntil([&] { return dialogue.IsConversationActive(); }));
        ASSERT_TRUE(ReadUntil([&] { return !dialogue.IsConversationActive(); }));
        Run(0.5s);
        // A conversation must hand back what it took: the controls are on again and the game is
        // not paused.
        EXPECT_TRUE(player->Controls.ControlsEnabled && !GameManager::Instance()->IsPaused());
        heard.insert(title);
    }

    void Visit(const NPCDoorController& door) {
        const Vec3 face = door.playerLookAt->Position();
        GoTo(door.playerStandPos->Position(), face);
        ASSERT_TRUE(UseUntil([&] { return dialogue.IsConversationActive(); })) << door.conversationToPlay;
        // Nothing solid may stand between the player's eye and the face, or he would be talking to
        // a door.
        EXPECT_FALSE(runtime.Get<Physics>().Raycast(Eye(), face - Eye(), Distance(Eye(), face)));
        HearOut(door.conversationToPlay);
    }

    template <class Neighbour> void TalkToEvery() {
        for (const Neighbour* neighbour : scene.FindAll<Neighbour>()) {
            const GameObject& object = neighbour->Object();
            // Stands 1.5 in front of the neighbour, on the side he faces, and looks at the middle
            // of his collider.
            GoTo(object.Position() + object.Forward() * 1.5f, object.Get<Collider>()->WorldBounds().Centre());
            HearOut(neighbour->conversationName);
        }
    }

    Input& input = runtime.Get<Input>();
    Dialogue& dialogue = runtime.Get<Dialogue>();
    Ref<Pacewright::Player> player;
    std::set<std::string> heard;
};

TEST_F(Neighbourhood, EveryConversationCanBeWalkedToAndHeardOutAndMostNightsHaveSomebody) {
    HousesManager& houses = *HousesManager::Instance();
    EXPECT_GT(std::ranges::count_if(houses.nightConfigs, [](const auto& night) { return !night.houses.empty(); }), 75);

    // The first ten nights and three late ones have to bring up each conversation at least once
    // between them.
    for (const int night : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 50, 100}) {
        houses.SetupNight(night);
        for (const HouseController* house : houses.houseControllers) {
            if (house->doorController->canBeAnswered) {
                Visit(*house->doorController);
            }
        }
        TalkToEvery<HouseNPC>();
        TalkToEvery<StandingNPC>();
    }

    // A set counts a title once however many nights repeat it, so equal sizes mean that none was
    // left out.
    EXPECT_EQ(heard.size(), dialogue.All().size());
}

TEST_F(Neighbourhood, KnockingOnAfterTheDoorIsAnsweredSkipsNothingThatIsSaid) {
    HousesManager& houses = *HousesManager::Instance();
    houses.SetupNight(1);
    const auto answered = std::ranges::find_if(
        houses.houseControllers, [](const HouseController* house) { return house->doorController->canBeAnswered; });
    ASSERT_NE(answered, houses.houseControllers.end());
    const NPCDoorController& door = *(*answered)->doorController;
    GoTo(door.playerStandPos->Position(), door.playerLookAt->Position());
    // The touch controls show once a finger has been down.
    input.Tap({1, 1});
    Run(0.2s);
    const Control* use = runtime.Get<Interface>().FindControl(Content::ControlName::Use);
    ASSERT_NE(use, nullptr);
    // The place of the button is noted before the conversation starts, so the taps below go there
    // whether or not it is still shown.
    const Vec2 useButton = ScreenRectOf(use->Object()).Centre();
    ASSERT_TRUE(UseUntil([&] { return dialogue.IsConversationActive(); }));

    const std::string firstLine(dialogue.Text());
    // Twenty rounds with key and touch last four seconds, and the first line must outlast them.
    for (int knock = 0; knock < 20; ++knock) {
        input.TapKey(Key::E);
        Run(0.1s);
        input.Tap(useButton);
        Run(0.1s);
    }
    EXPECT_EQ(dialogue.Text(), firstLine);

    // Reading on is left to Enter: within two presses it must get past the first line or end the
    // conversation.
    input.TapKey(Key::Enter);
    Run(0.1s);
    input.TapKey(Key::Enter);
    Run(0.1s);
    EXPECT_TRUE(!dialogue.IsConversationActive() || dialogue.Text() != firstLine);
}

} // namespace
} // namespace Hollenby
