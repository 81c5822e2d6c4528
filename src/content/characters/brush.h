#pragma once

#include "content/materials/surface.h"

#include <initializer_list>

namespace Content::Anatomy {

/// 1 at `centre`, falling smoothly to 0 on the ellipse of these radii.
inline float Falloff(Vec2 at, Vec2 centre, Vec2 radii) {
    const Vec2 away = (at - centre) / radii;
    const float inside = std::max(1 - glm::dot(away, away), 0.0f);
    return inside * inside;
}

/// Paints one point of a texture, a mark at a time. Places are in millimetres, and colours are written 0xRRGGBB.
class Brush {
public:
    Brush(Vec2 place, const Vec3& ground) : at(place), sign(place.x < 0 ? -1.0f : 1.0f), colour(ground) {}

    /// From here on every mark is made on both sides of X = 0, or only where it is given.
    void SetIsMirrored(bool mirrored) { at.x = std::abs(at.x) * (mirrored ? 1 : sign); }
    Vec2 At() const { return at; }
    /// -1 on the left of X = 0 and 1 on its right.
    float Sign() const { return sign; }
    Color Result() const { return {glm::clamp(colour, 0.0f, 1.0f), 1}; }

    /// From 0 to 1, in patches of this size. It is never mirrored.
    float Noise(Vec2 size) const;

    void Wash(const Vec3& with, float opacity) { colour = Lerp(colour, with, opacity); }
    void Wash(std::uint32_t with, float opacity) { Wash(Rgb(with), opacity); }
    void Shade(float brightness) { colour *= brightness; }
    /// Soft.
    void Dab(Vec2 centre, Vec2 radii, std::uint32_t with, float opacity = 1);
    /// Hard-edged.
    void Oval(Vec2 centre, Vec2 radii, std::uint32_t with, float opacity = 1);
    void Patch(Vec2 low, Vec2 high, std::uint32_t with, float opacity = 1);
    void Stroke(std::initializer_list<Vec2> path, float width, std::uint32_t with, float opacity = 1);

private:
    Vec2 at;
    float sign;
    Vec3 colour;
};

} // namespace Content::Anatomy
