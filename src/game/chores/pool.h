#pragma once

#include "engine/audio/audio_source.h"
#include "game/chores/fill_task_manager.h"

class Collider;

namespace Hollenby {

/// The pool: clean, but for the nights on which it is to be cleaned.
class PoolTaskManager final : public FillChore<PoolTaskManager> {
public:
    Ref<GameObject> dirtyPoolObject;
    Ref<GameObject> cleanPoolObject;
    Ref<GameObject> poolWaypointFinder;
    Ref<Collider> poolInteractCollider;
    Ref<AudioSource> poolAudioSource;
    ClipPtr cleaningSound;
    ClipPtr cleanedSound;
    float cleanDuration = 8;
    bool isCleaned = false;

    PoolTaskManager();

    void Interaction();

private:
    void Prepare() override;
    void Undo() override;

    void OnCleanComplete();
    void SetPoolState(bool isClean) const;
};

using PoolInteractable = ChoreInteractable<PoolTaskManager, &PoolTaskManager::Interaction>;

} // namespace Hollenby
