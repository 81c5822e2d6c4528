#pragma once

#include "content/materials/surface.h"
#include "engine/core/random.h"
#include "engine/graphics/texture.h"

#include <string_view>

namespace Content {

/// A colour written 0xRRGGBB, with how well it covers.
constexpr Color Ink(std::uint32_t hex, float alpha = 1) {
    return {Rgb(hex), alpha};
}

constexpr Color Grey(float level, float alpha = 1) {
    return {level, level, level, alpha};
}

/// Paints on a texture or on a part of one. Places and sizes run from 0 to 1 across it, with Y up, and what is drawn
/// over an edge comes back in at the other side.
class Canvas {
public:
    explicit Canvas(Texture& target) : texture(target), pixels(target.Width()) {}

    /// One picture of a sheet of four, counted from 0 in reading order.
    Canvas Quarter(int index) const;

    /// Replaces what is there.
    void Fill(const Color& colour);
    void Fill(const std::function<Color(Vec2)>& colourAt);
    /// Lays colour over what is there.
    void Wash(const std::function<Color(Vec2)>& colourAt);
    /// Makes what is there darker below 1 and lighter above.
    void Shade(const std::function<float(Vec2)>& brightnessAt);
    /// Leaves only a share of what is there.
    void Thin(const std::function<float(Vec2)>& shareAt);

    void Rect(Vec2 min, Vec2 max, const Color& colour);
    /// `blur` is the share of the radii over which it fades out.
    void Oval(Vec2 centre, Vec2 radii, const Color& colour, float blur = 0);
    void Dot(Vec2 centre, float radius, const Color& colour) { Oval(centre, Vec2(radius), colour); }
    void Line(Vec2 from, Vec2 to, float width, const Color& colour) { Stroke(from, to, width, width, colour); }
    /// A line whose width changes from one end to the other.
    void Stroke(Vec2 from, Vec2 to, float fromWidth, float toWidth, const Color& colour);
    /// A pointed leaf or petal.
    void Leaf(Vec2 from, Vec2 to, float width, const Color& colour);
    /// A triangle that stands on `base`.
    void Peak(Vec2 base, Vec2 size, const Color& colour);
    /// Block capitals and figures, centred on `centre`.
    void Write(std::string_view text, Vec2 centre, float height, const Color& colour);

    /// Calls `draw` at `count` random places.
    static void Scatter(int count, const std::function<void(Vec2, Random&)>& draw);
    /// A thin line that wanders off in about one direction.
    void Crack(Vec2 from, float degrees, float length, const Color& colour);

    /// Fine speckle of up to `amount` of the brightness.
    void Grain(float amount);
    /// Uneven dirt, about `cells` patches across.
    void Mottle(float amount, int cells = 4);
    /// Blotches with a darker rim, as water leaves them.
    void Blot(const Color& colour, int variant);
    /// Dirt that has run down.
    void Streak(float amount);

private:
    /// Lays `colour` on the pixels between two places, as far as `coverAt` each says from 0 to 1.
    void Cover(Vec2 min, Vec2 max, const Color& colour, const std::function<float(Vec2)>& coverAt);
    void Change(const std::function<Color(Vec2, const Color&)>& change);
    /// How much of a pixel is covered when its centre is `depth` inside an edge.
    float CoverAt(float depth) const { return Clamp01(depth * static_cast<float>(pixels) + 0.5f); }

    Texture& texture;
    glm::ivec2 origin;
    int pixels;
};

/// Smooth, from about -1 to 1, and repeating with the texture. The cell counts are powers of two.
float Noise(Vec2 place, int cellsX, int cellsY, int variant = 0);
/// Three ever finer layers of noise.
float Clouds(Vec2 place, int cells, int variant = 0);
/// From -1 to 1, and the same all over the unit square that `place` lies in.
float Speck(Vec2 place, int variant = 0);

/// A place in a wall of bricks or a floor of tiles.
struct Course {
    /// From 0 to 1 within its brick.
    Vec2 inside;
    /// How far the nearest joint is, in the texture's measure.
    float toJoint = 0;
    /// From -1 to 1, and the same all over the brick.
    float luck = 0;

    /// Each row is laid `stagger` of a brick further along than the one below.
    Course(Vec2 place, Vec2 count, float stagger = 0);
};

/// From 0 where `value` is `from` to 1 where it is `to`, smoothly.
constexpr float Fade(float from, float to, float value) {
    return SmoothStep(InverseLerp(from, to, value));
}

/// The point `length` away from the origin, anticlockwise from +X.
inline Vec2 Towards(float degrees, float length) {
    return Vec2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))} * length;
}

} // namespace Content
