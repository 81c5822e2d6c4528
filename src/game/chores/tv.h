#pragma once

#include "engine/audio/audio_source.h"
#include "engine/graphics/material.h"
#include "game/chores/fill_task_manager.h"

class Collider;
class MeshRenderer;

namespace Hollenby {

/// The TV: it works, but for the nights on which it shows static until it is fixed.
class TVTaskManager final : public FillChore<TVTaskManager> {
public:
    Ref<GameObject> tvWaypointFinder;
    Ref<Collider> tvInteractCollider;
    Ref<MeshRenderer> tvScreenRenderer;
    MaterialPtr brokenMaterial;
    MaterialPtr workingMaterial;
    Ref<AudioSource> tvAudioSource;
    ClipPtr staticNoise;
    ClipPtr fixSound;
    ClipPtr workingSound;
    float fixDuration = 6;
    bool isFixed = false;

    TVTaskManager();

    void Interaction();

private:
    void Prepare() override;
    void Undo() override;

    void OnFixComplete();
    void SetTVState(bool isWorking) const;
    Sequence PlayWorkingSoundAfterDelay();
};

using TVInteractable = ChoreInteractable<TVTaskManager, &TVTaskManager::Interaction>;

} // namespace Hollenby
