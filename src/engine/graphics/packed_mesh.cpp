/*
 * Turns a mesh with many materials into as few batches as it has styles, by writing what differs
 * within a style into the vertices. Pack gathers the sub-meshes of each style, and Add writes
 * their vertices and indices, which makes each batch one unbroken run. The buffers and the table
 * of places are kept between calls, so each Pack overwrites the result of the last.
 */
#include "engine/graphics/packed_mesh.h"

#include <glm/gtc/packing.hpp>

namespace {

constexpr float MostEmission = 16;
// Reflectance is stored as a share of this in a signed byte, and more is cut off: 2 becomes 2 / 8
// * 127, rounded to 32.
constexpr float MostReflectance = 8;

} // namespace

// An absent overlay takes the texture's shelf. Add makes the same choice when it asks for the
// number, and the two must agree.
Style StyleOf(const Material& material) {
    return {.blend = material.blend,
            .isTwoSided = material.isTwoSided,
            .hasOverlay = material.overlay != nullptr,
            .scroll = material.scroll,
            .jumpsPerSecond = material.jumpsPerSecond,
            .ripple = material.ripple,
            .textureShelf = Texture::ShelfOf(material.texture.get(), material.blend != Blend::Opaque),
            .overlayShelf = Texture::ShelfOf((material.overlay ? material.overlay : material.texture).get(),
                                             material.blend != Blend::Opaque)};
}

const PackedMesh& MeshPacker::Pack(const Source& source) {
    packed.vertices.clear();
    packed.indices.clear();
    packed.batches.clear();
    // -1 lies below every firstOwn in Add, so it reads as not yet placed.
    places.assign(source.vertices.size(), -1);

    const auto materialOf = [&](std::size_t subMesh) {
        // A list of replacements, if given, needs an entry for each sub-mesh.
        return (source.materials.empty() ? source.subMeshes[subMesh].material : source.materials[subMesh]).get();
    };
    for (std::size_t first = 0; first < source.subMeshes.size(); ++first) {
        if (!materialOf(first)) {
            continue;
        }
        const Style style = StyleOf(*materialOf(first));
        // The batch of this style has already taken in this sub-mesh: styles A, B, A give a batch
        // of sub-meshes 0 and 2, then one of 1.
        if (std::ranges::count(packed.batches, style, &Batch::style) > 0) {
            continue;
        }
        const std::size_t firstIndex = packed.indices.size();
        for (std::size_t i = first; i < source.subMeshes.size(); ++i) {
            if (const Material* material = materialOf(i); material && StyleOf(*material) == style) {
                Add(source, source.subMeshes[i].indices, *material);
            }
        }
        packed.batches.push_back({style, firstIndex, packed.indices.size() - firstIndex});
    }
    return packed;
}

void MeshPacker::Add(const Source& source, std::span<const std::uint32_t> indices, const Material& material) {
    // Unlit materials get a zero normal below, and an emission of at least 1 in its place.
    const float emission = material.isUnlit ? std::max(material.emission, 1.0f) : material.emission;
    const glm::u8vec2 finish = ToPixel({emission / MostEmission, material.shine, 0, 0});
    const Style style = StyleOf(material);
    const glm::u8vec2 textures{numberOf(material.texture, style.textureShelf),
                               numberOf(material.overlay ? material.overlay : material.texture, style.overlayShelf)};
    const float lit = material.isUnlit ? 0 : 1;

    // A vertex that an earlier material has used is added again, since it carries its material.
    const auto firstOwn = std::ssize(packed.vertices);
    for (const std::uint32_t index : indices) {
        // With firstOwn at 10, a vertex last put at 7 is added again and one at 12 is shared.
        // Sharing stays within one call, even if two sub-meshes have the same material.
        if (places[index] < firstOwn) {
            places[index] = std::ssize(packed.vertices);
            const Vertex& vertex = source.vertices[index];
            packed.vertices.push_back(
                {vertex.position,
                 glm::packSnorm<std::int8_t>(Vec4(vertex.normal * lit, material.reflectance / MostReflectance)),
                 vertex.uv, ToPixel(vertex.tint * material.tint),
                 source.light.empty() ? glm::u16vec4() : glm::packHalf(source.light[index]), textures, finish});
        }
        packed.indices.push_back(static_cast<std::uint32_t>(places[index]));
    }
}
