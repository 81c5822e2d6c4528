#pragma once

#include "engine/graphics/texture.h"

/// How a surface covers what is behind it.
enum class Blend : std::uint8_t {
    Opaque,
    /// Holes where the texture's alpha is under a half: leaves, netting, lace. Dearer than opaque.
    CutOut,
    /// By the alpha of texture, tint and vertex together: glass, water, stains. Casts no shadow.
    Transparent,
    /// Adds its colour, times that alpha: flames, sparks, eyes. Casts no shadow.
    Additive,
};

/// What a surface looks like. Its colour is texture × `tint` × the vertex's tint, all as a screen shows them.
///
/// Sub-meshes whose materials differ only in texture, tint, emission and shine are drawn together, so many materials
/// cost no more than one.
struct Material {
    std::string name;
    /// Plain white without one.
    TexturePtr texture;
    Color tint = Colors::White;
    Blend blend = Blend::Opaque;
    /// The surface gives off this much of its own colour: 1 for a screen, 2 for a lit window or a lampshade, 8 for a
    /// bulb. Above 1 it blooms. It lights nothing else; that takes a `Lamp` or a `Light`.
    float emission = 0;
    /// Takes no light: only its emission shows, which is then at least 1.
    bool isUnlit = false;
    /// From 0 to 1: the flashlight's glint on tiles, paint, glass and water.
    float shine = 0;
    /// Throws the flashlight back this many times as strongly again, and further off: signs, eyes, a pale face (3).
    float reflectance = 0;
    bool isTwoSided = false;
    /// The texture slides by this much UV a second.
    Vec2 scroll;
    /// The texture jumps to a random place this many times a second: a screen's static.
    float jumpsPerSecond = 0;
    /// The texture wobbles by this much UV: water (0.02), flames.
    float ripple = 0;
    /// Opaque only: takes the place of `texture` as the vertex's alpha falls from 1 to 0.
    TexturePtr overlay;

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<const Material>;

/// `MakeMaterial({.name = "Glass", .tint = {0.6f, 0.7f, 0.8f, 0.15f}, .blend = Blend::Transparent})`
inline MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<const Material>(std::move(material));
}
