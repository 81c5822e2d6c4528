#pragma once

#include "engine/graphics/mesh.h"
#include "engine/render/gl_object.h"

class TextureLayers;

/// The part of a material that vertices cannot carry. Triangles of the same style are drawn in one call.
struct Style {
    Blend blend = Blend::Opaque;
    bool isTwoSided = false;
    bool hasOverlay = false;
    Vec2 scroll;
    float jumpsPerSecond = 0;
    float ripple = 0;

    bool IsBlended() const { return blend == Blend::Transparent || blend == Blend::Additive; }
    bool operator==(const Style&) const = default;
};

/// A mesh with its materials and its light written into the vertices.
struct PackedMesh {
    /// As data/shaders/surface.vert reads it.
    struct Vertex {
        Vec3 position;
        glm::i8vec4 normal;
        Vec2 uv;
        Pixel tint;
        glm::u16vec4 light;
        glm::u8vec4 surface;
    };

    struct Batch {
        Style style;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// Packs one mesh after another into the same memory.
class MeshPacker {
public:
    struct Source {
        std::span<const Vertex> vertices;
        std::span<const SubMesh> subMeshes;
        /// In place of the sub-meshes' own, if there are any.
        std::span<const MaterialPtr> materials;
        /// One for each vertex, or none.
        std::span<const Vec4> light;
    };

    explicit MeshPacker(TextureLayers& textureLayers) : layers(textureLayers) {}

    /// Good until the next call.
    const PackedMesh& Pack(const Source& source);

private:
    void Add(const Source& source, std::span<const std::uint32_t> indices, const Material& material);

    TextureLayers& layers;
    PackedMesh packed;
    /// Where each of the source's vertices was last put.
    std::vector<std::int64_t> places;
};

/// A packed mesh on the graphics device.
class GpuMesh {
public:
    GpuMesh();

    void Upload(const PackedMesh& mesh);

    std::span<const PackedMesh::Batch> Batches() const { return batches; }
    void Draw(const PackedMesh::Batch& batch) const;

private:
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};
    std::vector<PackedMesh::Batch> batches;
};

/// Tells the bound vertex array of one field of the vertices in the bound buffer.
struct Attribute {
    int count = 0;
    unsigned type = 0;
    bool isNormalised = false;
    std::size_t offset = 0;
};

/// The attributes get the locations 0, 1, 2 and so on.
void DescribeVertex(std::size_t stride, std::initializer_list<Attribute> attributes);
