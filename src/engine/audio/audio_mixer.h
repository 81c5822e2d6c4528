#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"

#include <span>

class AudioSource;
class Runtime;

/// One clip being played.
struct Voice {
    enum class State : std::uint8_t { Playing, Paused, Finished, Stopped };

    /// Never used again, and higher for a newer voice.
    std::uint64_t id = 0;
    Ref<AudioSource> source;
    ClipPtr clip;
    bool isOneShot = false;
    float volumeScale = 1;
    State state = State::Playing;
    /// Seconds of the clip that lie behind it.
    double position = 0;
    /// Where in the clip it began.
    double start = 0;
    /// The dice of an endless clip's voice.
    std::uint64_t seed = 0;

    // How it sounds in this frame.
    bool loops = false;
    float gain = 0;
    float pitch = 1;
    /// A stop fades out over this.
    float stopSeconds = 0;
    /// Its first moments swell in over this.
    float startSeconds = 0;
    float roomSend = 0;
    /// From the listener, in the listener's own axes. Zero for a sound that comes from nowhere.
    Vec3 offset;

    bool IsOver() const { return state == State::Finished || state == State::Stopped; }
};

/// Knows what is sounding, and how it sounds from the camera. It makes no sound itself: an `AudioOutput` does.
class AudioMixer final : public Referent {
public:
    /// An output is asked to work at this rate, in buffers of about this many samples.
    static constexpr int OutputSampleRate = 48000;
    static constexpr int BufferLength = 1024;
    static constexpr float BufferSeconds = static_cast<float>(BufferLength) / OutputSampleRate;

    /// A source has begun to play a clip.
    Event<const AudioSource&, const AudioClip&> started;
    /// Once a frame, oldest voice first. A voice that is over is told once more.
    Event<std::span<const Voice>> mixed;

    explicit AudioMixer(Runtime& owner);

    /// Gives `voice` its id, and plays one of its clip's takes, a loop from one of its phrases.
    void Start(Voice voice);
    std::span<Voice> Voices() { return voices; }
    /// Where the sound is heard from: the pose of the camera that is being drawn, or the origin without one.
    Transform Listener() const;

private:
    void Mix();

    Runtime& runtime;
    std::vector<Voice> voices;
    std::uint64_t lastId = 0;
};
