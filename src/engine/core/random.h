#pragma once

#include <cstdint>
#include <iterator>

/// A stream of random numbers (SplitMix64). The same seed gives the same stream on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// From 0 up to, not including, 1.
    float Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }
    /// From -1 to 1.
    float Signed() { return Range(-1.0f, 1.0f); }
    bool Chance(float probability) { return Value() < probability; }

    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, not including, `end`; `min` when there is nothing between them.
    int Range(int min, int end) {
        const std::int64_t count = std::int64_t{end} - min;
        return count > 0 ? static_cast<int>(min + static_cast<std::int64_t>(Bits() >> 1) % count) : min;
    }

    /// One of `choices`, which must not be empty.
    const auto& Pick(const auto& choices) { return choices[Range(0, static_cast<int>(std::size(choices)))]; }

    /// A new stream that does not run alongside this one.
    Random Fork() { return Random(Bits()); }

private:
    std::uint64_t state;
};

/// A seed that no other run has.
std::uint64_t FreshSeed();

/// Smooth noise from 0 to 1, and 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

/// The same, repeating every `periodX` by `periodY`, which are powers of two up to 256. Each `variant` is another
/// field.
float TilingNoise(float x, float y, int periodX, int periodY, int variant = 0);
