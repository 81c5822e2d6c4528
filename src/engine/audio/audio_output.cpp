#include "engine/audio/audio_output.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

namespace {

constexpr int Ears = 2;
/// A sound nearer than this is all round the head, so that it does not flip from ear to ear.
constexpr float SourceRadius = 0.7f;
/// Stopping dead would click: a stopped voice is turned down, and kept until the device has followed.
constexpr double FadeOutSeconds = 0.1;

/// Without a sound card the drivers write a dozen lines to standard error, so that is shut while they look.
ALCdevice* OpenSpeakers() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* speakers = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return speakers;
}

/// One voice on the device.
class Channel {
public:
    explicit Channel(const AudioClip& clip) {
        const auto bytes = static_cast<ALsizei>(std::span(clip.samples).size_bytes());
        const ALenum format = clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format, clip.samples.data(), bytes, AudioClip::SampleRate);
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source, AL_SOURCE_RADIUS, SourceRadius);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() {
        alDeleteSources(1, &source);
        alDeleteBuffers(1, &buffer);
    }

    void Follow(const Voice& voice, double now) {
        switch (voice.state) {
        case Voice::State::Playing:
            Sound(voice);
            break;
        case Voice::State::Paused:
            alSourcePause(source);
            break;
        case Voice::State::Finished:
            // The device runs a little behind the game, and may not have come to the end yet.
            dueToGo = now + Clock::LongestFrame;
            break;
        case Voice::State::Stopped:
            alSourcef(source, AL_GAIN, 0);
            dueToGo = now + FadeOutSeconds;
            break;
        }
    }

    bool IsSpent(double now) const { return dueToGo && now >= *dueToGo; }

private:
    void Sound(const Voice& voice) const {
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        alSourcei(source, AL_LOOPING, voice.loops ? AL_TRUE : AL_FALSE);
        // The device's space is right-handed.
        alSource3f(source, AL_POSITION, voice.offset.x, voice.offset.y, -voice.offset.z);

        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_INITIAL || state == AL_PAUSED) {
            alSourcePlay(source);
        }
    }

    ALuint buffer = 0;
    ALuint source = 0;
    std::optional<double> dueToGo;
};

} // namespace

/// The listener never moves: the mixer gives every voice its place from there, and its gain.
class AudioOutput::Device final : public Referent {
public:
    Device(const Clock& gameClock, Target target)
        : clock(gameClock), handle(target == Target::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakers()) {
        if (!handle) {
            return;
        }
        // Rendered for headphones, so that a sound behind is heard behind; plain stereo where the device cannot.
        context = Open(ALC_TRUE);
        context = context ? context : Open(ALC_FALSE);
        if (context) {
            alcMakeContextCurrent(context);
            alDistanceModel(AL_NONE);
            ReportRendering();
        }
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        channels.clear();
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) {
            alcCloseDevice(handle);
        }
    }

    bool IsOpen() const { return context != nullptr; }

    void Follow(std::span<const Voice> voices) {
        const double now = clock.UnscaledNow();
        for (const Voice& voice : voices) {
            channels.try_emplace(voice.id, *voice.clip).first->second.Follow(voice, now);
        }
        std::erase_if(channels, [now](const auto& entry) { return entry.second.IsSpent(now); });
    }

    void SetIsPaused(bool paused) { paused ? alcDevicePauseSOFT(handle) : alcDeviceResumeSOFT(handle); }

    void Render(std::span<float> samples) {
        alcRenderSamplesSOFT(handle, samples.data(), static_cast<ALCsizei>(samples.size() / Ears));
    }

private:
    ALCcontext* Open(ALCint headphones) const {
        const std::array<ALCint, 9> attributes{ALC_FREQUENCY,
                                               AudioMixer::OutputSampleRate,
                                               ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,
                                               ALC_HRTF_SOFT,
                                               headphones,
                                               0};
        return alcCreateContext(handle, attributes.data());
    }

    void ReportRendering() const {
        ALCint status = ALC_HRTF_DISABLED_SOFT;
        if (alcIsExtensionPresent(handle, "ALC_SOFT_HRTF") == ALC_TRUE) {
            alcGetIntegerv(handle, ALC_HRTF_STATUS_SOFT, 1, &status);
        }
        if (status == ALC_HRTF_ENABLED_SOFT || status == ALC_HRTF_REQUIRED_SOFT ||
            status == ALC_HRTF_HEADPHONES_DETECTED_SOFT) {
            Log::Info("The sound is rendered for headphones with {}", alcGetString(handle, ALC_HRTF_SPECIFIER_SOFT));
        } else {
            Log::Info("The sound is in plain stereo: the device renders nothing for headphones (status {})", status);
        }
    }

    const Clock& clock;
    ALCdevice* handle;
    ALCcontext* context = nullptr;
    std::map<std::uint64_t, Channel> channels;
};

AudioOutput::AudioOutput(Runtime& runtime, Target target)
    : device(std::make_unique<Device>(runtime.GetClock(), target)) {
    if (!device->IsOpen()) {
        Log::Warning("There is no sound device: the game will be silent");
        return;
    }
    runtime.Get<AudioMixer>().mixed.Add(*device, &Device::Follow);
    if (target == Target::Speakers) {
        runtime.applicationPaused.Add(*device, &Device::SetIsPaused);
    }
}

AudioOutput::~AudioOutput() = default;

std::vector<float> AudioOutput::Render(double seconds) {
    std::vector<float> samples(std::lround(seconds * AudioMixer::OutputSampleRate) * Ears);
    device->Render(samples);
    return samples;
}
