/*
 * Bakes a scenery plan into lit, packed patches and hands them over to be cut into chunks. The
 * list of textures and the light field are made first, because the job of each piece reads both. A
 * job places its piece in the world, splits it by material and by the room its triangles face,
 * lights each part with a `LightMesher` and packs it. Jobs share nothing that they write, so the
 * result does not depend on which of them ends first.
 */
#include "engine/graphics/light_baker.h"

#include "engine/core/job.h"
#include "engine/graphics/chunking.h"
#include "engine/graphics/light_mesher.h"

#include <map>
#include <numeric>

namespace {

/// A chunk is drawn from as far off as one of these.
constexpr std::array ViewDistances{8.0f, 14.0f, 24.0f, 38.0f, 55.0f, 1000.0f};

float ViewDistanceOf(const SceneryPlan::Piece& piece, float size, bool isIndoors) {
    constexpr float metresPerMetre = 24;
    // From further off furniture is a few pixels behind a window, but without its walls a house would be hollow.
    constexpr float furnitureSize = 2.8f;
    constexpr float furnitureDistance = 24;

    // A distance set on the piece itself wins over its size, even indoors, and is only rounded up
    // below.
    float wanted = piece.viewDistance;
    if (wanted <= 0) {
        wanted = size * metresPerMetre;
        wanted = isIndoors && size < furnitureSize ? std::min(wanted, furnitureDistance) : wanted;
    }
    // Rounds up to a step: a thing 2 m across wants 48 m and gets 55 outdoors, but is held to 24
    // indoors. Without the `min`, a larger wish would find the end of the array, which must not be
    // read.
    return *std::ranges::lower_bound(ViewDistances, std::min(wanted, ViewDistances.back()));
}

// A texture's place in this list is the number that `Bake` gives to the packer. Place 0 is kept
// for having no texture, and one texture on two shelves takes two places.
std::vector<std::pair<TexturePtr, std::uint8_t>> TexturesOf(const SceneryPlan& plan) {
    std::vector<std::pair<TexturePtr, std::uint8_t>> textures{{nullptr, 0}};
    const auto note = [&](const TexturePtr& texture, std::uint8_t shelf) {
        if (texture && std::ranges::find(textures, std::pair(texture, shelf)) == textures.end()) {
            textures.emplace_back(texture, shelf);
        }
    };
    for (const SceneryPlan::Piece& piece : plan.pieces) {
        for (const SubMesh& subMesh : piece.mesh->subMeshes) {
            if (const Material* material = subMesh.material.get()) {
                const Style style = StyleOf(*material);
                note(material->texture, style.textureShelf);
                // Without an overlay the base texture is noted for the overlay's shelf too, which
                // adds nothing if both shelves are the same.
                note(material->overlay ? material->overlay : material->texture, style.overlayShelf);
            }
        }
    }
    return textures;
}

/// The indices of the triangles that face each room.
std::map<int, std::vector<std::uint32_t>> SortByRoom(std::span<const Vertex> vertices,
                                                     std::span<const std::uint32_t> indices, const LightField& field) {
    // A triangle on a wall lies between two rooms, so the room is looked up a little in front of
    // it. The first corner's normal decides for the whole triangle, which goes to one room even if
    // it reaches into another.
    constexpr float ahead = 0.1f;
    std::map<int, std::vector<std::uint32_t>> rooms;
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
        const Vertex& first = vertices[indices[0]];
        const Vec3 centre = (first.position + vertices[indices[1]].position + vertices[indices[2]].position) / 3.0f;
        std::ranges::copy(indices.first(3), std::back_inserter(rooms[field.RoomAt(centre + first.normal * ahead)]));
    }
    return rooms;
}

/// A far form is kept only where it saves this share of the near one's triangles, and at least a few.
bool IsWorthAFarForm(const LitPatch& near, const LitPatch& far) {
    constexpr std::size_t leastSaved = 8;
    constexpr float mostKept = 0.8f;
    const std::size_t nearCount = near.indices.size() / 3;
    const std::size_t farCount = far.indices.size() / 3;
    // Both tests must hold. From 20 triangles to 12 saves 8 and is kept, 20 to 13 saves too few,
    // and 100 to 85 saves 15 but keeps more than four fifths.
    return nearCount >= farCount + leastSaved &&
           static_cast<float>(farCount) <= mostKept * static_cast<float>(nearCount);
}

