#pragma once

#include "engine/core/random.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// The samples of an endless sound, made as they are heard: a little at a time, and never the same twice.
class ClipStream {
public:
    ClipStream() = default;
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;
    virtual ~ClipStream() = default;

    /// The next of them, 16-bit at the clip's rate, left and right taking turns. Never none.
    virtual std::vector<std::int16_t> Next() = 0;
};

/// Begins an endless sound afresh, from dice of its own.
using StreamMaker = std::function<std::unique_ptr<ClipStream>(std::uint64_t seed)>;

/// A sound. Only a mono one can be placed in the world.
///
/// Its samples are kept at a rate of its own, as 16-bit numbers or as 8-bit mu-law, in one place only: here until a
/// sound device first plays it, and from then on on that device alone. A clip is never changed under a reader: what
/// `Stored` or `Samples` gave stays whole for as long as it is held.
///
/// An endless clip keeps no samples at all: each voice of it is a stream of its own, made a few seconds ahead of what
/// is heard. It never ends, and so never comes round.
class AudioClip {
public:
    enum class Encoding : std::uint8_t {
        Linear16,
        /// A sample's sign and logarithm in a byte: its steps grow with its size, so that its error stays about
        /// 38 dB under the sound.
        MuLaw,
    };

    /// Of what is made. A clip with nothing high in it is kept at less.
    static constexpr int SampleRate = 32000;

    std::string name;

    /// What a clip keeps: 16-bit samples or mu-law codes, in which left and right take turns.
    struct Stored {
        std::vector<std::int16_t> linear;
        std::vector<std::uint8_t> muLaw;

        const void* Data() const { return muLaw.empty() ? static_cast<const void*>(linear.data()) : muLaw.data(); }
        std::size_t Bytes() const { return muLaw.empty() ? std::span(linear).size_bytes() : muLaw.size(); }
    };

    /// 16-bit samples at `SampleRate`.
    AudioClip(std::string clipName, int channelCount, std::vector<std::int16_t> samples);
    AudioClip(std::string clipName, int channelCount, int sampleRate, std::vector<std::int16_t> samples);
    AudioClip(std::string clipName, int channelCount, int sampleRate, std::vector<std::uint8_t> muLawCodes);
    /// Several takes of one sound, all of one form, of which each play deals one (`Shuffle`). A loop of phrases
    /// `phraseSeconds` long starts at any one of them, dealt in the same way. The clip keeps no samples of its own, and
    /// is as long as its longest take.
    AudioClip(std::string clipName, std::vector<std::shared_ptr<const AudioClip>> clipTakes, float phraseSeconds = 0);
    /// An endless sound, of which every voice is made by `streamMaker`.
    AudioClip(std::string clipName, int channelCount, int sampleRate, StreamMaker streamMaker);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    Encoding GetEncoding() const { return encoding; }
    /// Samples in each channel.
    std::size_t Frames() const { return frames; }
    /// In seconds: without end for an endless clip.
    float Length() const;
    bool IsEndless() const { return static_cast<bool>(maker); }
    /// A voice of an endless clip, from its own dice. Throws for any other.
    std::unique_ptr<ClipStream> Stream(std::uint64_t seed) const;
    /// Empty for a clip that is its own only take.
    const std::vector<std::shared_ptr<const AudioClip>>& Takes() const { return takes; }
    float PhraseSeconds() const { return phrase; }
    /// What the clip keeps in memory of its own.
    std::size_t StoredBytes() const;

    /// Its samples as stored, or null once a device has them.
    std::shared_ptr<const Stored> GetStored() const { return stored.load(); }
    /// As a device plays them, 16-bit at `Rate`, left and right taking turns. Throws once a device has them.
    std::vector<std::int16_t> Samples() const;
    /// The device that now holds the samples lets the clip forget them. Any reader keeps its own.
    void HandOver() const { stored.store(nullptr); }

private:
    friend std::shared_ptr<const AudioClip> PickTake(const std::shared_ptr<const AudioClip>& clip, Random& dice);
    friend double PickStart(const AudioClip& clip, Random& dice);

    AudioClip(std::string clipName, int channelCount, int sampleRate, Stored samples);

    int channels = 1;
    int rate = SampleRate;
    Encoding encoding = Encoding::Linear16;
    std::size_t frames = 0;
    mutable std::atomic<std::shared_ptr<const Stored>> stored;
    std::vector<std::shared_ptr<const AudioClip>> takes;
    float phrase = 0;
    StreamMaker maker;
    /// Which of the takes have been played, and from which phrases a loop of it has started.
    mutable Shuffle takesDealt;
    mutable Shuffle phrasesDealt;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// Makes a clip afresh, the same each time, on any thread: for what is heard too seldom to be kept between hearings.
using ClipMaker = std::function<ClipPtr()>;

/// What is heard when `clip` is played: one of its takes, or the clip itself when it has none.
ClipPtr PickTake(const ClipPtr& clip, Random& dice);
/// Where a loop of `clip` starts, in seconds: at one of its phrases, never the one it last started at, or at its start
/// when it has none.
double PickStart(const AudioClip& clip, Random& dice);

namespace MuLaw {

std::int16_t Decode(std::uint8_t code);
/// The code whose sound is nearest.
std::uint8_t Encode(std::int16_t sample);

} // namespace MuLaw
