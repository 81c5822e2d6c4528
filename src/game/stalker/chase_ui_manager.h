#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

class Group;
class Text;

namespace Hollenby {

/// Tells the player that he is being chased: a sound, a warning and a border for a moment, a panel for the whole chase.
class ChaseUIManager final : public Component {
public:
    Ref<GameObject> chasePanel;
    Ref<Text> comingText;
    Ref<Group> screenborderEffect;
    Ref<AudioSource> audioSource;
    ClipPtr chaseStartSound;
    float borderFadeDuration = 0.5f;
    float borderVisibleDuration = 2;

    void OnChaseStarted();
    void OnChaseEnded();
    void ResetVisuals() const;

private:
    void OnCreate() override;

    Sequence BorderSequence();
    Sequence FadeBorder(float from, float to);
    void SetWarningVisible(bool visible) const;

    SequenceHandle borderRoutine;
};

} // namespace Hollenby
