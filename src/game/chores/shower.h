#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"
#include "game/chores/chore.h"
#include "game/chores/night_access.h"

class Collider;
class Group;

namespace Hollenby {

/// The shower: the screen goes black, the night stands still, and the player comes out clean.
class ShowerTaskManager final : public Chore<ShowerTaskManager> {
public:
    Ref<GameManager> gameManager;
    Ref<GameObject> showerWaypointFinder;
    Ref<Collider> showerInteractCollider;
    /// The black layer.
    Ref<Group> fadeCanvasGroup;
    float fadeDuration = 0.5f;
    /// Between the two fades.
    float showerDuration = 5;
    Ref<AudioSource> showerAudioSource;
    ClipPtr showerSound;
    bool isShowered = false;

    ShowerTaskManager();

    /// A second use starts the shower over.
    void Interaction();
    void OnShowerComplete();

private:
    void Prepare() override;
    /// Undoes whatever a running shower holds: the pause, the frozen player, the black screen.
    void Undo() override;
    void OnDestroy() override { fade.Kill(); }

    Sequence ShowerSequence();
    Sequence FadeIn();
    Sequence FadeOut();
    Sequence FadeTo(float alpha);
    void HideBlackLayer() const;

    SequenceHandle shower;
    Tween fade;
    PauseRequest nightPause;
};

using ShowerInteractable = ChoreInteractable<ShowerTaskManager, &ShowerTaskManager::Interaction>;

} // namespace Hollenby
