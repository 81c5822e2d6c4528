#pragma once

#include "engine/core/bounds.h"
#include "engine/graphics/material.h"

#include <array>

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    /// Multiplies the material's colour.
    Color tint = Colors::White;
};

Bounds BoundsOf(std::span<const Vertex> vertices);

/// The triangles of a mesh that share a material.
struct SubMesh {
    MaterialPtr material;
    /// Three for each triangle, clockwise as seen from the front: cross(b - a, c - a) points out of it.
    std::vector<std::uint32_t> indices;
};

/// The one or two bones that carry a vertex.
struct BoneWeight {
    std::uint8_t bone = 0;
    std::uint8_t secondBone = 0;
    /// From 0 to 1; the first bone has the rest.
    float secondShare = 0;
};

/// Another form of a mesh.
struct BlendShape {
    std::string name;
    /// How far each vertex moves at the full weight.
    std::vector<Vec3> offsets;
};

/// Triangles are numbered through the sub-meshes in order.
struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<SubMesh> subMeshes;

    /// One for each vertex, or none.
    std::vector<BoneWeight> boneWeights;
    /// Where each bone stands, measured from the mesh's origin, when the mesh is as it was modelled.
    std::vector<Transform> restPoses;
    std::vector<BlendShape> blendShapes;

    /// The sub-mesh with this material, added if there is none.
    SubMesh& SubMeshFor(const MaterialPtr& material);
    /// Corners run clockwise as seen from the front.
    void AddTriangle(const MaterialPtr& material, const std::array<Vertex, 3>& corners);
    void AddQuad(const MaterialPtr& material, const std::array<Vertex, 4>& corners);
    /// Adds the triangles of `other`, placed at `pose`, which may mirror them. Bones and blend shapes are left out.
    void Append(const Mesh& other, const Transform& pose = {});

    std::size_t TriangleCount() const;
    Bounds GetBounds() const { return BoundsOf(vertices); }
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr MakeMesh(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// A box about the origin, with the texture once to the metre.
Mesh BoxMesh(const Vec3& size, const MaterialPtr& material);
