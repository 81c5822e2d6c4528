#pragma once

#include "engine/ui/draw_list.h"
#include "engine/ui/element.h"

/// Adds one graphic's quads to the draw list.
class QuadWriter {
public:
    QuadWriter(DrawList& into, const ScreenPlace& at) : list(into), place(at) {}

    const ScreenPlace& Place() const { return place; }
    /// The graphic's rectangle, in the units that `Add` takes.
    const Rect& Area() const { return place.area; }

    /// Plain colour, with its edges on whole pixels.
    void Add(const Rect& quad, const Color& color);
    void Add(const Rect& quad, const Color& color, const TexturePtr& texture, const Rect& uv = UnitRect);

private:
    using Corners = std::array<Vec2, 4>;

    Corners CornersOf(const Rect& quad) const;
    void Append(const Corners& corners, const Color& color, const TexturePtr& texture, const Rect& uv);

    DrawList& list;
    const ScreenPlace& place;
};

/// Something that is seen. A custom graphic overrides `Paint`, which is called for every picture.
class Graphic : public Element {
public:
    Color color = Colors::White;
    /// Multiplies `color`. It belongs to the button whose target this is.
    Color tint = Colors::White;

protected:
    Color ShownColor() const { return color * tint; }
};

/// A picture for an `Image`.
using Sprite = TexturePtr;

/// A sprite, or without one a rectangle of plain colour.
class Image final : public Graphic {
public:
    Sprite sprite;
    /// The sprite is as large as fits, in the middle.
    bool preserveAspect = false;
    /// How much of it shows, from the left, or from the right in a mirrored layout.
    float fillAmount = 1;
    /// Above 0, a plain rectangle is only a border of this thickness.
    float outline = 0;

private:
    void Paint(QuadWriter& quads) override;
};

/// A texture, stretched over the rectangle. Nothing without one.
class RawImage final : public Graphic {
public:
    TexturePtr texture;

private:
    void Paint(QuadWriter& quads) override;
};
