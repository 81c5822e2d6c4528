/*
 * Builds meshes by adding vertices to one shared list and their indices to the sub-mesh of their
 * material, which SubMeshFor finds or adds. Each adder takes the vertex count before it adds its
 * vertices, then counts its indices from there, so indices already stored stay right.
 */
#include "engine/graphics/mesh.h"

SubMesh& Mesh::SubMeshFor(const MaterialPtr& material) {
    const auto found = std::ranges::find(subMeshes, material, &SubMesh::material);
    // Adding may move the whole list, so use the returned reference before asking for another
    // material.
    return found != subMeshes.end() ? *found : subMeshes.emplace_back(SubMesh{material});
}

void Mesh::AddTriangle(const MaterialPtr& material, const std::array<Vertex, 3>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    auto& indices = SubMeshFor(material).indices;
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Mesh::AddQuad(const MaterialPtr& material, const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    auto& indices = SubMeshFor(material).indices;
    // Split from corner 0 to corner 2, so the corners must run round the edge: from first = 8 come
    // 8, 9, 10 and 8, 10, 11.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Append(const Mesh& other, const Transform& pose) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = pose.Point(vertex.position);
        // Dividing by the scale keeps a normal square to an unevenly stretched surface: with scale
        // (2, 1, 1), (1, 1, 0) turns into (0.5, 1, 0). No axis may have scale 0.
        vertex.normal = Normalized(pose.Direction(vertex.normal / pose.scale));
        vertices.push_back(vertex);
    }

    // An odd number of negative axes turns the winding round; two cancel out.
    const bool isMirrored = pose.scale.x * pose.scale.y * pose.scale.z < 0;
    for (const SubMesh& subMesh : other.subMeshes) {
        auto& indices = SubMeshFor(subMesh.material).indices;
        const std::size_t count = subMesh.indices.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Reading backwards flips each triangle: 0, 1, 2, 0, 2, 3 becomes 3, 2, 0, 2, 1, 0.
            indices.push_back(first + subMesh.indices[isMirrored ? count - 1 - i : i]);
        }
    }
}

std::size_t Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (const SubMesh& subMesh : subMeshes) {
        count += subMesh.indices.size() / 3;
    }
    return count;
}

Bounds BoundsOf(std::span<const Vertex> vertices) {
    Bounds bounds;
    for (const Vertex& vertex : vertices) {
        bounds.Include(vertex.position);
    }
    return bounds;
}

Mesh BoxMesh(const Vec3& size, const MaterialPtr& material) {
    Mesh box{.name = "Box"};
    for (const Vec3& normal : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
        // Up would be parallel to the top's and bottom's normals, and their cross product zero.
        const Vec3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
        const Vec3 right = glm::cross(normal, up);
        const auto corner = [&](float x, float y) {
            const Vec3 position = (normal + right * x + up * y) * size / 2.0f;
            return Vertex{position, normal, {glm::dot(position, right), glm::dot(position, up)}};
        };
        box.AddQuad(material, {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    }
    return box;
}
