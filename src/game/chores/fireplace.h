#pragma once

#include "engine/audio/audio_source.h"
#include "game/chores/fill_task_manager.h"

class Collider;
class Light;

namespace Hollenby {

/// The fireplace: cold until it is lit, and then it burns for the rest of the night.
class FireplaceTaskManager final : public FillChore<FireplaceTaskManager> {
public:
    Ref<GameObject> fireplaceWaypointFinder;
    Ref<Collider> fireplaceInteractCollider;
    Ref<GameObject> fireEffect;
    Ref<Light> fireLight;
    float maxLightIntensity = 2;
    float lightFlickerSpeed = 5;
    /// The share of the intensity by which it rises and falls.
    float lightFlickerAmount = 0.3f;
    Ref<AudioSource> fireAudioSource;
    ClipPtr igniteSound;
    ClipPtr burningLoopSound;
    float lightDuration = 5;
    float fadeInDuration = 1;
    bool isLit = false;

    FireplaceTaskManager();

    void Interaction();

private:
    void Prepare() override;
    void Undo() override;

    void OnLightComplete();
    void SetFireState(bool lit, bool instant);
    void SetIntensity(float intensity) const;
    Sequence FadeLightIn();
    Sequence FireLightFlicker();
    Sequence StartBurningLoopAfterDelay();
};

using FireplaceInteractable = ChoreInteractable<FireplaceTaskManager, &FireplaceTaskManager::Interaction>;

} // namespace Hollenby
