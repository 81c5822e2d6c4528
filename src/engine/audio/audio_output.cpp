#include "engine/audio/audio_output.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace {

constexpr int Ears = 2;
/// A sound nearer than this is all round the head, so that it does not flip from ear to ear.
constexpr float SourceRadius = 0.7f;
/// Stopping dead would click: a stopped voice is turned down, and kept until the device has followed.
constexpr double StopSeconds = 0.1;
/// A paused voice is turned down first, and is paused once the device has had this long to follow.
constexpr double PauseSeconds = 0.03;
/// A new scene takes the whole mix over by fading, never by a cut: what the old one was playing goes out over this,
/// and what the new one begins comes in over it.
constexpr double SceneFadeSeconds = 0.6;
/// A fade runs evenly in decibels, from or down to this, and then the rest is silence.
constexpr float FadeDecibels = -60;
/// A voice is turned down no faster than this, in decibels a second. Nothing that moves through the world falls
/// silent at once, and what is carried off in a moment, as a revive takes him far away, fades rather than being cut.
constexpr float QuickestFallDecibelsPerSecond = 80;

/// So many blocks of an endless voice wait on the device ahead of the one it plays: enough to ride out a slow frame
/// or a busy machine, and few enough to hold little.
constexpr int BlocksAhead = 3;

/// From 0, silent, to 1, evenly in decibels as `progress` goes from 0 to 1.
float FadeGain(double progress) {
    return progress >= 1   ? 1
           : progress <= 0 ? 0
                           : std::pow(10.0f, FadeDecibels * (1 - static_cast<float>(progress)) / 20);
}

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

/// One buffer on the device for each clip that is heard, which all its voices share, and which goes with the clip.
/// The clip's own samples go once they are on the device, so that they are kept once.
class Bank {
public:
    Bank() = default;
    Bank(const Bank&) = delete;
    Bank& operator=(const Bank&) = delete;
    ~Bank() { Clear(); }

    ALuint BufferOf(const ClipPtr& clip) {
        Entry& entry = entries[clip.get()];
        // A clip made where a freed one was is another clip.
        if (entry.clip.owner_before(clip) || clip.owner_before(entry.clip)) {
            Free(entry);
            entry.clip = clip;
            entry.buffer = Upload(*clip);
        }
        return entry.buffer;
    }

    /// Frees the buffers of clips that nobody holds any more. A voice holds its clip until its channel is gone.
    void Sweep() {
        for (auto entry = entries.begin(); entry != entries.end();) {
            if (entry->second.clip.expired()) {
                Free(entry->second);
                entry = entries.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    void Clear() {
        for (auto& [clip, entry] : entries) {
            Free(entry);
        }
        entries.clear();
    }

private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    /// The clip's buffer, or none if its samples went to another device.
    ALuint Upload(const AudioClip& clip) {
        const auto stored = clip.GetStored();
        if (!stored) {
            Log::Warning("{} cannot be heard: its samples went to another sound device", clip.name);
            return 0;
        }
        const bool isMono = clip.Channels() == 1;
        const bool isMuLaw = clip.GetEncoding() == AudioClip::Encoding::MuLaw;
        // Without mu-law the device is given its 16-bit samples, and keeps those.
        hasMuLaw = hasMuLaw.value_or(alIsExtensionPresent("AL_EXT_MULAW") == AL_TRUE);
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const void* data = stored->Data();
        std::size_t bytes = stored->Bytes();
        std::vector<std::int16_t> decoded;
        if (isMuLaw && !*hasMuLaw) {
            decoded = clip.Samples();
            data = decoded.data();
            bytes = std::span(decoded).size_bytes();
        }
        const ALenum format = isMuLaw && *hasMuLaw ? (isMono ? AL_FORMAT_MONO_MULAW_EXT : AL_FORMAT_STEREO_MULAW_EXT)
                                                   : (isMono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16);
        alBufferData(buffer, format, data, static_cast<ALsizei>(bytes), clip.Rate());
        if (alGetError() == AL_NO_ERROR) {
            clip.HandOver();
        }
        return buffer;
    }

    static void Free(Entry& entry) {
        if (entry.buffer != 0) {
            alDeleteBuffers(1, &entry.buffer);
            entry.buffer = 0;
        }
    }

    std::optional<bool> hasMuLaw;
    std::unordered_map<const AudioClip*, Entry> entries;
};

/// The echoes of a room of a house around the listener, into which a voice may be sent. Its first reflections come
/// from the walls on either side, and so reach each ear on its own. Nothing where the device has no effects.
class Room {
public:
    Room() {
        if (alcIsExtensionPresent(alcGetContextsDevice(alcGetCurrentContext()), "ALC_EXT_EFX") != ALC_TRUE) {
            return;
        }
        alGetError();
        alGenAuxiliaryEffectSlots(1, &slot);
        alGenEffects(1, &effect);
        alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        alEffectf(effect, AL_REVERB_DENSITY, 1);
        alEffectf(effect, AL_REVERB_DIFFUSION, 1);
        alEffectf(effect, AL_REVERB_GAIN, 0.9f);
        alEffectf(effect, AL_REVERB_GAINHF, 0.7f);
        alEffectf(effect, AL_REVERB_DECAY_TIME, 0.8f);
        alEffectf(effect, AL_REVERB_DECAY_HFRATIO, 0.6f);
        alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, 2.0f);
        alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, 0.006f);
        alEffectf(effect, AL_REVERB_LATE_REVERB_GAIN, 0.9f);
        alEffectf(effect, AL_REVERB_LATE_REVERB_DELAY, 0.012f);
        alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
        if (alGetError() != AL_NO_ERROR) {
            Free();
            Log::Info("The sound has no room: the device cannot make its echoes");
        }
    }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    ~Room() { Free(); }

    /// None without echoes.
    ALuint Slot() const { return slot; }

private:
    void Free() {
        if (slot != 0) {
            alDeleteAuxiliaryEffectSlots(1, &slot);
            slot = 0;
        }
        if (effect != 0) {
            alDeleteEffects(1, &effect);
            effect = 0;
        }
    }

    ALuint slot = 0;
    ALuint effect = 0;
};

/// Of the device's ways to play a clip at another rate, the sharpest of those that filter with a windowed sine, or
/// none. A clip kept at a low rate has nothing high, and a plain interpolation would add its mirror image there.
std::optional<ALint> CleanResampler() {
    if (alIsExtensionPresent("AL_SOFT_source_resampler") != AL_TRUE) {
        return std::nullopt;
    }
    std::optional<ALint> sharpest;
    for (ALint resampler = 0; resampler < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++resampler) {
        if (std::string_view(alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, resampler)).find("Sinc") !=
            std::string_view::npos) {
            sharpest = resampler;
        }
    }
    return sharpest;
}

