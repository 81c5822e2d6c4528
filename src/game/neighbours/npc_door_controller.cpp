/*
 * Plays a neighbour's answer to a knock as one sequence: a wait, the door opening while the player
 * is drawn in and turned to it, a silence, the neighbour's appearance with or without a
 * conversation, and his withdrawal. `isAnswering` blocks further knocks while it runs and tells
 * StopAnswer whether there is anything to break off. `heldPlayer` records whose controls have been
 * taken, so that either way of ending can give them back.
 */
#include "game/neighbours/npc_door_controller.h"

#include "engine/graphics/camera.h"
#include "game/house/simple_open_close.h"
#include "game/night/death_manager.h"
#include "game/night/game_manager.h"
#include "game/player/control_lock.h"
#include "game/player/look_turn.h"
#include "game/player/player.h"
#include "services/dialogue.h"

namespace Hollenby {
namespace {

constexpr float ListeningSeconds = 2;
constexpr float DrawInSeconds = 0.6f;
constexpr float TurnSeconds = 0.3f;
/// The door stands open on an empty hall.
constexpr float SilenceSeconds = 3;
constexpr float AppearSeconds = 0.2f;
constexpr float WithdrawSeconds = 0.3f;

} // namespace

NPCDoorController::NPCDoorController() {
    Listen(Message::OnDoorLockedClicked, &NPCDoorController::OnDoorLockedClicked);
}

void NPCDoorController::OnCreate() {
    doorScript = Object().Get<Lanecrest::SimpleOpenClose>();
}

void NPCDoorController::ResetForNight() {
    // Comes first, since an answer still running would go on to open the door after it had been
    // shut and locked.
    StopAnswer();
    if (!doorScript) {
        // Looked up here as well, in case the reset comes before OnCreate.
        doorScript = Object().Get<Lanecrest::SimpleOpenClose>();
    }
    if (doorScript) {
        doorScript->isLocked = true;
        doorScript->isEntranceDoor = true;
        doorScript->ForceCloseInstantSilent();
    }
    conversationToPlay.clear();
    canBeAnswered = false;
    SetActive(doorNpcObject, false);
    SetActive(locatorObject, false);
}

void NPCDoorController::StopAnswer() {
    // The flag is read and cleared in one step, so a second call, such as the one from OnDisable,
    // finds nothing to do.
    if (!std::exchange(isAnswering, false)) {
        return;
    }
    answer.Stop();
    playerMove.Kill();
    playerTurn.Kill();
    npcMove.Kill();
    // Only a conversation that this door takes part in is cancelled. One held elsewhere goes on.
    if (auto& dialogue = Service<Dialogue>(); dialogue.Involves(Object())) {
        dialogue.Cancel();
    }
    ReleasePlayer();
    SetActive(doorNpcObject, false);
}

void NPCDoorController::OnDoorLockedClicked() {
    if (isAnswering) {
        return;
    }
    if (!knockSounds.empty()) {
        PlayOneShot(knockSource, DecorDice().Pick(knockSounds));
    }
    // Each knock rolls anew until one succeeds. At a chance of 0.25, four knocks all go unanswered
    // about 32 times in 100 (0.75 to the fourth power).
    if (canBeAnswered && Dice().Chance(answerChance)) {
        answer = StartSequence(AnswerRoutine());
    }
}

// If the player stays alive, the door opens about 2 seconds after the knock, the turn begins at
// 2.6 and the neighbour appears at 5.6. A death at any of these pauses holds the rest back until
// the revive.
Sequence NPCDoorController::AnswerRoutine() {
    // Cleared before the first wait, so the answer is used up even if it is broken off or finds no
    // player.
    canBeAnswered = false;
    isAnswering = true;
    SetActive(locatorObject, false);
    co_await Pause(ListeningSeconds);

    GameObject* player = PlayerOf(GameManager::Instance());
    if (!player) {
        Log::Warning("[NPCDoorController] AnswerRoutine aborted - no player reference");
        isAnswering = false;
        co_return;
    }
    OpenDoor();
    // Has to come before TurnPlayerToDoor, which does nothing unless `heldPlayer` is set.
    DrawPlayerIn(*player);
    co_await Pause(DrawInSeconds);
    TurnPlayerToDoor();
    co_await Pause(SilenceSeconds);

    ComeToDoor();
    // The pause panel gives back the controls that it found, so a release under it would be undone.
    while (Service<Dialogue>().IsConversationActive() || GetClock().TimeScale() == 0) {
        co_await NextFrame();
    }
    ReleasePlayer();
    co_await Withdraw();
    isAnswering = false;
}

Sequence NPCDoorController::Pause(float seconds) {
    co_await Seconds(seconds);
    const Ref<DeathManager> death = GetScene().Find<DeathManager>();
    while (death && death->IsPlayerDead()) {
        co_await NextFrame();
    }
}

void NPCDoorController::OpenDoor() {
    if (doorScript) {
        // The lock comes off before the message that the door has been used.
        doorScript->isLocked = false;
    }
    Object().SendMessage(Message::ObjectClicked);
}

void NPCDoorController::DrawPlayerIn(GameObject& playerObject) {
    heldPlayer = playerObject.Get<Pacewright::Player>();
    SetEnabled(heldPlayer, true);
    SetCanAct(heldPlayer, false);
    if (heldPlayer && playerStandPos) {
        playerMove = TweenPosition(playerObject, playerStandPos->Position(), DrawInSeconds);
    }
}

void NPCDoorController::TurnPlayerToDoor() {
    const Camera* camera = Camera::Main(GetScene());
    if (heldPlayer && playerLookAt && camera) {
        // The direction is taken from where the camera is now. Measured before the player had been
        // drawn to his place, it would point past the target once he stood there.
        playerTurn = TurnViewAlong(*heldPlayer, playerLookAt->Position() - camera->Object().Position(), TurnSeconds);
    }
}

void NPCDoorController::ComeToDoor() {
    if (!doorNpcObject) {
        return;
    }
    doorNpcObject->SetActive(true);
    if (npcStartPos) {
        doorNpcObject->SetPosition(npcStartPos->Position());
    }
    if (npcEndPos) {
        npcMove = TweenLocalPosition(*doorNpcObject, npcEndPos->LocalPosition(), AppearSeconds);
    }
    Play(jumpscareSource);

    GameObject* player = PlayerOf(GameManager::Instance());
    // Without a conversation he only appears: the routine then goes on to the withdrawal at once,
    // unless time is stopped or another conversation is running.
    if (!conversationToPlay.empty() && player) {
        Service<Dialogue>().StartConversation(conversationToPlay, &Object(), player);
    }
}

void NPCDoorController::ReleasePlayer() {
    // Emptying `heldPlayer` in the same step keeps a later call from giving back controls that
    // something else may have taken since.
    SetCanAct(std::exchange(heldPlayer, nullptr), true);
}

Sequence NPCDoorController::Withdraw() {
    if (doorNpcObject && npcStartPos) {
        // With nothing to say, he has not quite arrived yet.
        co_await npcMove.End();
        npcMove = TweenPosition(*doorNpcObject, npcStartPos->Position(), WithdrawSeconds);
        // Lets the move play out. Without this wait he would vanish from the doorway, as he is
        // hidden next.
        co_await Seconds(WithdrawSeconds);
    }
    SetActive(doorNpcObject, false);
}

} // namespace Hollenby
