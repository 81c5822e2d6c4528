/*
 * Turns requests to play, stop or pause a source into changes of the mixer's voices. `VoicesOf`
 * finds the source's live voices in the mixer's own list, and the methods write a new state there,
 * which the next mix passes on. New voices go through the mixer's `Start`, and the mixer asks
 * `GainAt` again in each frame that a voice plays. The free functions that take a source do
 * nothing when it is null.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"

#include <ranges>

namespace {

/// A sound that nobody has given a source is meant to be heard by whoever caused it, from an arm's length or two.
constexpr float PointSoundMinDistance = 2;

// A lazy view into the mixer's vector, not a copy. `Start` may move that vector, so a loop over
// this must end before a voice is started.
auto VoicesOf(const AudioSource& source) {
    return source.Object().GetRuntime().Get<AudioMixer>().Voices() |
           std::views::filter([&source](const Voice& voice) { return voice.source == &source && !voice.IsOver(); });
}

void SetState(const AudioSource& source, Voice::State state) {
    for (Voice& voice : VoicesOf(source)) {
        voice.state = state;
    }
}

void PlayAsOwn(AudioSource* source, const ClipPtr& clip, bool loop) {
    // Without a clip the source is left alone, and what it was playing goes on.
    if (source && clip) {
        source->clip = clip;
        source->loop = loop;
        source->Play();
    }
}

} // namespace

void AudioSource::Play() {
    // One-shots play on. The old voice stops even if no new one can start.
    for (Voice& voice : VoicesOf(*this)) {
        if (!voice.isOneShot) {
            voice.state = Voice::State::Stopped;
        }
    }
    if (clip && CanPlay()) {
        Service<AudioMixer>().Start(
            {.source = this, .clip = clip, .stopSeconds = stopSeconds, .startSeconds = std::max(startSeconds, 0.0f)});
    }
}

void AudioSource::PlayOneShot(const ClipPtr& shot, float volumeScale) {
    if (shot && CanPlay()) {
        Service<AudioMixer>().Start(
            {.source = this, .clip = shot, .isOneShot = true, .volumeScale = volumeScale, .stopSeconds = stopSeconds});
    }
}

void AudioSource::Stop() {
    SetState(*this, Voice::State::Stopped);
}

void AudioSource::Cut() {
    for (Voice& voice : VoicesOf(*this)) {
        // `Mix` refreshes only playing voices, so this zero is still there when the output reads
        // it.
        voice.stopSeconds = 0;
        voice.state = Voice::State::Stopped;
    }
}

void AudioSource::Pause() {
    SetState(*this, Voice::State::Paused);
}

void AudioSource::Resume() {
    // Voices already stopped are not in the view, so they are not revived.
    SetState(*this, Voice::State::Playing);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::count(VoicesOf(*this), Voice::State::Playing, &Voice::state) > 0;
}

float AudioSource::GainAt(float distance) const {
    const float way = distance > maxDistance ? 1 : InverseLerp(minDistance, maxDistance, distance);
    // With a near limit of 2, a far limit of 10 and a distance of 6, `way` is 0.5: natural gives
    // 2/6 * 0.75 = 0.25, linear 0.5.
    const float natural = distance > minDistance ? minDistance / distance * (1 - way * way) : 1 - way;
    const float placed = rolloff == Rolloff::Linear ? 1 - way : natural;
    const float groupVolume = outputAudioMixerGroup ? outputAudioMixerGroup->volume : 1;
    return Clamp01(volume) * groupVolume * Lerp(1.0f, placed, spatialBlend);
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void Play(AudioSource* source) {
    if (source) {
        source->Play();
    }
}

void Play(AudioSource* source, const ClipPtr& clip) {
    PlayAsOwn(source, clip, false);
}

void PlayLoop(AudioSource* source, const ClipPtr& clip) {
    PlayAsOwn(source, clip, true);
}

void PlayOneShot(AudioSource* source, const ClipPtr& clip, float volumeScale) {
    if (source) {
        source->PlayOneShot(clip, volumeScale);
    }
}

void Stop(AudioSource* source) {
    if (source) {
        source->Stop();
    }
}

void Cut(AudioSource* source) {
    if (source) {
        source->Cut();
    }
}

void StopAndClear(AudioSource* source) {
    if (source) {
        source->Stop();
        source->loop = false;
        // The voice holds the clip itself, so it can still fade out.
        source->clip = nullptr;
    }
}

void Pause(AudioSource* source) {
    if (source) {
        source->Pause();
    }
}

void Resume(AudioSource* source) {
    if (source) {
        source->Resume();
    }
}

void PlayClipAtPoint(Scene& scene, const ClipPtr& clip, const Vec3& position, float volume) {
    if (!clip) {
        return;
    }
    GameObject& object = scene.Create(clip->name, {position});
    auto& source = object.Add<AudioSource>();
    source.spatialBlend = 1;
    source.minDistance = PointSoundMinDistance;
    source.PlayOneShot(clip, volume);
    // The object has to outlast its sound, because `Mix` stops a voice that has lost its source.
    object.DestroyAfter(clip->Length() + AudioMixer::BufferSeconds);
}
