/*
 * Deals shuffled cards from a bit mask, draws seeds from the system and maps Perlin noise into 0
 * to 1.
 */
#include "engine/core/random.h"

#include "engine/core/maths.h"

#include <stb/stb_perlin.h>

#include <algorithm>
#include <bit>
#include <random>

Shuffle& Shuffle::operator=(const Shuffle& other) {
    dealt = other.dealt.load();
    last = other.last.load();
    return *this;
}

int Shuffle::Deal(int count, Random& dice) {
    count = std::clamp(count, 1, 64);
    // Shifting a 64-bit value by 64 is undefined, so a full deck has its own case.
    const std::uint64_t all = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
    std::uint64_t out = dealt.load() & all;
    if (out == all) {
        out = 0;
    }
    std::uint64_t open = all & ~out;
    // Within a round the last is among those dealt; a new round keeps it back for one deal.
    if (const int before = last.load(); count > 1 && before >= 0 && before < count) {
        open &= ~(std::uint64_t{1} << before);
    }
    for (int skip = dice.Range(0, std::popcount(open)); skip > 0; --skip) {
        // Clears the lowest set bit, so the card is the one after `skip` open ones: with cards 0,
        // 2 and 3 open, a skip of 1 deals card 2.
        open &= open - 1;
    }
    const int card = std::countr_zero(open);
    dealt = out | std::uint64_t{1} << card;
    last = card;
    return card;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

float PerlinNoise(float x, float y) {
    return TilingNoise(x, y, 256, 256);
}

float TilingNoise(float x, float y, int periodX, int periodY, int variant) {
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3_seed(x, y, 0, periodX, periodY, 0, variant));
}
