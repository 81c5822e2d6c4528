#pragma once

#include "engine/ui/fonts.h"
#include "engine/ui/text_style.h"

#include <optional>

/// A text broken into lines and set in a box. It does not depend on the screen.
struct TextLayout {
    struct Glyph {
        GlyphId id;
        /// From the box's bottom left corner.
        Vec2 pen;
        std::optional<Color> color;
    };

    TextLayout(Fonts& fonts, std::string_view text, const TextStyle& wantedStyle, const Vec2& wantedBox);

    TextStyle style;
    Vec2 box;
    /// What shrinking to fit has left of the style's.
    float fontSize = 0;
    bool overflows = false;
    /// The lines that it was broken into.
    int lineCount = 0;
    std::vector<Glyph> glyphs;
};