/// The blocks of an endless voice, as its maker gives them and its channel takes them.
struct Feed {
    explicit Feed(std::unique_ptr<ClipStream> made) : stream(std::move(made)) {}

    /// Only the maker touches it.
    std::unique_ptr<ClipStream> stream;
    std::mutex mutex;
    std::deque<std::vector<std::int16_t>> ready;
    bool isAsked = false;
    bool hasFailed = false;
};

/// Makes the blocks of a device's endless voices: on a thread of its own for the speakers, so that no frame waits on
/// them, and at once for an output to memory, so that what it renders is the same in every run.
class Maker {
public:
    explicit Maker(bool isInStep) {
        if (!isInStep) {
            thread = std::thread([this] {
                // So that a profiler tells it apart.
                pthread_setname_np(pthread_self(), "sound maker");
                Work();
            });
        }
    }
    Maker(const Maker&) = delete;
    Maker& operator=(const Maker&) = delete;
    ~Maker() {
        {
            const std::scoped_lock lock(mutex);
            isClosing = true;
        }
        wake.notify_all();
        if (thread.joinable()) {
            thread.join();
        }
    }

    /// Asks for the feed's next block, unless it is already being made.
    void Ask(const std::shared_ptr<Feed>& feed) {
        {
            const std::scoped_lock lock(feed->mutex);
            if (feed->isAsked || feed->hasFailed) {
                return;
            }
            feed->isAsked = true;
        }
        if (!thread.joinable()) {
            Make(*feed);
            return;
        }
        {
            const std::scoped_lock lock(mutex);
            asked.push_back(feed);
        }
        wake.notify_one();
    }

private:
    static void Make(Feed& feed) {
        std::vector<std::int16_t> block;
        bool made = true;
        try {
            block = feed.stream->Next();
        } catch (const std::exception&) {
            made = false;
        }
        const std::scoped_lock lock(feed.mutex);
        feed.isAsked = false;
        feed.hasFailed = !made || block.empty();
        if (!feed.hasFailed) {
            feed.ready.push_back(std::move(block));
        }
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return isClosing || !asked.empty(); });
            if (isClosing) {
                return;
            }
            std::shared_ptr<Feed> feed = std::move(asked.front());
            asked.pop_front();
            lock.unlock();
            Make(*feed);
            // The last holder of a voice that has gone may be this thread, and its stream goes here.
            feed.reset();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Feed>> asked;
    bool isClosing = false;
    std::thread thread;
};