struct Baked {
    std::vector<SceneryPatch> patches;
    Bounds bounds;
};

// Runs inside a parallel job and only reads `scenery`, whose textures and light field must be
// complete by then.
Baked Bake(const SceneryPlan::Piece& piece, std::uint32_t pieceIndex, const BakedScenery& scenery) {
    const LightField& field = *scenery.lightField;
    MeshPacker packer([&](const TexturePtr& texture, std::uint8_t shelf) {
        if (!texture) {
            return std::uint8_t{0};
        }
        // This relies on `TexturesOf` having noted the same pair of texture and shelf.
        const auto found = std::ranges::find(scenery.textures, std::pair(texture, shelf));
        return static_cast<std::uint8_t>(found - scenery.textures.begin());
    });
    Mesh placed;
    placed.Append(*piece.mesh, piece.pose);
    const Bounds bounds = placed.GetBounds();
    const float size = Length(bounds.Size());

    std::vector<SceneryPatch> patches;
    const auto add = [&](const MaterialPtr& material, LitPatch lit, int room, BakedScenery::Form form) {
        // Only the indices are moved out of `lit`; its vertices and light are still read by the
        // packer below.
        const SubMesh whole{material, std::move(lit.indices)};
        const PackedMesh& packed =
            packer.Pack({.vertices = lit.vertices, .subMeshes = {&whole, 1}, .light = lit.light});
        patches.push_back({packed.vertices, packed.indices, packed.batches.front().style, room,
                           ViewDistanceOf(piece, size, room != LightField::Outdoors), form, pieceIndex});
    };
    for (const auto& [material, indices] : placed.subMeshes) {
        if (!material) {
            continue;
        }
        for (const auto& [room, facing] : SortByRoom(placed.vertices, indices, field)) {
            LitPatch lit = LightMesher(field, *material, room).Light(placed.vertices, facing);
            // A coarse pass pays only here: an unlit material is not cut at all, and for a room
            // the mesher takes the same fineness either way, so both forms would be equal.
            if (room == LightField::Outdoors && !material->isUnlit) {
                LitPatch far = LightMesher(field, *material, room, true).Light(placed.vertices, facing);
                if (IsWorthAFarForm(lit, far)) {
                    add(material, std::move(lit), room, BakedScenery::Form::Near);
                    add(material, std::move(far), room, BakedScenery::Form::Far);
                    continue;
                }
            }
            add(material, std::move(lit), room, BakedScenery::Form::Both);
        }
    }
    return {std::move(patches), bounds};
}

} // namespace

SceneryPtr BakeScenery(SceneryPlan plan) {
    auto scenery = std::make_shared<BakedScenery>(
        BakedScenery{.textures = TexturesOf(plan), .lightField = std::make_shared<const LightField>(plan)});

    // The largest go first, so that none keeps a single core busy after the others have finished.
    std::vector<std::size_t> order(plan.pieces.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort reads the meshes, so it must come before the jobs, which let go of them. Being
    // stable, it keeps pieces of equal size in the plan's order.
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t i) { return plan.pieces[i].mesh->vertices.size(); });
    std::vector<Baked> baked(order.size());
    ParallelFor(order.size(), [&](std::size_t i) {
        SceneryPlan::Piece& piece = plan.pieces[order[i]];
        // The slot follows the order of size, but the patch is given the piece's index in the
        // plan.
        baked[i] = Bake(piece, static_cast<std::uint32_t>(order[i]), *scenery);
        piece.mesh.reset();
    });

    std::vector<SceneryPatch> patches;
    // Growing would copy every one, vertices and all: a glm member leaves them no move that cannot throw.
    patches.reserve(std::transform_reduce(baked.begin(), baked.end(), std::size_t{0}, std::plus(),
                                          [](const Baked& piece) { return piece.patches.size(); }));
    scenery->pieceBounds.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::ranges::move(baked[i].patches, std::back_inserter(patches));
        // The bounds go back to the piece's place in the plan, while the patches stay in the order
        // of size.
        scenery->pieceBounds[order[i]] = baked[i].bounds;
    }
    CutIntoChunks(std::move(patches), *scenery);
    return scenery;
}
