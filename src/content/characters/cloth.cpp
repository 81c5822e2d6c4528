/*
 * Paints a cloth texture pixel by pixel, taking each one from its base colour through the pattern
 * and any trim to the creases, which come last so that they shade all of it alike.
 */
#include "content/characters/cloth.h"

namespace Content::Anatomy {
namespace {

bool InBand(float place, float period, float share) {
    // With a period of 22 and a share of 0.4, a place of 30 wraps to 0.36 and is in the band.
    return Repeat(place / period, 1) < share;
}

void Weave(Brush& brush, const Fabric& fabric) {
    const Vec2 at = brush.At();
    switch (fabric.pattern) {
    case Fabric::Pattern::Plain:
        break;
    case Fabric::Pattern::Ribbed:
        brush.Shade(InBand(at.x, 22, 0.4f) ? 0.84f : 1);
        break;
    case Fabric::Pattern::Checked:
        brush.Wash(fabric.accent, InBand(at.x, 75, 0.45f) ? 0.55f : 0);
        brush.Wash(fabric.accent, InBand(at.y, 75, 0.45f) ? 0.55f : 0);
        break;
    case Fabric::Pattern::Striped:
        brush.Wash(fabric.accent, InBand(at.y, 110, 0.45f) ? 1 : 0);
        break;
    case Fabric::Pattern::Flowered:
        brush.Wash(fabric.accent, InverseLerp(0.6f, 0.66f, brush.Noise({23, 23})));
        break;
    }
}

} // namespace

MaterialPtr MakeCloth(const Fabric& fabric, Vec2 size, const std::function<void(Brush&)>& trim) {
    const int pixels = trim ? 192 : 64;
    const TexturePtr texture = WorldOnly(Texture::Painted("Cloth", pixels, pixels, [&](Vec2 uv) {
        // Turns uv into millimetres from the middle of the upper edge, with y negative downwards:
        // on a piece of 1 by 0.5 metres, uv (0.75, 0.5) becomes (250, -250).
        Brush brush((uv - Vec2(0.5f, 1)) * size * 1000.0f, Rgb(fabric.colour));
        brush.SetIsMirrored(true);
        Weave(brush, fabric);
        if (trim) {
            trim(brush);
        }
        const float creases = brush.Noise({42, 260});
        brush.Shade(0.56f + 0.5f * creases + 0.22f * brush.Noise({130, 70}) + 0.1f * brush.Noise({7, 7}));
        return brush.Result();
    }));
    return MakeMaterial({.name = "Cloth", .texture = texture, .isTwoSided = true});
}

} // namespace Content::Anatomy
