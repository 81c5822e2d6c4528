/*
 * Draws on a square of pixels by asking a function for the colour or the cover at each pixel's
 * centre. Effects on the whole canvas go through `Change`, which reads a pixel and writes its
 * replacement; shapes go through `Cover`, which visits only their bounding box and wraps at the
 * edges. Both add `origin`, so a quarter is drawn on just like a whole texture. Random numbers are
 * seeded from arguments or positions, so the same calls paint the same picture again.
 */
#include "content/materials/canvas.h"

#include <array>

namespace Content {
namespace {

constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789?:";
/// Five rows of three dots, an octal digit to a row.
constexpr std::array<std::uint16_t, Characters.size()> Glyphs{
    025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655, 044447, 057755,
    075555, 025552, 065644, 025563, 065655, 034216, 072222, 055557, 055552, 055775, 055255, 055222, 071247,
    075557, 026227, 071747, 071317, 055711, 074717, 074757, 071122, 075757, 075717, 061202, 002020};

Color Over(const Color& top, const Color& under) {
    const float alpha = top.a + under.a * (1 - top.a);
    // Alpha is not premultiplied, so the colours mix by the top's part of the joint alpha: 0.5
    // over 0.5 gives 0.75, two thirds of it the top's colour. Where both are clear there is
    // nothing to divide by.
    return alpha > 0 ? Color{glm::mix(Vec3(under), Vec3(top), top.a / alpha), alpha} : under;
}

} // namespace

Canvas Canvas::Quarter(int index) const {
    Canvas quarter = *this;
    quarter.pixels /= 2;
    // Pictures count downwards while Y goes up: with 256 pixels, picture 1 starts at {128, 128}
    // and picture 2 at {0, 0}.
    quarter.origin += glm::ivec2{index % 2, 1 - index / 2} * quarter.pixels;
    return quarter;
}

void Canvas::Change(const std::function<Color(Vec2, const Color&)>& change) {
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const Vec2 place = (Vec2(x, y) + 0.5f) / static_cast<float>(pixels);
            const glm::ivec2 at = origin + glm::ivec2{x, y};
            texture.Set(at.x, at.y, ToPixel(change(place, ToColor(texture.At(at.x, at.y)))));
        }
    }
}

void Canvas::Cover(Vec2 min, Vec2 max, const Color& colour, const std::function<float(Vec2)>& coverAt) {
    const auto size = static_cast<float>(pixels);
    const glm::ivec2 first = glm::floor(min * size);
    const glm::ivec2 end = glm::ceil(max * size);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            if (const float cover = coverAt((Vec2(x, y) + 0.5f) / size); cover > 0) {
                // Wraps the pixel but not the place given to `coverAt`, so a shape stays whole
                // across the edge: at 128 pixels, x = -3 lands in column 125. `pixels` is added
                // once, so a box may start at most one canvas below 0.
                const glm::ivec2 at = origin + (glm::ivec2{x, y} + pixels) % pixels;
                const Color top{Vec3(colour), colour.a * cover};
                texture.Set(at.x, at.y, ToPixel(Over(top, ToColor(texture.At(at.x, at.y)))));
            }
        }
    }
}

void Canvas::Fill(const Color& colour) {
    Fill([&](Vec2) { return colour; });
}

void Canvas::Fill(const std::function<Color(Vec2)>& colourAt) {
    Change([&](Vec2 place, const Color&) { return colourAt(place); });
}

void Canvas::Wash(const std::function<Color(Vec2)>& colourAt) {
    Change([&](Vec2 place, const Color& under) { return Over(colourAt(place), under); });
}

void Canvas::Shade(const std::function<float(Vec2)>& brightnessAt) {
    Change([&](Vec2 place, const Color& under) { return under * Grey(brightnessAt(place)); });
}

void Canvas::Thin(const std::function<float(Vec2)>& shareAt) {
    Change([&](Vec2 place, const Color& under) { return under * Grey(1, shareAt(place)); });
}

void Canvas::Rect(Vec2 min, Vec2 max, const Color& colour) {
    Cover(min, max, colour, [&](Vec2 place) {
        const Vec2 depth = glm::min(place - min, max - place);
        return CoverAt(depth.x) * CoverAt(depth.y);
    });
}

void Canvas::Oval(Vec2 centre, Vec2 radii, const Color& colour, float blur) {
    Cover(centre - radii, centre + radii, colour, [&](Vec2 place) {
        // 0 on the rim and 1 at the centre. Times the smaller radius it stands in for the distance
        // that `CoverAt` needs, and is exact along the short axis.
        const float depth = 1 - glm::length((place - centre) / radii);
        return blur > 0 ? Fade(0, blur, depth) : CoverAt(depth * std::min(radii.x, radii.y));
    });
}

void Canvas::Stroke(Vec2 from, Vec2 to, float fromWidth, float toWidth, const Color& colour) {
    const float reach = std::max(fromWidth, toWidth);
    const Vec2 along = to - from;
    Cover(glm::min(from, to) - reach, glm::max(from, to) + reach, colour, [&](Vec2 place) {
        // How far along the line its nearest point is; clamping it rounds the ends. The least
        // divisor lets a line of no length come out as a dot.
        const float share = Clamp01(glm::dot(place - from, along) / std::max(glm::dot(along, along), 1e-9f));
        return CoverAt(Lerp(fromWidth, toWidth, share) / 2 - glm::distance(place, from + along * share));
    });
}

