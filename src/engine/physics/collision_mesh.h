#pragma once

#include "engine/core/bounds.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class btBvhTriangleMeshShape;
struct Mesh;

using Triangle = std::array<Vec3, 3>;

/// Triangles sorted for quick searches. It is costly to make and never changes: make it on any thread, and keep it.
class CollisionMesh {
public:
    /// Three indices to a triangle.
    CollisionMesh(std::vector<Vec3> positions, std::vector<std::uint32_t> indices);
    /// A hit's triangle index counts through the sub-meshes in order.
    explicit CollisionMesh(std::shared_ptr<const Mesh> model);
    CollisionMesh(const CollisionMesh&) = delete;
    CollisionMesh& operator=(const CollisionMesh&) = delete;
    ~CollisionMesh();

    /// Unset unless it was made from a model.
    const std::shared_ptr<const Mesh>& Model() const { return source; }
    const Bounds& LocalBounds() const { return bounds; }

    int TriangleCount() const { return static_cast<int>(corners.size() / 3); }
    Triangle TriangleAt(int index) const;
    /// Gives `visit` the index of each triangle that `box` may meet as it moves by `motion`.
    void FindTriangles(const Bounds& box, const Vec3& motion, const std::function<void(int)>& visit) const;

    /// For the simulation. Null without triangles.
    btBvhTriangleMeshShape* NativeShape() const;

private:
    struct Tree;

    std::shared_ptr<const Mesh> source;
    std::vector<Vec3> points;
    std::vector<std::uint32_t> corners;
    Bounds bounds;
    std::unique_ptr<Tree> tree;
};

using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;
