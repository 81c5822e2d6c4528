#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Runtime;

/// Makes the mixer's voices heard, for as long as it lives: `runtime.Get<AudioOutput>()` switches the sound on.
/// It is silent while the application is in the background. Without a sound device there is one warning, and no sound.
class AudioOutput {
public:
    enum class Target : std::uint8_t { Speakers, Memory };

    explicit AudioOutput(Runtime& runtime, Target target = Target::Speakers);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// The next `seconds` of an output to memory, at `AudioMixer::OutputSampleRate`. Left and right take turns.
    std::vector<float> Render(double seconds);

private:
    class Device;

    std::unique_ptr<Device> device;
};
