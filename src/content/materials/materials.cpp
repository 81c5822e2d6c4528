/*
 * Builds a material for every surface when a `Materials` is constructed, and answers questions
 * about surfaces from one constant table. Each row of `Recipes` joins a surface to its painter,
 * texture size, footing and look; the constructor paints the rows in parallel, and `MaterialWith`
 * turns the look into settings. A surface's number is its index both in the table and in
 * `materials`, and the lookups rely on that. `FootingOf` and `TileSizeOf` read only the table, so
 * they need no `Materials`.
 */
#include "content/materials/materials.h"

#include "content/materials/painters.h"
#include "engine/core/job.h"

namespace Content {
namespace {

// How a surface takes light and lets things show through. A new look needs its own case in
// `MaterialWith`, or it comes out matt.
enum class Look : std::uint8_t {
    Matt,
    Satin,
    Gloss,
    Reflective,
    CutOut,
    Film,
    Clear,
    Rippling,
    Stagnant,
    Screen,
    Snow
};

// What it takes to make one surface. `pixels` is the side of the square texture and `metres` the
// length that one repeat covers: brick, 256 over 1.8, has about 142 pixels to the metre, and
// wicker, 64 over 0.2, has 320.
struct Recipe {
    Surface surface;
    void (*paint)(Canvas);
    int pixels;
    float metres;
    Footing footing;
    Look look = Look::Matt;
};

// Rows are found by index, so a new surface needs its row at the same place here as in the
// `Surface` enum. The array's length follows from the rows.
constexpr std::array Recipes{
    Recipe{Surface::Siding, Painters::Siding, 256, 2.4f, Footing::Wood},
    Recipe{Surface::Brick, Painters::Brick, 256, 1.8f, Footing::Concrete},
    Recipe{Surface::Stucco, Painters::Stucco, 128, 1.5f, Footing::Concrete},
    Recipe{Surface::Stone, Painters::Stone, 256, 1.8f, Footing::Concrete},
    Recipe{Surface::Shingles, Painters::Shingles, 256, 2.4f, Footing::Concrete},
    Recipe{Surface::Asphalt, Painters::Asphalt, 256, 4, Footing::Concrete},
    Recipe{Surface::Concrete, Painters::Concrete, 256, 3, Footing::Concrete},
    Recipe{Surface::Paving, Painters::Paving, 256, 2.4f, Footing::Concrete},
    Recipe{Surface::Grass, Painters::Grass, 256, 2.5f, Footing::Grass},
    Recipe{Surface::Dirt, Painters::Dirt, 256, 2.5f, Footing::Dirt},
    Recipe{Surface::Decking, Painters::Decking, 128, 1.2f, Footing::Wood},
    Recipe{Surface::Floorboards, Painters::Floorboards, 256, 2, Footing::Wood, Look::Satin},
    Recipe{Surface::Carpet, Painters::Carpet, 256, 2, Footing::Carpet},
    Recipe{Surface::Tile, Painters::Tile, 256, 1.2f, Footing::Tile, Look::Gloss},
    Recipe{Surface::Linoleum, Painters::Linoleum, 256, 1.8f, Footing::Tile, Look::Satin},
    Recipe{Surface::Plaster, Painters::Plaster, 256, 3, Footing::Concrete},
    Recipe{Surface::StripedPaper, Painters::StripedPaper, 256, 1.6f, Footing::Wood},
    Recipe{Surface::FloralPaper, Painters::FloralPaper, 256, 1.4f, Footing::Carpet},
    Recipe{Surface::DamaskPaper, Painters::DamaskPaper, 256, 1.6f, Footing::Wood},
    Recipe{Surface::DiamondPaper, Painters::DiamondPaper, 256, 1.6f, Footing::Wood},
    Recipe{Surface::Panelling, Painters::Panelling, 256, 1.6f, Footing::Wood, Look::Satin},
    Recipe{Surface::Paint, Painters::Paint, 128, 1.1f, Footing::Wood, Look::Satin},
    Recipe{Surface::Wood, Painters::Wood, 128, 0.7f, Footing::Wood, Look::Satin},
    Recipe{Surface::Planks, Painters::Planks, 128, 1.1f, Footing::Wood},
    Recipe{Surface::Enamel, Painters::Enamel, 128, 1.1f, Footing::Tile, Look::Gloss},
    Recipe{Surface::Metal, Painters::Metal, 64, 0.5f, Footing::Tile, Look::Gloss},
    Recipe{Surface::Rust, Painters::Rust, 128, 1, Footing::Tile, Look::Satin},
    Recipe{Surface::Plastic, Painters::Plastic, 64, 0.6f, Footing::Tile, Look::Satin},
    Recipe{Surface::Cardboard, Painters::Cardboard, 64, 0.6f, Footing::Wood},
    Recipe{Surface::Wicker, Painters::Wicker, 64, 0.2f, Footing::Wood},
    Recipe{Surface::Weave, Painters::Weave, 128, 0.6f, Footing::Carpet},
    Recipe{Surface::Plaid, Painters::Plaid, 128, 0.4f, Footing::Carpet},
    Recipe{Surface::Quilt, Painters::Quilt, 256, 1.1f, Footing::Carpet},
    Recipe{Surface::Braid, Painters::Braid, 128, 0.9f, Footing::Carpet},
    Recipe{Surface::Skin, Painters::Skin, 128, 0.5f, Footing::Carpet},
    Recipe{Surface::Glass, Painters::Glass, 128, 1.2f, Footing::Tile, Look::Clear},
    Recipe{Surface::Water, Painters::Water, 128, 2, Footing::Tile, Look::Rippling},
    Recipe{Surface::Scum, Painters::Scum, 256, 3, Footing::Dirt, Look::Stagnant},
    Recipe{Surface::Bark, Painters::Bark, 128, 1, Footing::Wood},
    Recipe{Surface::Hedge, Painters::Hedge, 256, 1.3f, Footing::Grass},
    Recipe{Surface::Leaves, Painters::Leaves, 256, 1, Footing::Grass, Look::CutOut},
    Recipe{Surface::Needles, Painters::Needles, 256, 1, Footing::Grass, Look::CutOut},
    Recipe{Surface::Twigs, Painters::Twigs, 256, 1, Footing::Grass, Look::CutOut},
    Recipe{Surface::Weeds, Painters::Weeds, 128, 1, Footing::Grass, Look::CutOut},
    Recipe{Surface::ChainLink, Painters::ChainLink, 128, 0.4f, Footing::Tile, Look::CutOut},
    Recipe{Surface::Cobweb, Painters::Cobweb, 128, 1, Footing::Carpet, Look::Film},
    Recipe{Surface::Stain, Painters::Stain, 128, 1, Footing::Wood, Look::Film},
    Recipe{Surface::Marks, Painters::Marks, 256, 1, Footing::Wood, Look::Film},
    Recipe{Surface::Rug, Painters::Rug, 256, 1, Footing::Carpet},
    Recipe{Surface::Mirror, Painters::Mirror, 128, 1, Footing::Tile, Look::Gloss},
    Recipe{Surface::Portraits, Painters::Portraits, 256, 1, Footing::Wood, Look::Satin},
    Recipe{Surface::Scenes, Painters::Scenes, 256, 1, Footing::Wood, Look::Satin},
    Recipe{Surface::Papers, Painters::Papers, 256, 1, Footing::Wood},
    Recipe{Surface::Labels, Painters::Labels, 256, 1, Footing::Wood},
    Recipe{Surface::Dials, Painters::Dials, 256, 1, Footing::Tile, Look::Satin},
    Recipe{Surface::Signs, Painters::Signs, 256, 1, Footing::Tile, Look::Reflective},
    Recipe{Surface::Books, Painters::Books, 256, 1, Footing::Wood},
    Recipe{Surface::Lasagne, Painters::Lasagne, 64, 1, Footing::Carpet, Look::Satin},
    Recipe{Surface::Static, Painters::Static, 128, 1, Footing::Tile, Look::Snow},
    Recipe{Surface::Broadcast, Painters::Broadcast, 256, 1, Footing::Tile, Look::Screen},
    Recipe{Surface::Flame, Painters::Flame, 64, 1, Footing::Wood, Look::Film},
    Recipe{Surface::Puff, Painters::Puff, 64, 1, Footing::Wood, Look::Film},
};

// Stops the build when the number of rows is wrong or one is out of order, which would give
// surfaces each other's texture and footing.
static_assert(Recipes.size() == SurfaceCount && std::ranges::is_sorted(Recipes, {}, &Recipe::surface));

constexpr std::size_t IndexOf(Surface surface) {
    return static_cast<std::size_t>(surface);
}

Material MaterialWith(Look look) {
    switch (look) {
    case Look::Matt:
        // Goes on to the end and takes the defaults of `Material`. As the switch has no `default`
        // label, a compiler can warn of a look without a case.
        break;
    case Look::Satin:
        return {.shine = 0.15f};
    case Look::Gloss:
        return {.shine = 0.5f};
    case Look::Reflective:
        return {.reflectance = 1};
    case Look::CutOut:
        return {.blend = Blend::CutOut, .isTwoSided = true};
    case Look::Film:
        // Differs from `CutOut` only in the blend: stains and prints need partial cover, such as
        // the 0.85 of a hand, which a cut-out would turn into all or nothing.
        return {.blend = Blend::Transparent, .isTwoSided = true};
    case Look::Clear:
        return {.blend = Blend::Transparent, .shine = 0.8f, .isTwoSided = true};
    case Look::Rippling:
        return {.blend = Blend::Transparent, .shine = 1, .isTwoSided = true, .scroll = {0.02f, 0.01f}, .ripple = 0.02f};
    case Look::Stagnant:
        return {.blend = Blend::Transparent, .shine = 0.4f, .isTwoSided = true, .ripple = 0.003f};
    case Look::Screen:
        return {.emission = 1.6f, .isUnlit = true, .ripple = 0.003f};
    case Look::Snow:
        return {.emission = 1.6f, .isUnlit = true, .jumpsPerSecond = 24};
    }
    return {};
}

} // namespace

Footing FootingOf(Surface surface) {
    return Recipes[IndexOf(surface)].footing;
}

float TileSizeOf(Surface surface) {
    return Recipes[IndexOf(surface)].metres;
}

Materials::Materials() {
    // Each index paints its own texture and fills its own slot, so the jobs need no lock. That
    // holds as long as painters share no state that changes.
    ParallelFor(SurfaceCount, [this](std::size_t index) {
        const Recipe& recipe = Recipes[index];
        const auto texture = std::make_shared<Texture>(recipe.pixels, recipe.pixels);
        // The canvas only refers to the texture, which the pointer above keeps alive meanwhile.
        recipe.paint(Canvas(*texture));
        Material material = MaterialWith(recipe.look);
        material.texture = WorldOnly(texture);
        materials[index] = MakeMaterial(std::move(material));
    });
}

MaterialPtr Materials::Of(Surface surface, float glow) const {
    // Without a glow the caller gets the shared material as its recipe made it, not a dark one:
    // `Static` keeps its emission of 1.6.
    if (glow == 0) {
        return materials[IndexOf(surface)];
    }
    // A copy, so the shared material stays as it is, while the texture is not painted again. The
    // glow replaces the recipe's emission and is not added to it: 0.5 on `Static` dims it from
    // 1.6.
    Material glowing = *materials[IndexOf(surface)];
    glowing.emission = glow;
    return MakeMaterial(std::move(glowing));
}

// The reference points into the stored material, so it lasts only as long as that material does.
const TexturePtr& Materials::TextureOf(Surface surface) const {
    return materials[IndexOf(surface)]->texture;
}

// Follows the order of the table, and is empty if no row has the footing. `Footing::Dirt` gives
// two textures, dirt and scum.
std::vector<TexturePtr> Materials::TexturesOf(Footing footing) const {
    std::vector<TexturePtr> textures;
    for (const Recipe& recipe : Recipes) {
        if (recipe.footing == footing) {
            textures.push_back(TextureOf(recipe.surface));
        }
    }
    return textures;
}

} // namespace Content
