/*
 * Gathers corner positions and indices into one list of triangles and builds Bullet's bounding
 * volume tree over them for searches. The constructor checks the indices and adds up the bounds
 * before it builds the tree, which reads the mesh's own arrays through raw pointers.
 * `FindTriangles` tries the whole bounds first and then lets the tree narrow the choice.
 */
#include "engine/physics/collision_mesh.h"

#include "engine/graphics/mesh.h"
#include "engine/physics/detail/native.h"

namespace {

std::vector<Vec3> PositionsOf(const Mesh& mesh) {
    std::vector<Vec3> positions(mesh.vertices.size());
    std::ranges::transform(mesh.vertices, positions.begin(), &Vertex::position);
    return positions;
}

std::vector<std::uint32_t> IndicesOf(const Mesh& mesh) {
    std::vector<std::uint32_t> indices;
    for (const SubMesh& part : mesh.subMeshes) {
        // If the first part has six indices, they make triangles 0 and 1, and the next part starts
        // at triangle 2.
        indices.insert(indices.end(), part.indices.begin(), part.indices.end());
    }
    return indices;
}

class Visitor final : public btNodeOverlapCallback {
public:
    explicit Visitor(const std::function<void(int)>& function) : visit(function) {}
    void processNode(int /*part*/, int triangle) override { visit(triangle); }

private:
    const std::function<void(int)>& visit;
};

} // namespace

struct CollisionMesh::Tree {
    Tree(std::vector<Vec3>& points, std::vector<std::uint32_t>& corners)
        : triangles(static_cast<int>(corners.size() / 3), reinterpret_cast<int*>(corners.data()), 3 * sizeof(int),
                    static_cast<int>(points.size()), &points.front().x, sizeof(Vec3)) {}

    // Must stay ahead of `shape`, whose construction already reads the triangles through this
    // member.
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape{&triangles, true};
};

CollisionMesh::CollisionMesh(std::vector<Vec3> positions, std::vector<std::uint32_t> indices)
    : points(std::move(positions)), corners(std::move(indices)) {
    for (const std::uint32_t corner : corners) {
        // `at` throws on an index past the last position, so the tree never gets to follow a bad
        // one.
        bounds.Include(points.at(corner));
    }
    if (TriangleCount() > 0) {
        tree = std::make_unique<Tree>(points, corners);
    }
}

CollisionMesh::CollisionMesh(std::shared_ptr<const Mesh> model)
    : CollisionMesh(PositionsOf(*model), IndicesOf(*model)) {
    source = std::move(model);
}

CollisionMesh::~CollisionMesh() = default;

Triangle CollisionMesh::TriangleAt(int index) const {
    const std::size_t first = static_cast<std::size_t>(index) * 3;
    return {points[corners[first]], points[corners[first + 1]], points[corners[first + 2]]};
}

void CollisionMesh::FindTriangles(const Bounds& box, const Vec3& motion, const std::function<void(int)>& visit) const {
    const Bounds swept = Swept(box, motion);
    if (!tree || !swept.Overlaps(bounds)) {
        return;
    }
    Visitor visitor(visit);
    const btOptimizedBvh& search = *tree->shape.getOptimizedBvh();
    // A short motion hardly widens the box, so one box query does. A long one is followed along
    // its path, or a slanting sweep would bring in everything between its opposite corners.
    if (Length(motion) <= ShortMotion) {
        search.reportAabbOverlappingNodex(&visitor, ToNative(swept.min), ToNative(swept.max));
    } else {
        const btVector3 reach = ToNative(box.Size() / 2.0f);
        search.reportBoxCastOverlappingNodex(&visitor, ToNative(box.Centre()), ToNative(box.Centre() + motion), -reach,
                                             reach);
    }
}

btBvhTriangleMeshShape* CollisionMesh::NativeShape() const {
    return tree ? &tree->shape : nullptr;
}
