/*
 * Keeps the list of voices and brings it up to date once a frame, in the present phase. `Start`
 * appends a voice. `Mix` then refreshes each playing one from its source and the camera's pose,
 * moves its position on, raises `mixed` with the whole list and drops those that are over. A
 * paused or stopped voice keeps its last values.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"

namespace {

constexpr float LowestPitch = 0.01f;

/// Takes over what the voice's source says in this frame.
void Follow(Voice& voice, const Transform& listener) {
    const AudioSource& source = *voice.source;
    const Vec3 offset = listener.InverseDirection(source.Object().Position() - listener.position);
    voice.loops = source.loop && !voice.isOneShot;
    voice.gain = source.GainAt(Length(offset)) * voice.volumeScale;
    voice.pitch = std::max(source.pitch, LowestPitch);
    voice.stopSeconds = std::max(source.stopSeconds, 0.0f);
    voice.roomSend = Clamp01(source.roomSend);
    // The gain above took the full distance; this only draws the place inwards. At a blend of 0.5,
    // a source 4 to the right is placed 2 to the right.
    voice.offset = offset * Clamp01(source.spatialBlend);
}

void Advance(Voice& voice, float delta) {
    const double length = voice.clip->Length();
    if (voice.position >= length && voice.loops && length > 0) {
        // The overshoot is kept: 10.5 in a clip of 10 goes on from 0.5. A clip of no length
        // finishes instead, as there is no remainder by zero.
        voice.position = std::fmod(voice.position, length);
    } else if (voice.position >= length) {
        voice.state = Voice::State::Finished;
    }
    voice.position += delta * voice.pitch;
}

} // namespace

AudioMixer::AudioMixer(Runtime& owner) : runtime(owner) {
    runtime.On(Phase::Present).Add(*this, &AudioMixer::Mix);
}

void AudioMixer::Start(Voice voice) {
    voice.id = ++lastId;
    Random& dice = runtime.DecorDice();
    if (!voice.isOneShot && voice.source && voice.source->loop) {
        voice.position = voice.start = PickStart(*voice.clip, dice);
    }
    voice.clip = PickTake(voice.clip, dice);
    if (voice.clip && voice.clip->IsEndless()) {
        voice.seed = dice.Bits();
    }
    voices.push_back(voice);
    started.Raise(*voice.source, *voice.clip);
}

Transform AudioMixer::Listener() const {
    const Camera* camera = Camera::Shown(runtime.GetScene());
    return camera ? camera->Object().Pose() : Transform{};
}

void AudioMixer::Mix() {
    const Transform listener = Listener();
    for (Voice& voice : voices) {
        if (!voice.source) {
            voice.state = Voice::State::Stopped;
        } else if (voice.state == Voice::State::Playing) {
            Follow(voice, listener);
            Advance(voice, runtime.GetClock().UnscaledDelta());
        }
    }
    mixed.Raise(voices);
    std::erase_if(voices, std::mem_fn(&Voice::IsOver));
}
