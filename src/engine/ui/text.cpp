/*
 * Draws a text as glyph quads from a cached layout. `LayoutIn` builds the layout when it is first
 * asked for and again when the style or box differs; new words drop it in `SetText`. Painting,
 * measuring and the warning share that one layout.
 */
#include "engine/ui/text.h"

#include "engine/core/log.h"
#include "engine/ui/interface.h"
#include "engine/ui/text_layout.h"

namespace {

constexpr Color ShadowColor{0, 0, 0, 0.85f};
/// In heights of a line.
constexpr float ShadowDistance = 1.0f / 16;
/// In interface units.
constexpr float LongestShadow = 3;

} // namespace

// Defined here, where `TextLayout` is complete, as its `unique_ptr` needs.
Text::Text() = default;

Text::~Text() = default;

void Text::SetText(std::string_view words) {
    if (words != text) {
        text = words;
        // `LayoutIn` compares only style and box, so it would not notice new words.
        layout.reset();
        isChecked = false;
        changed.Raise(*this);
    }
}

bool Text::Overflows() {
    return !text.empty() && LayoutIn(Service<Interface>().PlaceOf(Object())).overflows;
}

int Text::LineCount() {
    return text.empty() ? 0 : LayoutIn(Service<Interface>().PlaceOf(Object())).lineCount;
}

void Text::Paint(QuadWriter& quads) {
    if (text.empty()) {
        return;
    }
    auto& fonts = Service<Fonts>();
    if (!std::exchange(isChecked, true)) {
        WarnIfUnreadable(fonts);
    }
    const ScreenPlace& place = quads.Place();
    // Taken after the check above, which may replace the layout and leave an earlier reference
    // dangling.
    const TextLayout& set = LayoutIn(place);
    // The object's own scale only stretches the glyphs, so an animation does not draw them at every size on its way.
    const float scale = Service<Interface>().PixelsPerUnit();
    // Whole pixels: a size of 30 at 1.5 pixels a unit gives 45.
    const float lineHeight = std::clamp(std::round(set.fontSize * scale), 1.0f, float{GlyphAtlas::PageSize});

    const auto paintGlyphs = [&](const Vec2& shiftPixels, const auto& colorOf) {
        for (const TextLayout::Glyph& glyph : set.glyphs) {
            const GlyphPicture& picture = fonts.PictureOf(glyph.id, static_cast<int>(lineHeight));
            if (picture.page) {
                // The pen is rounded to a whole pixel and taken back to units, so the glyph's
                // pixels fall on the screen's.
                const Vec2 pen = place.FromPixel(glm::floor(place.ToPixel(place.area.min + glyph.pen) + 0.5f));
                const Rect quad{pen + (picture.pixels.min + shiftPixels) / scale,
                                pen + (picture.pixels.max + shiftPixels) / scale};
                quads.Add(quad, colorOf(glyph), picture.page, picture.uv);
            }
        }
    };
    const auto inkOf = [&](const TextLayout::Glyph& glyph) {
        // A tag replaces the label's colour but not its alpha, so coloured words fade with the
        // rest.
        return glyph.color ? *glyph.color * Color(1, 1, 1, color.a) * tint : ShownColor();
    };

    if (style.hasShadow) {
        // A line of 45 pixels gives 45 / 16, rounded to 3. The shadow is never nearer than one
        // pixel.
        const float distance = std::max(1.0f, std::round(std::min(lineHeight * ShadowDistance, LongestShadow * scale)));
        // All shadows go in before the first letter, so none covers a neighbouring letter.
        paintGlyphs({distance, -distance}, [&](const TextLayout::Glyph& glyph) { return ShadowColor * inkOf(glyph); });
    }
    paintGlyphs({}, inkOf);
}

void Text::WarnIfUnreadable(const Fonts& fonts) {
    if (!fonts.HasGlyphsFor(text)) {
        Log::Warning("No font has every letter of \"{}\"", text);
    } else if (Overflows()) {
        Log::Warning("\"{}\" does not fit into {}", text, Object().name);
    }
}

const TextLayout& Text::LayoutIn(const ScreenPlace& place) {
    const TextStyle shown = place.isMirrored ? Mirrored(style) : style;
    const Vec2 box = place.area.Size();
    // The mirrored style is the one compared, so a change of direction also builds a new layout.
    // The reference returned holds until the layout is next replaced or dropped.
    if (!layout || layout->style != shown || layout->box != box) {
        layout = std::make_unique<TextLayout>(Service<Fonts>(), text, shown, box);
    }
    return *layout;
}
