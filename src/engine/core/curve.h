#pragma once

#include <cstdint>
#include <vector>

/// A value over time: cubic Hermite pieces between keys. Without keys it is 0 everywhere.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// What happens before the first key and after the last.
    enum class Wrap : std::uint8_t { Hold, Loop };

    /// In ascending time.
    std::vector<Key> keys;
    Wrap wrap = Wrap::Hold;

    float Evaluate(float time) const;
};
