/*
 * Turns graphics into the triangles of a draw list. A graphic chooses quads in its own units;
 * `QuadWriter` converts their corners to pixels, applies the place's alpha and appends them. A
 * quad joins the last batch only if texture and clip agree, and earlier batches are not searched,
 * which keeps the order from back to front.
 */
#include "engine/ui/graphic.h"

void QuadWriter::Add(const Rect& quad, const Color& color) {
    Corners corners = CornersOf(quad);
    for (Vec2& corner : corners) {
        // Halves go the same way on either side of zero: -0.5 becomes 0, and 0.5 becomes 1.
        corner = glm::floor(corner + 0.5f);
    }
    Append(corners, color, nullptr, {});
}

void QuadWriter::Add(const Rect& quad, const Color& color, const TexturePtr& texture, const Rect& uv) {
    Append(CornersOf(quad), color, texture, uv);
}

QuadWriter::Corners QuadWriter::CornersOf(const Rect& quad) const {
    return {place.ToPixel(quad.min), place.ToPixel({quad.max.x, quad.min.y}), place.ToPixel(quad.max),
            place.ToPixel({quad.min.x, quad.max.y})};
}

void QuadWriter::Append(const Corners& corners, const Color& color, const TexturePtr& texture, const Rect& uv) {
    const Pixel shown = ToPixel({Vec3(color), color.a * place.alpha});
    // Tested after the conversion, so that a colour too faint to show adds no vertices either.
    if (shown.a == 0) {
        return;
    }
    if (list.batches.empty() || list.batches.back().texture != texture || list.batches.back().scissor != place.clip) {
        list.batches.push_back({texture, place.clip, static_cast<int>(list.vertices.size())});
    }
    const Corners uvs{uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)};
    // Corners run around the quad, so these are its halves on either side of the diagonal from 0
    // to 2.
    for (const std::size_t corner : {0, 1, 2, 2, 3, 0}) {
        list.vertices.push_back({corners.at(corner), uvs.at(corner), {shown.r, shown.g, shown.b, shown.a}});
        ++list.batches.back().vertexCount;
    }
}

namespace {

Rect FittedInto(const Rect& area, const Texture& picture) {
    const Vec2 size(picture.Width(), picture.Height());
    const Vec2 room = area.Size() / size;
    // The tighter direction decides: 200 by 100 in a square of 100 has room for 0.5 and 1, and
    // comes out as 100 by 50.
    const Vec2 half = size * std::min(room.x, room.y) / 2.0f;
    return {area.Centre() - half, area.Centre() + half};
}

void AddBorder(QuadWriter& quads, const Rect& outer, float thickness, const Color& color) {
    // A whole number of pixels, so that all four sides come out alike.
    const float scale = glm::length(quads.Place().up);
    // At 2 pixels to a unit, a thickness of 0.6 is 1.2 pixels, which rounds to 1 and goes back to
    // 0.5 units.
    const float inset = std::max(1.0f, std::round(thickness * scale)) / scale;
    const Rect inner{outer.min + inset, outer.max - inset};
    if (inner.IsEmpty()) {
        return;
    }
    // The first two sides take the corners and the others fit between them, as an overlap would
    // show in a translucent colour.
    quads.Add({outer.min, {outer.max.x, inner.min.y}}, color);
    quads.Add({{outer.min.x, inner.max.y}, outer.max}, color);
    quads.Add({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, color);
    quads.Add({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, color);
}

} // namespace

void Image::Paint(QuadWriter& quads) {
    const Rect whole = sprite && preserveAspect ? FittedInto(quads.Area(), *sprite) : quads.Area();
    const float share = Clamp01(fillAmount);
    // Serves as both the share of the rectangle and the uv, so a partial fill crops the sprite
    // instead of squeezing it. A share of 0.3 shows 0.7 to 1 when mirrored.
    const Rect filled = quads.Place().isMirrored ? Rect{{1 - share, 0}, {1, 1}} : Rect{{0, 0}, {share, 1}};
    const Rect shown{whole.At(filled.min), whole.At(filled.max)};
    if (shown.IsEmpty()) {
        return;
    }
    if (sprite) {
        quads.Add(shown, ShownColor(), sprite, filled);
    } else if (outline > 0) {
        AddBorder(quads, shown, outline, ShownColor());
    } else {
        quads.Add(shown, ShownColor());
    }
}

void RawImage::Paint(QuadWriter& quads) {
    if (texture) {
        quads.Add(quads.Area(), ShownColor(), texture);
    }
}
