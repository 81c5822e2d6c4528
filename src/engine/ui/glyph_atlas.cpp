/*
 * Copies each glyph into a free spot on the current page and returns where it landed, both in the
 * texture and around the pen. `Reserve` fills a shelf from the left, then starts another above it,
 * or a new page.
 */
#include "engine/ui/glyph_atlas.h"

#include <utility>

namespace {

constexpr int Gap = 1;

} // namespace

GlyphPicture GlyphAtlas::Add(const GlyphCoverage& glyph) {
    const glm::ivec2 size = glyph.size;
    if (size.x <= 0 || size.y <= 0 || std::max(size.x, size.y) > PageSize) {
        return {};
    }
    const glm::ivec2 at = Reserve(size);
    auto value = glyph.values.begin();
    // Coverage begins with the top row, but the picture pairs the lowest y of the page with the
    // glyph's bottom, so rows are written downwards.
    for (int y = at.y + size.y - 1; y >= at.y; --y) {
        for (int x = at.x; x < at.x + size.x; ++x) {
            page->Set(x, y, {255, 255, 255, *value++});
        }
    }
    const Vec2 bottomLeft(glyph.corner.x, glyph.corner.y - size.y);
    return {page, {Vec2(at) / Vec2(PageSize), Vec2(at + size) / Vec2(PageSize)}, {bottomLeft, bottomLeft + Vec2(size)}};
}

glm::ivec2 GlyphAtlas::Reserve(const glm::ivec2& size) {
    if (cursor.x + size.x > PageSize) {
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    }
    if (!page || cursor.y + size.y > PageSize) {
        page = std::make_shared<Texture>(PageSize, PageSize, Pixel(255, 255, 255, 0));
        page->name = "Glyphs";
        page->filter = Texture::Filter::Nearest;
        cursor = {0, 0};
        shelfHeight = 0;
    }
    const glm::ivec2 at = cursor;
    cursor.x += size.x + Gap;
    shelfHeight = std::max(shelfHeight, size.y + Gap);
    return at;
}
