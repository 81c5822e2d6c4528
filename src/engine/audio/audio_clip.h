#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A sound. Only a mono one can be placed in the world.
struct AudioClip {
    static constexpr int SampleRate = 32000;

    std::string name;
    int channels = 1;
    /// Left and right take turns.
    std::vector<std::int16_t> samples;

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * SampleRate); }
};

using ClipPtr = std::shared_ptr<const AudioClip>;
