#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/rect.h"

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphCoverage {
    glm::ivec2 size{0, 0};
    /// Its top left corner from the pen, with +Y up.
    glm::ivec2 corner{0, 0};
    std::vector<std::uint8_t> values;
};

/// A glyph that is ready to be drawn. A blank one has no page.
struct GlyphPicture {
    TexturePtr page;
    Rect uv;
    /// From the pen, with +Y up.
    Rect pixels;
};

/// Packs glyphs in shelves on white pages, and begins another page when one is full.
class GlyphAtlas {
public:
    static constexpr int PageSize = 512;

    /// A glyph that is larger than a page comes out blank.
    GlyphPicture Add(const GlyphCoverage& glyph);

private:
    glm::ivec2 Reserve(const glm::ivec2& size);

    std::shared_ptr<Texture> page;
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
};
