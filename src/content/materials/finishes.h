/*
 * Names pairs of a surface and a colour, grouped by material. The surface decides more than the
 * pattern: its row in the recipes also brings the footing, the size of a tile and the shine. Names
 * such as `White` and `Blue` recur with other values, so the namespace is part of the choice.
 */
#pragma once

#include "content/materials/surface.h"

// The street's palette. Keeping to it makes six houses look like one neighbourhood.

namespace Content {

namespace Wood {
inline constexpr Finish Pine{Surface::Wood, 0xc0a070};
inline constexpr Finish Oak{Surface::Wood, 0x987048};
inline constexpr Finish Cherry{Surface::Wood, 0x7c4834};
inline constexpr Finish Walnut{Surface::Wood, 0x6a4830};
// `Planks` is matt and repeats every 1.1 metres; the `Wood` of the others has a satin shine and
// repeats every 0.7.
inline constexpr Finish Weathered{Surface::Planks, 0x968a78};
} // namespace Wood

namespace Painted {
inline constexpr Finish White{Surface::Paint, 0xe8e4d8};
inline constexpr Finish Cream{Surface::Paint, 0xe0d2a8};
inline constexpr Finish Sage{Surface::Paint, 0x93a488};
inline constexpr Finish Blue{Surface::Paint, 0x5c7890};
inline constexpr Finish Red{Surface::Paint, 0x8e2f26};
inline constexpr Finish Green{Surface::Paint, 0x3c5a44};
inline constexpr Finish Black{Surface::Paint, 0x2c2c2e};
} // namespace Painted

namespace Fabric {
inline constexpr Finish Mustard{Surface::Weave, 0xa88648};
inline constexpr Finish Olive{Surface::Weave, 0x747a48};
inline constexpr Finish Wine{Surface::Weave, 0x843438};
inline constexpr Finish Navy{Surface::Weave, 0x44567c};
inline constexpr Finish Rose{Surface::Weave, 0xbc8c88};
inline constexpr Finish Linen{Surface::Weave, 0xe6dfcc};
inline constexpr Finish Tweed{Surface::Plaid, 0xb08c62};
inline constexpr Finish Tartan{Surface::Plaid, 0xa84c40};
// Borrows a wallpaper, whose recipe has the same carpet footing as the other fabrics.
inline constexpr Finish Chintz{Surface::FloralPaper, 0xd8c4a0};
// Gives no colour, so it takes the default of `Finish`.
inline constexpr Finish Patchwork{Surface::Quilt};
} // namespace Fabric

namespace Metal {
inline constexpr Finish Chrome{Surface::Metal, 0xdce0e4};
inline constexpr Finish Steel{Surface::Metal, 0x9aa0a4};
inline constexpr Finish Brass{Surface::Metal, 0xb89858};
inline constexpr Finish Iron{Surface::Metal, 0x3c3c40};
// Satin instead of the gloss of `Metal`, with the same footing.
inline constexpr Finish Galvanised{Surface::Rust, 0xa4acb0};
} // namespace Metal

namespace Glazed {
inline constexpr Finish White{Surface::Enamel, 0xf0f0e8};
inline constexpr Finish Almond{Surface::Enamel, 0xe4d6b4};
inline constexpr Finish Avocado{Surface::Enamel, 0x9aa462};
inline constexpr Finish Teal{Surface::Enamel, 0x4c8c8c};
// Matt with a concrete footing, where the enamels above are glossy with a tile footing.
inline constexpr Finish Terracotta{Surface::Stucco, 0xb8683e};
} // namespace Glazed

namespace Plastic {
inline constexpr Finish Black{Surface::Plastic, 0x262628};
inline constexpr Finish Grey{Surface::Plastic, 0x74767a};
inline constexpr Finish Beige{Surface::Plastic, 0xd8ccac};
inline constexpr Finish Red{Surface::Plastic, 0xa8382c};
inline constexpr Finish Yellow{Surface::Plastic, 0xc8a840};
inline constexpr Finish Blue{Surface::Plastic, 0x3c6cb4};
inline constexpr Finish Green{Surface::Plastic, 0x3c6c48};
} // namespace Plastic

} // namespace Content