/// One voice on the device: of a clip's buffer, or of the blocks of an endless clip, queued as they come.
class Channel {
public:
    Channel(ClipPtr voiced, double start, ALuint buffer, ALuint roomSlot, std::optional<ALint> resampler,
            std::shared_ptr<Feed> endless)
        : clip(std::move(voiced)), room(roomSlot), feed(std::move(endless)) {
        alGenSources(1, &source);
        if (!feed) {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        }
        if (start > 0 && !feed) {
            alSourcef(source, AL_SEC_OFFSET, static_cast<float>(start));
        }
        if (resampler && clip->Rate() < AudioClip::SampleRate) {
            alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, *resampler);
        }
        alSourcef(source, AL_SOURCE_RADIUS, SourceRadius);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() {
        alSourceStop(source);
        alDeleteSources(1, &source);
        for (const ALuint block : blocks) {
            alDeleteBuffers(1, &block);
        }
        if (sendFilter != 0) {
            alDeleteFilters(1, &sendFilter);
        }
    }

    /// `welcome` scales a voice that a scene has only just begun. A stopped voice fades out over `fadeSeconds`.
    void Follow(const Voice& voice, double now, float welcome, double fadeSeconds, Maker& maker) {
        isPlaying = voice.state == Voice::State::Playing;
        Queue(maker);
        switch (voice.state) {
        case Voice::State::Playing:
            pausedSince.reset();
            Sound(voice, now, welcome);
            break;
        case Voice::State::Paused:
            // Pausing at once would click: the device turns a change of gain into a short ramp, so that goes first.
            alSourcef(source, AL_GAIN, 0);
            pausedSince = pausedSince.value_or(now);
            if (now - *pausedSince >= PauseSeconds) {
                alSourcePause(source);
            }
            break;
        case Voice::State::Finished:
            // The device runs a little behind the game, and may not have come to the end yet.
            dueToGo = now + Clock::LongestFrame;
            break;
        case Voice::State::Stopped:
            if (fadeSeconds > 0) {
                fade = Fade{now, fadeSeconds};
            } else {
                alSourcef(source, AL_GAIN, 0);
            }
            dueToGo = now + std::max(fadeSeconds, StopSeconds) + Clock::LongestFrame;
            break;
        }
    }

    /// Once a frame, whether or not its voice is still there.
    void Turn(double now) const {
        if (fade) {
            alSourcef(source, AL_GAIN, gain * FadeGain(1 - (now - fade->began) / fade->seconds));
        }
    }

    bool IsSpent(double now) const { return dueToGo && now >= *dueToGo; }

    /// Takes an endless voice's played blocks off the device, and gives it the next, so that it never runs dry.
    void Queue(Maker& maker) {
        if (!feed) {
            return;
        }
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0 && !blocks.empty(); --played) {
            ALuint block = 0;
            alSourceUnqueueBuffers(source, 1, &block);
            alDeleteBuffers(1, &block);
            std::erase(blocks, block);
        }
        while (blocks.size() < BlocksAhead) {
            std::vector<std::int16_t> next = Take();
            // A voice that nobody hears, being too far off, plays out what it has and is made no more until it is
            // heard again: it goes on from there, which nobody can tell.
            if (next.empty() && gain > 0) {
                maker.Ask(feed);
                next = Take();
            }
            if (next.empty()) {
                break;
            }
            ALuint block = 0;
            alGenBuffers(1, &block);
            alBufferData(block, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, next.data(),
                         static_cast<ALsizei>(std::span(next).size_bytes()), clip->Rate());
            alSourceQueueBuffers(source, 1, &block);
            blocks.push_back(block);
        }
        // A voice whose blocks came late, and that ran dry, plays on as soon as it has more.
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (isPlaying && state == AL_STOPPED && !blocks.empty()) {
            alSourcePlay(source);
        }
        const std::scoped_lock lock(feed->mutex);
        if (std::exchange(feed->hasFailed, false)) {
            Log::Warning("{} falls silent: its sound could not be made", clip->name);
        }
    }

