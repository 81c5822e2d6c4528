#pragma once

#include "engine/audio/audio_source.h"
#include "game/chores/fill_task_manager.h"

class Collider;

namespace Hollenby {

/// The toilet: it is scrubbed while the bar fills, and counts as done once it has flushed.
class ToiletTaskManager final : public FillChore<ToiletTaskManager> {
public:
    Ref<Collider> toiletInteractCollider;
    Ref<GameObject> toiletWaypointLocator;
    Ref<AudioSource> audioSource;
    ClipPtr scrubSound;
    ClipPtr flushSound;
    ClipPtr completeSound;
    float scrubDuration = 4;
    bool isComplete = false;
    /// From the first scrub to the end of the flush.
    bool isCleaning = false;

    ToiletTaskManager();

    void OnToiletInteracted();

private:
    void Prepare() override;
    void Undo() override;

    void StartCleaning();
    Sequence FallbackCleaningRoutine();
    void OnCleaningComplete();
    Sequence FlushAndCompleteRoutine();
    void CompleteTask();
    void SetInteractable(bool state) const;
};

using ToiletInteractable = ChoreInteractable<ToiletTaskManager, &ToiletTaskManager::OnToiletInteracted>;

} // namespace Hollenby
