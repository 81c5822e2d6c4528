#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"
#include "game/player/control_lock.h"

class Button;
class TapeVolume;

namespace Hollenby {

class GameManager;
class StalkerAI;

/// Being caught: the jumpscare, then the panel from which the player tries the night again or is revived.
class DeathManager final : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<StalkerAI> stalkerAI;
    Ref<Pacewright::Player> player;
    /// Shown from the catch until a revive.
    Ref<GameObject> jumpscareObject;
    Ref<AudioSource> jumpscareAudioSource;
    ClipPtr jumpscareClip;
    float fallbackJumpscareDuration = 2.5f;
    bool useClipLengthForDuration = true;
    float jumpscareLookDuration = 0.25f;
    Ref<TapeVolume> jumpscareVolume;
    Ref<GameObject> deathPanelRoot;
    Ref<Button> tryAgainButton;
    Ref<Button> reviveButton;

    /// From the catch until a revive.
    bool IsPlayerDead() const { return isPlayerDead; }

    void HandlePlayerDeath(GameObject* killer);
    void HandleTryAgainClicked();
    /// Asks for an advert. The panel stays until that has been watched.
    void HandleReviveClicked();
    /// Undoes the death. Does nothing while the player is alive, or once he has chosen to try again.
    void RewardGivenRevive();

private:
    void OnStart() override;

    void ReportDeath(const GameObject* killer) const;
    Sequence DeathSequence(Ref<GameObject> killer);
    void FaceKiller(GameObject& killer);
    void ShowJumpscare(bool isShown);
    float JumpscareDuration() const;

    bool isPlayerDead = false;
    bool isTryingAgain = false;
    SequenceHandle deathRoutine;
    Tween lookTween;
    ControlLock controls;
};

} // namespace Hollenby
