/*
 * Goes through the first nights and photographs a conversation with each neighbour found at a
 * door, inside a house or standing outside. Every meeting follows the same path: move the player
 * there, send the message that starts the talk, let it run, take the picture and cancel the
 * dialogue. A last round shows one conversation in each language.
 */
#include "engine/animation/look_animator.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "game/neighbours/house_npc.h"
#include "game/neighbours/houses_manager.h"
#include "game/neighbours/npc_door_controller.h"
#include "game/neighbours/standing_npc.h"
#include "game/night/game_manager.h"
#include "game/player/look_turn.h"
#include "game/player/player.h"
#include "playtest/tour/chapters.h"
#include "services/dialogue.h"
#include "services/localisation.h"
#include "services/store.h"

using namespace Hollenby;

namespace {

/// By then everybody has been met.
constexpr int StoryNights = 6;

std::string PictureName(std::string_view place, std::string title) {
    // `title` is a copy and is changed in place: "Old Man" at "door" would give "door-old-man".
    // The letter is taken as unsigned because `std::tolower` is undefined for negative values
    // other than EOF.
    std::ranges::transform(title, title.begin(),
                           [](unsigned char letter) { return letter == ' ' ? '-' : std::tolower(letter); });
    return fmt::format("{}-{}", place, title);
}

void HearAnswer(Studio& studio, NPCDoorController& door) {
    studio.Find<Pacewright::Player>().TeleportTo(door.playerStandPos->Position(), true);
    // A chance of 1 takes luck out of whether the door is answered.
    door.answerChance = 1;
    door.Object().SendMessage(Message::ObjectClicked);
    studio.Run(9s);
    // The picture is named after the conversation, which is read only once the door has had its
    // time to answer.
    studio.Snap(PictureName("door", door.conversationToPlay));
}

void TalkTo(Studio& studio, std::string_view place, GameObject& neighbour) {
    auto& player = studio.Find<Pacewright::Player>();
    // Both the animator and its head are dereferenced unchecked, so a neighbour passed in here
    // must have them.
    const GameObject& head = *neighbour.GetInChildren<LookAnimator>()->head;
    player.TeleportTo(neighbour.Position() + neighbour.Forward() * 1.5f, true);
    // The player settles before the view is turned, because the direction below is measured from
    // where the camera is by then.
    studio.Run(0.3s);
    // Aims 0.2 below the head's position.
    TurnViewAlong(player, head.Position() + Axis::Down * 0.2f - player.Main.Camera->Object().Position(), 0.1f);
    neighbour.SendMessage(Message::Interaction);
    studio.Run(4s);
    studio.Snap(PictureName(place, neighbour.name));
}

void SnapLanguages(Studio& studio) {
    auto& dialogue = studio.Service<Dialogue>();
    for (const Localisation::Language& language : studio.Service<Localisation>().Languages()) {
        studio.Service<Localisation>().SetCurrentLanguage(language.code);
        studio.Service<Input>().SetLastInputWasTouch(true);
        dialogue.StartConversation("Skipping Rhyme", nullptr, nullptr);
        studio.Run(1.5s);
        studio.SnapAllShapes("words-" + language.code);
        // Ends the conversation, so that the next language starts it from the beginning.
        dialogue.Cancel();
    }
}

} // namespace

void StageNeighbours(Studio& studio) {
    studio.Service<Store>().SetInt(StoreKey::DidTutorial, 1);
    DifficultySettings::Save(GameDifficulty::Ghost);
    studio.Load(SceneName::Gameplay);
    // Set before the clock runs on, so it holds for the whole round of visits.
    studio.Find<GameManager>().shouldTask = false;
    studio.Run(20s);

    const auto finishTalking = [&] {
        // Each talk is closed before the next one begins, with half a second for it to go away.
        studio.Service<Dialogue>().Cancel();
        studio.Run(0.5s);
    };
    for (int night = 1; night <= StoryNights; ++night) {
        // The doors and neighbours are searched for again after each setup, so the lists belong to
        // the night just set up.
        studio.Find<HousesManager>().SetupNight(night);
        for (NPCDoorController* door : studio.GetScene().FindAll<NPCDoorController>()) {
            if (door->canBeAnswered) {
                HearAnswer(studio, *door);
                finishTalking();
            }
        }
        for (const HouseNPC* neighbour : studio.GetScene().FindAll<HouseNPC>()) {
            TalkTo(studio, "inside", neighbour->Object());
            finishTalking();
        }
        for (const StandingNPC* neighbour : studio.GetScene().FindAll<StandingNPC>()) {
            TalkTo(studio, "outside", neighbour->Object());
            finishTalking();
        }
    }
    SnapLanguages(studio);
}
