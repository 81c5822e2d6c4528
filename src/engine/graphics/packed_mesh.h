#pragma once

#include "engine/graphics/mesh.h"

/// The part of a material that vertices cannot carry. Triangles of the same style can be drawn in one call.
struct Style {
    Blend blend = Blend::Opaque;
    bool isTwoSided = false;
    bool hasOverlay = false;
    Vec2 scroll;
    float jumpsPerSecond = 0;
    float ripple = 0;
    /// Of the texture and of the overlay, or the texture again (`Texture::ShelfOf`).
    std::uint8_t textureShelf = 0;
    std::uint8_t overlayShelf = 0;

    bool IsBlended() const { return blend == Blend::Transparent || blend == Blend::Additive; }
    bool operator==(const Style&) const = default;
};

Style StyleOf(const Material& material);

/// A vertex with its material and its light, as data/shaders/surface.vert reads it.
struct PackedVertex {
    Vec3 position;
    /// The fourth is the reflectance.
    glm::i8vec4 normal;
    Vec2 uv;
    Pixel tint;
    /// Half floats.
    glm::u16vec4 light;
    /// The numbers of the texture and of the overlay.
    glm::u8vec2 textures;
    /// Emission and shine.
    glm::u8vec2 finish;
};

/// A run of indices that are all of one style.
struct Batch {
    Style style;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

struct PackedMesh {
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One for each style.
    std::vector<Batch> batches;
};

/// Packs one mesh after another into the same memory.
class MeshPacker {
public:
    /// The number of a texture on a shelf (`Texture::ShelfOf`). Is also asked about no texture.
    using TextureNumbers = std::function<std::uint8_t(const TexturePtr&, std::uint8_t)>;

    struct Source {
        std::span<const Vertex> vertices;
        std::span<const SubMesh> subMeshes;
        /// In place of the sub-meshes' own, if there are any.
        std::span<const MaterialPtr> materials;
        /// One for each vertex, or none.
        std::span<const Vec4> light;
    };

    explicit MeshPacker(TextureNumbers numbers) : numberOf(std::move(numbers)) {}

    /// Good until the next call.
    const PackedMesh& Pack(const Source& source);

private:
    void Add(const Source& source, std::span<const std::uint32_t> indices, const Material& material);

    TextureNumbers numberOf;
    PackedMesh packed;
    /// Where each of the source's vertices was last put.
    std::vector<std::int64_t> places;
};