private:
    struct Fade {
        double began = 0;
        double seconds = 0;
    };

    std::vector<std::int16_t> Take() const {
        const std::scoped_lock lock(feed->mutex);
        if (feed->ready.empty()) {
            return {};
        }
        std::vector<std::int16_t> next = std::move(feed->ready.front());
        feed->ready.pop_front();
        return next;
    }

    void Sound(const Voice& voice, double now, float welcome) {
        began = began.value_or(now);
        const float rise = voice.startSeconds > 0 ? FadeGain((now - *began) / voice.startSeconds) : 1;
        const float wanted = voice.gain * welcome * rise;
        const double since = std::exchange(soundedAt, now).value_or(now);
        const float quickestFall =
            std::pow(10.0f, -QuickestFallDecibelsPerSecond * static_cast<float>(now - since) / 20);
        gain = std::max(wanted, gain * quickestFall);
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        // An endless voice goes on by its blocks, and a looping queue would play them all again.
        alSourcei(source, AL_LOOPING, voice.loops && !feed ? AL_TRUE : AL_FALSE);
        // The device's space is right-handed.
        alSource3f(source, AL_POSITION, voice.offset.x, voice.offset.y, -voice.offset.z);
        SendToRoom(voice.roomSend);

        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_INITIAL || state == AL_PAUSED) {
            alSourcePlay(source);
        }
    }

    /// The send's level is a filter's, which the device copies when it is attached.
    void SendToRoom(float send) {
        if (room == 0 || send == sent) {
            return;
        }
        if (sendFilter == 0) {
            alGenFilters(1, &sendFilter);
            alFilteri(sendFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        }
        alFilterf(sendFilter, AL_LOWPASS_GAIN, send);
        alFilterf(sendFilter, AL_LOWPASS_GAINHF, 1);
        alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(room), 0, static_cast<ALint>(sendFilter));
        sent = send;
    }

    /// Its buffer lives as long as this does.
    ClipPtr clip;
    ALuint room = 0;
    ALuint source = 0;
    ALuint sendFilter = 0;
    std::shared_ptr<Feed> feed;
    /// An endless voice's blocks on the device, oldest first.
    std::vector<ALuint> blocks;
    bool isPlaying = false;
    float sent = 0;
    float gain = 0;
    std::optional<double> began;
    std::optional<double> soundedAt;
    std::optional<double> pausedSince;
    std::optional<Fade> fade;
    std::optional<double> dueToGo;
};

} // namespace

/// The listener never moves: the mixer gives every voice its place from there, and its gain.
class AudioOutput::Device final : public Referent {
public:
    Device(const Clock& gameClock, Target target)
        : clock(gameClock), handle(target == Target::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakers()),
          maker(target == Target::Memory) {
        if (!handle) {
            return;
        }
        // Rendered for headphones, so that a sound behind is heard behind; plain stereo where the device cannot.
        context = Open(ALC_TRUE);
        context = context ? context : Open(ALC_FALSE);
        if (context) {
            alcMakeContextCurrent(context);
            alDistanceModel(AL_NONE);
            resampler = CleanResampler();
            ReportRendering();
            room.emplace();
        }
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        channels.clear();
        bank.Clear();
        room.reset();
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
        const double sinceLoad = now - sceneChange.loaded;
        const float welcome = FadeGain(sinceLoad / SceneFadeSeconds);
        for (const Voice& voice : voices) {
            const bool isOld = voice.id <= sceneChange.lastOldVoice;
            // The old scene's voices stop in the first frames of the new one, all over the same fade.
            const bool isLeaving = isOld && sinceLoad < SceneFadeSeconds;
            const double fadeSeconds = isLeaving ? SceneFadeSeconds : voice.stopSeconds;
            auto channel = channels.find(voice.id);
            if (channel == channels.end()) {
                const bool isEndless = voice.clip->IsEndless();
                channel = channels
                              .try_emplace(voice.id, voice.clip, voice.start, isEndless ? 0 : bank.BufferOf(voice.clip),
                                           room->Slot(), resampler,
                                           isEndless ? std::make_shared<Feed>(voice.clip->Stream(voice.seed)) : nullptr)
                              .first;
            }
            channel->second.Follow(voice, now, isOld ? 1 : welcome, fadeSeconds, maker);
        }
        for (auto& [id, channel] : channels) {
            channel.Turn(now);
            channel.Queue(maker);
        }
        if (std::erase_if(channels, [now](const auto& entry) { return entry.second.IsSpent(now); }) > 0) {
            bank.Sweep();
        }
    }

    /// The voices begun so far belong to the scene that is going.
    void BeginSceneChange() {
        sceneChange.lastOldVoice = channels.empty() ? sceneChange.lastOldVoice : channels.rbegin()->first;
        sceneChange.loaded = clock.UnscaledNow();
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
    std::optional<ALint> resampler;
    /// Goes after the channels, whose feeds it may still be making.
    Maker maker;
    Bank bank;
    std::optional<Room> room;
    std::map<std::uint64_t, Channel> channels;
    struct {
        std::uint64_t lastOldVoice = 0;
        double loaded = -SceneFadeSeconds;
    } sceneChange;
};

AudioOutput::AudioOutput(Runtime& runtime, Target target)
    : device(std::make_unique<Device>(runtime.GetClock(), target)) {
    if (!device->IsOpen()) {
        Log::Warning("There is no sound device: the game will be silent");
        return;
    }
    runtime.Get<AudioMixer>().mixed.Add(*device, &Device::Follow);
    runtime.GetLoader().unloading.Add(*device, &Device::BeginSceneChange);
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
