/*
 * Turns the hit of a cast into the footstep data of the surface that was struck. The sources are
 * tried from the most explicit to the vaguest: an override on the object, the renderer's
 * materials, the strongest terrain layer, and last the asset's default. Each helper returns null
 * for "nothing known here", which sends the search on to the next source. The helpers share no
 * state and only read the asset and the hit. The hit's collider must not be null, since it is
 * dereferenced before anything is tested.
 */
#include "game/player/footstep_asset.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/terrain.h"
#include "engine/physics/physics.h"

// Which surface a cast has hit.

namespace Pacewright {

namespace {

using Data = FootstepAsset::Data;

// With DebugFootsteps off the body is discarded at compile time, but the arguments of a call are
// still evaluated. They must therefore be valid, and cost what they cost, either way.
template <class... Args> void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if constexpr (FootstepAsset::DebugFootsteps) {
        Log::Info("[Footstep Debug] {}", fmt::format(format, std::forward<Args>(args)...));
    }
}

// Accepts anything pointer-like whose target has a name. The view borrows that name, so it must
// not outlive the object.
std::string_view NameOf(const auto& named) {
    return named ? std::string_view(named->name) : "NULL";
}

std::string_view Presence(bool isThere) {
    return isThere ? "Found" : "NULL";
}

// Null without an override, and also when the asset has no data under the override's name, so an
// unknown name falls through to the materials.
const Data* ByOverride(const FootstepAsset& asset, const GameObject& object) {
    const auto* wish = object.Get<FootstepOverride>();
    if (!wish) {
        return nullptr;
    }
    const Data* surface = asset.GetData(wish->footstepOverrideName);
    Trace("FootstepOverride found: '{}', Data found: {}", wish->footstepOverrideName, NameOf(surface));
    if (surface) {
        Trace("RESULT: Using '{}' from FootstepOverride", surface->name);
    }
    return surface;
}

/// By the material itself, else by its texture. The two origins are what the trace calls them.
const Data* ByLook(const FootstepAsset& asset, const MaterialPtr& material, std::string_view materialOrigin,
                   std::string_view textureOrigin) {
    if (!material) {
        return nullptr;
    }
    // The material's own entry beats that of its texture, so two materials that share a texture
    // can still sound different.
    if (const Data* surface = asset.GetData(material)) {
        Trace("RESULT: Using '{}' from {} '{}'", surface->name, materialOrigin, material->name);
        return surface;
    }
    const Data* surface = asset.GetData(material->texture);
    if (surface) {
        Trace("RESULT: Using '{}' from {} '{}'", surface->name, textureOrigin, material->texture->name);
    }
    return surface;
}

const Data* BySubMesh(const FootstepAsset& asset, const MeshRenderer& renderer, const MeshCollider& collider,
                      int triangle) {
    // The hit's triangle is counted in the collider's mesh, so that one is preferred to the mesh
    // that is drawn, which may be divided differently.
    const MeshPtr& mesh = collider.mesh && collider.mesh->Model() ? collider.mesh->Model() : renderer.mesh;
    // A negative index names no triangle, and a single submesh tells no materials apart. Both
    // cases are left to the search through all materials.
    if (triangle < 0 || !mesh || mesh->subMeshes.size() <= 1) {
        return nullptr;
    }
    // There may be more submeshes than materials, and the surplus ones take the last material:
    // submesh 3 with 2 materials gives index 1. The count must not be 0 here, or the subtraction
    // would wrap round; ByRenderer returns before that can happen.
    const std::size_t subMesh = std::min<std::size_t>(FootstepAsset::GetSubmeshIndexFromTriangle(mesh.get(), triangle),
                                                      renderer.MaterialCount() - 1);
    Trace("Submesh detection: triangleIndex={}, submesh={}, subMeshCount={}", triangle, subMesh,
          mesh->subMeshes.size());
    return ByLook(asset, renderer.GetMaterial(subMesh), fmt::format("Submesh[{}] Material", subMesh),
                  fmt::format("Submesh[{}] Texture", subMesh));
}

// Returns the first match in slot order, whichever part of the mesh was hit, so the order of the
// materials matters.
const Data* ByAnyMaterial(const FootstepAsset& asset, const MeshRenderer& renderer) {
    Trace("Checking all {} materials as fallback...", renderer.MaterialCount());
    for (std::size_t index = 0; index < renderer.MaterialCount(); ++index) {
        const std::string origin = fmt::format("Material[{}]", index);
        if (const Data* surface = ByLook(asset, renderer.GetMaterial(index), origin, origin + " Texture")) {
            return surface;
        }
    }
    Trace("No matching footstep data found in any of the {} materials", renderer.MaterialCount());
    return nullptr;
}

const Data* ByRenderer(const FootstepAsset& asset, const CastHit& hit) {
    const auto* renderer = hit.collider->Object().Get<MeshRenderer>();
    // Null for every other shape of collider, which then skips the submesh step.
    const auto* collider = dynamic_cast<const MeshCollider*>(hit.collider);
    Trace("MeshRenderer: {}, MeshFilter: {}, MeshCollider: {}", Presence(renderer != nullptr),
          Presence(renderer != nullptr && renderer->mesh != nullptr), Presence(collider != nullptr));
    if (!renderer) {
        return nullptr;
    }

    // What is batched is scenery, and has no renderer.
    Trace("SharedMaterials count: {}, IsPartOfStaticBatch: False", renderer->MaterialCount());
    for (std::size_t index = 0; index < renderer->MaterialCount(); ++index) {
        Trace("  Material[{}]: {}", index, NameOf(renderer->GetMaterial(index)));
    }
    if (renderer->MaterialCount() == 0) {
        return nullptr;
    }
    // When the asset doesn't know the look of the submesh that was hit, the other slots still get
    // their turn, so the answer may come from a neighbouring part.
    const Data* surface = collider ? BySubMesh(asset, *renderer, *collider, hit.triangleIndex) : nullptr;
    return surface ? surface : ByAnyMaterial(asset, *renderer);
}

const Data* ByTerrain(const FootstepAsset& asset, const CastHit& hit) {
    constexpr float faintestWeight = 0.01f;
    const GameObject& object = hit.collider->Object();
    const auto* terrain = object.Get<Terrain>();
    if (!terrain) {
        return nullptr;
    }
    Trace("Terrain found: {}", object.name);
    if (!terrain->data || terrain->data->layers.empty()) {
        return nullptr;
    }

    const TerrainData& ground = *terrain->data;
    // The cell is looked up by the offset from the terrain's position; a rotation of the object is
    // not taken into account.
    const glm::ivec2 cell = ground.CellAt(hit.point - object.Position());
    const std::span<const float> weights = ground.WeightsOf(cell);
    Trace("Terrain alphamap position: ({}, {})", cell.x, cell.y);
    for (std::size_t layer = 0; layer < weights.size(); ++layer) {
        Trace("Terrain layer[{}]: {}, weight: {:.3f}", layer, NameOf(ground.layers[layer].texture), weights[layer]);
    }

    // The position of a weight is also the index of its layer: weights of 0.2, 0.7 and 0.1 pick
    // layer 1. Of equal weights the first wins.
    const auto strongest = std::ranges::max_element(weights);
    const TexturePtr& texture = ground.layers[strongest - weights.begin()].texture;
    // Where even the strongest layer has a weight of 0.01 or less, nothing is really painted, and
    // the default is used.
    if (*strongest <= faintestWeight || !texture) {
        return nullptr;
    }
    Trace("Dominant terrain texture: {} (weight: {:.3f})", texture->name, *strongest);
    const Data* surface = asset.GetData(texture);
    if (surface) {
        Trace("RESULT: Using '{}' from Terrain Texture '{}'", surface->name, texture->name);
    }
    return surface;
}

} // namespace

const Data* FootstepAsset::GetData(const CastHit& hit) const {
    const GameObject& object = hit.collider->Object();
    Trace("=== Starting footstep detection on: {} (triangleIndex: {}) ===", object.name, hit.triangleIndex);

    if (const Data* surface = ByOverride(*this, object)) {
        return surface;
    }
    if (const Data* surface = ByRenderer(*this, hit)) {
        return surface;
    }
    if (const Data* surface = ByTerrain(*this, hit)) {
        return surface;
    }
    Trace("RESULT: Using DEFAULT '{}' - no matching material/texture found", NameOf(DefaultFootsteps()));
    // This may be null too, when the asset has no default.
    return DefaultFootsteps();
}

} // namespace Pacewright
