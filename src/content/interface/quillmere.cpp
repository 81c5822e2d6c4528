/*
 * Paints a moonlit lake with a leaning church, pixel by pixel, from formulas and noise. Paint
 * sends a point above the waterline to AboveWater, which tries church, pines, hills and sky from
 * near to far; a point below goes to Lake, which looks up its mirror image there. Mist is laid
 * over the result last.
 */
#include "content/interface/quillmere.h"

#include "engine/core/random.h"

namespace Content {
namespace {

constexpr int Columns = 320;
constexpr int Rows = 180;
constexpr float Aspect = static_cast<float>(Columns) / Rows;

// Places are measured in heights of the picture, from its lower left corner.
constexpr float Waterline = 0.42f;
// At the moon's height the leaning spire stands at about 1.196, so it rises in front of the disc.
constexpr float TowerX = 1.17f;
constexpr Vec2 Moon{1.22f, 0.71f};

constexpr Vec3 Dusk{0.04f, 0.07f, 0.13f};
constexpr Vec3 Mist{0.27f, 0.47f, 0.45f};
constexpr Vec3 Moonlight{0.93f, 0.95f, 0.8f};
constexpr Vec3 Stone{0.02f, 0.04f, 0.05f};
constexpr Vec3 Candle{1, 0.72f, 0.28f};

Vec3 Sky(const Vec2& at) {
    // The root makes the mist thin quickly: a quarter of the way up, the sky is already half dusk.
    const Vec3 clear = Lerp(Mist, Dusk, std::sqrt(InverseLerp(Waterline, 1, at.y)));
    const float fromMoon = glm::distance(at, Moon);
    const float craters = 0.8f + 0.3f * PerlinNoise(at.x * 22, at.y * 22);
    const Vec3 lit = fromMoon < 0.15f ? Moonlight * craters : Lerp(clear, Moonlight, 0.8f * std::exp(-fromMoon * 6));
    return Lerp(lit, Mist * 0.6f, InverseLerp(0.55f, 0.8f, PerlinNoise(at.x * 2.5f, at.y * 16)));
}

/// It leans, as if the lake had not finished with it.
Vec2 OnChurch(const Vec2& at) {
    // Undoes the lean, so the shapes can be tested upright. At a height of 0.4 the church stands
    // 0.036 further right.
    const float height = at.y - Waterline;
    return {at.x - TowerX - height * 0.09f, height};
}

bool IsChurch(const Vec2& on) {
    const float side = std::abs(on.x);
    const bool tower = side < 0.05f && on.y < 0.21f;
    // Starts about 0.06 wide to either side, a little over the tower's 0.05, and closes at 0.44.
    const bool spire = on.y >= 0.21f && side < (0.44f - on.y) * 0.26f;
    const bool cross = (side < 0.004f && on.y < 0.5f) || (side < 0.02f && std::abs(on.y - 0.47f) < 0.004f);
    const bool nave = on.x > 0 && on.y < std::min(0.08f - on.x * 0.12f, 0.33f - on.x);
    return tower || spire || cross || nave;
}

bool IsWindow(const Vec2& on) {
    return on.y > 0.11f && std::abs(on.x) < std::min(0.014f, (0.175f - on.y) * 0.8f);
}

Vec3 AboveWater(const Vec2& at) {
    const Vec2 on = OnChurch(at);
    if (IsChurch(on)) {
        return IsWindow(on) ? Candle : Stone;
    }
    const float hills = 0.2f * PerlinNoise(at.x * 1.7f, 0.5f) - 0.02f;
    const float pines = 0.07f * PerlinNoise(at.x * 47, 3.5f) + 0.05f * PerlinNoise(at.x * 3, 7.5f) - 0.03f;
    if (on.y < pines) {
        return Lerp(Stone, Mist, 0.3f);
    }
    return on.y < hills ? Lerp(Stone, Mist, 0.55f) : Sky(at);
}

Vec3 Lake(const Vec2& at) {
    const float depth = Waterline - at.y;
    const float ripple = PerlinNoise(at.x * 7, at.y * 75) - 0.5f;
    // A point 0.1 below the water shows what is 0.1 above it. The sideways shift grows with depth,
    // so the reflection breaks up towards the viewer.
    const Vec2 mirrored{at.x + ripple * (0.015f + depth * 0.3f), Waterline + depth};
    return AboveWater(mirrored) * (0.7f - depth + ripple * 0.2f);
}

Color Paint(Vec2 uv) {
    const Vec2 at{uv.x * Aspect, uv.y};
    const Vec3 scene = at.y < Waterline ? Lake(at) : AboveWater(at);
    const float mist = std::exp(-std::abs(at.y - Waterline) * 35) * PerlinNoise(at.x * 5, at.y * 30);
    return {Lerp(scene, Mist, mist), 1};
}

} // namespace

Sprite QuillmerePoster() {
    static const Sprite poster = [] {
        const auto painted = Texture::Painted("Quillmere", Columns, Rows, Paint);
        // Keeps the coarse pixels hard-edged when the picture is enlarged.
        painted->filter = Texture::Filter::Nearest;
        return painted;
    }();
    return poster;
}

} // namespace Content
