#pragma once

#include "engine/core/maths.h"

#include <cstdint>

namespace Content {

/// Every generated texture. Those marked "pale" are nearly white, and take their colour from a finish's tint.
enum class Surface : std::uint8_t {
    // Outside walls and roofs. Siding and stucco are pale.
    Siding,
    Brick,
    Stucco,
    Stone,
    Shingles,
    // The ground.
    Asphalt,
    Concrete,
    Paving,
    Grass,
    Dirt,
    Decking,
    // Floors. Carpet and tile are pale.
    Floorboards,
    Carpet,
    Tile,
    Linoleum,
    // Inside walls. All but the panelling are pale.
    Plaster,
    StripedPaper,
    FloralPaper,
    DamaskPaper,
    DiamondPaper,
    Panelling,
    // What things are made of. All are pale.
    Paint,
    Wood,
    Planks,
    Enamel,
    Metal,
    Rust,
    Plastic,
    Cardboard,
    Wicker,
    Weave,
    Plaid,
    Quilt,
    Braid,
    Skin,
    // See-through, and drawn from both sides.
    Glass,
    Water,
    Scum,
    // Plants. All but the bark and the hedge are cut out and drawn from both sides.
    Bark,
    Hedge,
    Leaves,
    Needles,
    Twigs,
    Weeds,
    // Other things with holes in them. All are pale.
    ChainLink,
    Cobweb,
    Stain,
    // Pictures, which are laid once across a `Panel`. Several are sheets of four: see `Shape::Quarter`.
    Marks,
    Rug,
    Mirror,
    Portraits,
    Scenes,
    Papers,
    Labels,
    Dials,
    Signs,
    Books,
    Lasagne,
    Static,
    Broadcast,
    // For particles.
    Flame,
    Puff,
};

inline constexpr std::size_t SurfaceCount = static_cast<std::size_t>(Surface::Puff) + 1;

/// What a step on something sounds like.
enum class Footing : std::uint8_t { Wood, Carpet, Tile, Concrete, Grass, Dirt };

Footing FootingOf(Surface surface);

/// How many metres one repeat of the texture covers; 1 for pictures.
float TileSizeOf(Surface surface);

/// A colour as it looks on the screen, written 0xRRGGBB.
constexpr Vec3 Rgb(std::uint32_t hex) {
    return {static_cast<float>(hex >> 16) / 255, static_cast<float>(hex >> 8 & 0xff) / 255,
            static_cast<float>(hex & 0xff) / 255};
}

/// A surface in a colour.
struct Finish {
    Surface surface = Surface::Paint;
    Vec3 tint{1, 1, 1};
    /// Light of its own: 1 for a screen, 2 for a lit window or a lampshade, 8 for a bulb.
    float glow = 0;

    constexpr Finish() = default;
    constexpr Finish(Surface of, std::uint32_t colour = 0xffffff, float glowing = 0)
        : surface(of), tint(Rgb(colour)), glow(glowing) {}

    /// Darker below 1, lighter above.
    constexpr Finish Shaded(float brightness) const {
        Finish shaded = *this;
        shaded.tint = tint * brightness;
        return shaded;
    }

    bool operator==(const Finish&) const = default;
};

} // namespace Content
