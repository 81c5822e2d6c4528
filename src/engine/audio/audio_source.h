#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// How a placed sound fades between its nearest and its farthest distance, where it is gone.
enum class Rolloff : std::uint8_t {
    /// Half as loud at twice the distance.
    Natural,
    Linear,
};

/// Sources that are turned up and down together.
struct AudioMixerGroup {
    float volume = 1;
};

/// Plays clips from its object: its own `clip`, and any number of one-shots on top. The fields may be changed while it
/// plays. Sound runs on unscaled time, with or without a sound device, and ends when the source is switched off.
class AudioSource final : public Component {
public:
    ClipPtr clip;
    bool loop = false;
    /// Plays `clip` whenever the source is switched on.
    bool playOnEnable = false;
    /// From 0 to 1.
    float volume = 1;
    float pitch = 1;
    /// At 0 it sounds the same everywhere; at 1 it comes from its object.
    float spatialBlend = 0;
    Rolloff rolloff = Rolloff::Natural;
    float minDistance = 1;
    float maxDistance = 60;
    std::shared_ptr<const AudioMixerGroup> outputAudioMixerGroup;
    /// How long a stop takes to fade out: music would rather end on a tail than be cut mid-bar. At 0 the device only
    /// takes the few milliseconds that keep it from clicking.
    float stopSeconds = 0;
    /// How long `Play` takes to come in, as music that swells into its first beat rather than clicking on. At 0 it is
    /// there at once.
    float startSeconds = 0;
    /// From 0 to 1, how much of it the room around the listener gives back. Its echoes reach the two ears apart, so
    /// that a sound straight ahead or behind is not heard alike in both, as a dry one is.
    float roomSend = 0;

    /// Plays `clip` from its start, in place of what the last call played.
    void Play();
    /// Does nothing without a clip.
    void PlayOneShot(const ClipPtr& shot, float volumeScale = 1);

    // These reach the one-shots too.
    void Stop();
    /// Stops without the tail of `stopSeconds`, as quickly as the device can without a click.
    void Cut();
    void Pause();
    void Resume();
    /// A paused source is not playing.
    bool IsPlaying() const;

    /// The share of a clip's level that arrives this far away.
    float GainAt(float distance) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// A source that is still being built plays once it is enabled; one that is switched off does not play.
    bool CanPlay() const { return IsEnabled() && Object().IsActiveInHierarchy(); }
};

// Each of these does nothing without a source, and those with a clip nothing without that.

void Play(AudioSource* source);
/// Puts `clip` on the source and plays it once.
void Play(AudioSource* source, const ClipPtr& clip);
/// Puts `clip` on the source and plays it round and round.
void PlayLoop(AudioSource* source, const ClipPtr& clip);
void PlayOneShot(AudioSource* source, const ClipPtr& clip, float volumeScale = 1);
void Stop(AudioSource* source);
void Cut(AudioSource* source);
/// Stops the source, switches its looping off and takes its clip away.
void StopAndClear(AudioSource* source);
void Pause(AudioSource* source);
void Resume(AudioSource* source);

/// Plays `clip` once from an object of its own, which then removes itself.
void PlayClipAtPoint(Scene& scene, const ClipPtr& clip, const Vec3& position, float volume = 1);
