#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"

namespace Lanecrest {
class SimpleOpenClose;
}

namespace Pacewright {
class Player;
}

namespace Hollenby {

/// A neighbour's entrance, on the same object as its door. The player knocks, and once a night somebody may come.
class NPCDoorController final : public Component {
public:
    Ref<AudioSource> knockSource;
    std::vector<ClipPtr> knockSounds;
    Ref<AudioSource> jumpscareSource;
    Ref<GameObject> doorNpcObject;
    /// Out of sight, behind the door.
    Ref<GameObject> npcStartPos;
    /// In the doorway. It has the same parent as `doorNpcObject`.
    Ref<GameObject> npcEndPos;
    Ref<GameObject> playerStandPos;
    Ref<GameObject> playerLookAt;
    /// The marker that tells of somebody being in.
    Ref<GameObject> locatorObject;
    bool canBeAnswered = false;
    std::string conversationToPlay;
    /// For each knock.
    float answerChance = 0.25f;

    NPCDoorController();

    bool IsAnswering() const { return isAnswering; }

    /// Shut and locked, with nobody behind it.
    void ResetForNight();
    /// Breaks off a running answer with its moves and its conversation, and gives back the controls if it took them.
    void StopAnswer();

private:
    void OnCreate() override;
    void OnDisable() override { StopAnswer(); }
    void OnDoorLockedClicked();

    Sequence AnswerRoutine();
    /// Waits, and then for as long as the player is dead: the revive puts his controls back as they were when he was
    /// caught, and would undo whatever had been done to them in between.
    Sequence Pause(float seconds);
    void OpenDoor();
    void DrawPlayerIn(GameObject& playerObject);
    void TurnPlayerToDoor();
    void ComeToDoor();
    void ReleasePlayer();
    Sequence Withdraw();

    Ref<Lanecrest::SimpleOpenClose> doorScript;
    bool isAnswering = false;
    SequenceHandle answer;
    /// Set while his controls are taken.
    Ref<Pacewright::Player> heldPlayer;
    Tween playerMove;
    Tween playerTurn;
    Tween npcMove;
};

} // namespace Hollenby
