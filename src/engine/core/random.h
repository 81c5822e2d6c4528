#pragma once

#include <atomic>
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

/// Deals one of `count` at a time as a shuffled deck does: none again until every one has been dealt, and never the
/// same one twice running, not even across a shuffle. It may be dealt from on several threads at once, as a clip that
/// every runtime shares is; of up to 64.
class Shuffle {
public:
    Shuffle() = default;
    Shuffle(const Shuffle& other) : dealt(other.dealt.load()), last(other.last.load()) {}
    Shuffle& operator=(const Shuffle& other);
    ~Shuffle() = default;

    int Deal(int count, Random& dice);

private:
    /// A bit for each dealt since the last shuffle.
    std::atomic<std::uint64_t> dealt = 0;
    std::atomic<int> last = -1;
};

/// A seed that no other run has.
std::uint64_t FreshSeed();

/// Smooth noise from 0 to 1, and 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

/// The same, repeating every `periodX` by `periodY`, which are powers of two up to 256. Each `variant` is another
/// field.
float TilingNoise(float x, float y, int periodX, int periodY, int variant = 0);
