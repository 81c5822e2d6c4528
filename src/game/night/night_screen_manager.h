#pragma once

#include "engine/audio/audio_source.h"

class Group;
class Text;

/// The title card that opens every night. Its sounds play on the audio source of its own object.
class NightScreenManager final : public Component {
public:
    Ref<GameObject> nightPanel;
    Ref<Text> nightText;
    Ref<Group> flashOverlay;
    ClipPtr turnOnClip;
    ClipPtr nightStartClip;
    float displayDuration = 4;
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;
    float flashDuration = 0.2f;

    /// Calls `onComplete` once, when the card has gone, or at once if there is no card to show.
    void ShowNight(int nightNumber, Callback<> onComplete);

private:
    void OnStart() override { Initialize(); }

    void Initialize();
    Sequence CardSequence(int nightNumber);
    Sequence Flash();

    Ref<Group> canvasGroup;
    Ref<AudioSource> audioSource;
    Callback<> pendingOnComplete;
    bool initialized = false;
};