void Canvas::Leaf(Vec2 from, Vec2 to, float width, const Color& colour) {
    const Vec2 widest = Lerp(from, to, 0.4f);
    Stroke(widest, from, width, 0, colour);
    Stroke(widest, to, width, 0, colour);
}

void Canvas::Peak(Vec2 base, Vec2 size, const Color& colour) {
    Cover(base - Vec2{size.x / 2, 0}, base + Vec2{size.x / 2, size.y}, colour, [&](Vec2 place) {
        const Vec2 offset = place - base;
        return CoverAt(size.x / 2 * (1 - offset.y / size.y) - std::abs(offset.x));
    });
}

void Canvas::Write(std::string_view text, Vec2 centre, float height, const Color& colour) {
    const float dot = height / 5;
    // Letters are three dots wide with one dot between, so n of them take 4n - 1: two letters of
    // height 0.1 have dots of 0.02 and are 0.14 wide.
    Vec2 corner = centre - Vec2{static_cast<float>(text.size()) * 4 - 1, 5} * dot / 2.0f;
    for (const char character : text) {
        const std::size_t index = Characters.find(character);
        // A character that is not in the list, such as a space, draws nothing but still takes its
        // width.
        const int glyph = index < Glyphs.size() ? Glyphs[index] : 0;
        for (int bit = 0; bit < 15; ++bit) {
            if ((glyph >> bit & 1) != 0) {
                // Bit 14 is the top left dot and bit 0 the bottom right one. Dots are drawn 15%
                // too large, which closes the seams between neighbours.
                const Vec2 min = corner + Vec2(2 - bit % 3, bit / 3) * dot;
                Rect(min, min + dot * 1.15f, colour);
            }
        }
        corner.x += 4 * dot;
    }
}

void Canvas::Scatter(int count, const std::function<void(Vec2, Random&)>& draw) {
    Random random(count);
    for (int index = 0; index < count; ++index) {
        draw({random.Value(), random.Value()}, random);
    }
}

void Canvas::Crack(Vec2 from, float degrees, float length, const Color& colour) {
    constexpr int Steps = 18;
    // The whole degrees are the seed and must not be negative. Each step turns by up to 55 from
    // `degrees` itself, not from the step before, so the crack keeps its course.
    Random random(static_cast<std::uint64_t>(degrees));
    for (int step = 0; step < Steps; ++step) {
        const Vec2 to = from + Towards(degrees + 55 * random.Signed(), length / Steps);
        Line(from, to, random.Range(0.5f, 1.4f) / static_cast<float>(pixels), colour);
        from = to;
    }
}

void Canvas::Grain(float amount) {
    Shade([&](Vec2 place) { return 1 + amount * Speck(place * static_cast<float>(pixels), 91); });
}

void Canvas::Mottle(float amount, int cells) {
    Shade([&](Vec2 place) { return 1 + amount * (Clouds(place, cells, 92) - 0.3f); });
}

void Canvas::Blot(const Color& colour, int variant) {
    Wash([&](Vec2 place) {
        const float damp = Clouds(place, 2, variant);
        // Nothing below 0.25, full strength at 0.32, then down to 45% of it from 0.45 inwards,
        // which leaves the rim.
        return Color{Vec3(colour), colour.a * Fade(0.25f, 0.32f, damp) * (1 - 0.55f * Fade(0.32f, 0.45f, damp))};
    });
}

void Canvas::Streak(float amount) {
    Shade([&](Vec2 place) {
        return 1 - amount * Fade(0, 0.9f, Noise(place, 32, 2, 93) * 0.6f + Noise(place, 4, 2, 94) * 0.6f);
    });
}

float Noise(Vec2 place, int cellsX, int cellsY, int variant) {
    // Off the lattice, where every variant is zero.
    const Vec2 at = place * Vec2(cellsX, cellsY) + Vec2{0.37f, 0.61f} * static_cast<float>(variant % 7);
    return (TilingNoise(at.x, at.y, cellsX, cellsY, variant) - 0.5f) * 3;
}

float Clouds(Vec2 place, int cells, int variant) {
    return Noise(place, cells, cells, variant) * 0.6f + Noise(place, cells * 2, cells * 2, variant + 1) * 0.35f +
           Noise(place, cells * 8, cells * 8, variant + 2) * 0.18f;
}

float Speck(Vec2 place, int variant) {
    const glm::i64vec2 cell = glm::floor(place);
    return Random(static_cast<std::uint64_t>(cell.x + cell.y * 4099 + std::int64_t{variant} * 16777259)).Signed();
}

Course::Course(Vec2 place, Vec2 count, float stagger) {
    Vec2 at = place * count;
    // Needs the row before `at.y` is wrapped. Where `count.y` times `stagger` is whole, as 22 rows
    // by 0.5 make 11, the joints carry on over the top edge.
    at.x = Repeat(at.x + std::floor(at.y) * stagger, count.x);
    at.y = Repeat(at.y, count.y);
    inside = glm::fract(at);
    const Vec2 toEdges = glm::min(inside, 1.0f - inside) / count;
    toJoint = std::min(toEdges.x, toEdges.y);
    luck = Speck(at, 17);
}

} // namespace Content
