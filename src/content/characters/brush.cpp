/*
 * Works out how strongly a mark covers the brush's one point and passes that opacity to `Wash`, so
 * later marks lie over earlier ones.
 */
#include "content/characters/brush.h"

#include "engine/core/random.h"

namespace Content::Anatomy {

float Brush::Noise(Vec2 size) const {
    // `sign` undoes the mirroring: a place at -30 that was folded to 30 is looked up at -30 again.
    const Vec2 place = Vec2(std::abs(at.x) * sign, at.y) / size + Vec2(100.37f, 100.61f);
    return PerlinNoise(place.x, place.y);
}

void Brush::Dab(Vec2 centre, Vec2 radii, std::uint32_t with, float opacity) {
    Wash(with, Falloff(at, centre, radii) * opacity);
}

void Brush::Oval(Vec2 centre, Vec2 radii, std::uint32_t with, float opacity) {
    const float depth = (1 - glm::length((at - centre) / radii)) * std::min(radii.x, radii.y);
    Wash(with, Clamp01(depth + 0.5f) * opacity);
}

void Brush::Patch(Vec2 low, Vec2 high, std::uint32_t with, float opacity) {
    if (glm::clamp(at, low, high) == at) {
        Wash(with, opacity);
    }
}

void Brush::Stroke(std::initializer_list<Vec2> path, float width, std::uint32_t with, float opacity) {
    float nearest = width;
    for (const Vec2* from = path.begin(); from + 1 != path.end(); ++from) {
        const Vec2 along = from[1] - *from;
        // The clamp keeps the nearest place on the segment itself, which rounds the ends.
        // Neighbouring points must differ, as their squared distance is the divisor.
        const float share = Clamp01(glm::dot(at - *from, along) / glm::dot(along, along));
        nearest = std::min(nearest, glm::distance(at, *from + along * share));
    }
    Wash(with, SmoothStep((1 - nearest / width) * 1.4f) * opacity);
}

} // namespace Content::Anatomy
