#include "engine/core/random.h"

#include "engine/core/maths.h"

#include <stb/stb_perlin.h>

#include <random>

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
