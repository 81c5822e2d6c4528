#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// A sound. Only a mono one can be placed in the world.
///
/// Its samples are kept at a rate of its own, as 16-bit numbers or as 8-bit mu-law, in one place only: here until a
/// sound device first plays it, and from then on on that device alone. A clip is never changed under a reader: what
/// `Stored` or `Samples` gave stays whole for as long as it is held.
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

    /// 16-bit samples at `SampleRate`, in which left and right take turns.
    AudioClip(std::string clipName, int channelCount, std::vector<std::int16_t> samples);
    /// `bytes` are in `encoding`: for 16-bit, native in their order, two to a sample.
    AudioClip(std::string clipName, int channelCount, int sampleRate, Encoding encoding,
              std::vector<std::uint8_t> bytes);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    Encoding GetEncoding() const { return encoding; }
    /// Samples in each channel.
    std::size_t Frames() const { return frames; }
    /// In seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(rate); }
    /// What the clip keeps in memory of its own.
    std::size_t StoredBytes() const;

    /// Its samples as stored, or null once a device has them.
    std::shared_ptr<const std::vector<std::uint8_t>> Stored() const { return stored.load(); }
    /// As a device plays them, 16-bit at `Rate`, left and right taking turns. Throws once a device has them.
    std::vector<std::int16_t> Samples() const;
    /// The device that now holds the samples lets the clip forget them. Any reader keeps its own.
    void HandOver() const { stored.store(nullptr); }

private:
    int channels = 1;
    int rate = SampleRate;
    Encoding encoding = Encoding::Linear16;
    std::size_t frames = 0;
    mutable std::atomic<std::shared_ptr<const std::vector<std::uint8_t>>> stored;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

namespace MuLaw {

std::int16_t Decode(std::uint8_t code);
/// The code whose sound is nearest.
std::uint8_t Encode(std::int16_t sample);

} // namespace MuLaw
