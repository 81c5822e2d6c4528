/*
 * Makes a coarser copy of a mesh by gathering its vertices in a grid of cubes with sides of
 * `cell`. FindCubes gives every vertex a cube and picks one vertex to stand for each cube. FarForm
 * then goes through the triangles of each sub-mesh, drops those that collapse and joins the
 * corners of the rest into groups, which become the new vertices in the order they were made.
 * Positions, bone weights and blend shape offsets come from the cube's kept vertex; texture
 * coordinates, normals and tints are averaged over the group.
 */
#include "engine/graphics/far_form.h"

#include <unordered_map>
#include <unordered_set>

namespace {

/// Corners of a cube whose texture coordinates lie further apart than this are on different sides of a seam.
constexpr float SeamGap = 0.25f;

struct Cube {
    Vec3 sum;
    int count = 0;
    // Index in the original mesh of the vertex nearest to the cube's average position.
    std::uint32_t kept = 0;
};

/// The corners of one sub-mesh in one cube that lie on the same side of any seam.
struct Group {
    std::uint32_t cube = 0;
    // Later corners are compared with this and not with the running average, so a group can't
    // drift across a seam.
    Vec2 firstUv;
    Vec3 firstNormal;
    Vec2 uv;
    Vec3 normal;
    Color tint{};
    int count = 0;
};

/// The number of the cube that holds each vertex.
std::vector<std::uint32_t> FindCubes(const Mesh& mesh, float cell, std::vector<Cube>& cubes) {
    constexpr int KeyBits = 21;
    constexpr std::uint64_t KeyMask = (std::uint64_t{1} << KeyBits) - 1;
    std::unordered_map<std::uint64_t, std::uint32_t> numbers;
    std::vector<std::uint32_t> cubeOf;
    cubeOf.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        // Rounds down, not towards zero, or the cubes on both sides of zero would merge. With a
        // cell of 0.5, -0.1 falls in cube -1 and 0.1 in cube 0.
        const glm::i64vec3 place(glm::floor(vertex.position / cell));
        const std::uint64_t key = (static_cast<std::uint64_t>(place.x) & KeyMask) << (2 * KeyBits) |
                                  (static_cast<std::uint64_t>(place.y) & KeyMask) << KeyBits |
                                  (static_cast<std::uint64_t>(place.z) & KeyMask);
        const auto [found, isNew] = numbers.try_emplace(key, static_cast<std::uint32_t>(cubes.size()));
        if (isNew) {
            cubes.emplace_back();
        }
        Cube& cube = cubes[found->second];
        cube.sum += vertex.position;
        ++cube.count;
        cubeOf.push_back(found->second);
    }

    std::vector<float> nearest(cubes.size(), std::numeric_limits<float>::max());
    for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
        Cube& cube = cubes[cubeOf[i]];
        // The sums are complete only after the first pass, hence this second one. A real vertex is
        // kept, not the average, so that its bone weights and offsets fit its position.
        const float distance = Distance(mesh.vertices[i].position, cube.sum / static_cast<float>(cube.count));
        if (distance < nearest[cubeOf[i]]) {
            nearest[cubeOf[i]] = distance;
            cube.kept = i;
        }
    }
    return cubeOf;
}

bool IsAcrossSeam(const Vec2& a, const Vec2& b) {
    return std::abs(a.x - b.x) > SeamGap || std::abs(a.y - b.y) > SeamGap;
}

/// The triangle's corners turned so that the least comes first, which keeps its winding.
std::array<std::uint32_t, 3> Turned(std::array<std::uint32_t, 3> corners) {
    // 7, 2, 5 becomes 2, 5, 7, while the opposite winding 7, 5, 2 becomes 2, 7, 5. So repeats are
    // recognised, but the two sides of a sheet stay apart.
    std::ranges::rotate(corners, std::ranges::min_element(corners));
    return corners;
}

struct CornersHash {
    std::size_t operator()(const std::array<std::uint32_t, 3>& corners) const {
        return std::hash<std::uint64_t>()((std::uint64_t{corners[0]} << 42) ^ (std::uint64_t{corners[1]} << 21) ^
                                          corners[2]);
    }
};

} // namespace

Mesh FarForm(const Mesh& mesh, float cell) {
    std::vector<Cube> cubes;
    const std::vector<std::uint32_t> cubeOf = FindCubes(mesh, cell, cubes);

    Mesh far{.name = mesh.name, .restPoses = mesh.restPoses};
    std::vector<Group> groups;
    std::vector<std::uint32_t> groupOf(mesh.vertices.size());
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> groupsInCube;
    std::unordered_set<std::array<std::uint32_t, 3>, CornersHash> drawn;
    for (const SubMesh& near : mesh.subMeshes) {
        SubMesh& form = far.subMeshes.emplace_back(SubMesh{.material = near.material});
        // Groups and repeats count within one sub-mesh, but the group numbers run on through them
        // all, because they serve as vertex indices of the new mesh.
        groupsInCube.clear();
        drawn.clear();
        std::ranges::fill(groupOf, std::numeric_limits<std::uint32_t>::max());
        const auto join = [&](std::uint32_t index) {
            // The largest number marks a vertex without a group, so each vertex is added to the
            // sums once per sub-mesh, however many triangles share it.
            if (groupOf[index] == std::numeric_limits<std::uint32_t>::max()) {
                const Vertex& vertex = mesh.vertices[index];
                std::vector<std::uint32_t>& around = groupsInCube[cubeOf[index]];
                // Averaging U of 0.02 and 0.98 would give 0.5, the wrong part of the texture, so
                // such corners get separate groups at the same position.
                const auto found = std::ranges::find_if(
                    around, [&](std::uint32_t group) { return !IsAcrossSeam(groups[group].firstUv, vertex.uv); });
                if (found != around.end()) {
                    groupOf[index] = *found;
                } else {
                    groupOf[index] = static_cast<std::uint32_t>(groups.size());
                    around.push_back(groupOf[index]);
                    groups.push_back({.cube = cubeOf[index], .firstUv = vertex.uv, .firstNormal = vertex.normal});
                }
                Group& group = groups[groupOf[index]];
                group.uv += vertex.uv;
                group.normal += vertex.normal;
                group.tint += vertex.tint;
                ++group.count;
            }
            return groupOf[index];
        };
        for (std::size_t i = 0; i + 2 < near.indices.size(); i += 3) {
            const std::array corners{near.indices[i], near.indices[i + 1], near.indices[i + 2]};
            // Two corners in one cube end up at the same position and leave no area. Cubes are
            // compared, not groups, since two groups may share a cube. The test comes before any
            // joining, so dropped triangles leave no unused groups.
            if (cubeOf[corners[0]] == cubeOf[corners[1]] || cubeOf[corners[1]] == cubeOf[corners[2]] ||
                cubeOf[corners[2]] == cubeOf[corners[0]]) {
                continue;
            }
            const std::array<std::uint32_t, 3> moved = Turned({join(corners[0]), join(corners[1]), join(corners[2])});
            if (drawn.insert(moved).second) {
                form.indices.insert(form.indices.end(), moved.begin(), moved.end());
            }
        }
    }

    far.vertices.reserve(groups.size());
    for (const Group& group : groups) {
        const std::uint32_t kept = cubes[group.cube].kept;
        const float count = static_cast<float>(group.count);
        far.vertices.push_back(
            {.position = mesh.vertices[kept].position,
             .normal = Length(group.normal) > count * 0.1f ? Normalized(group.normal) : group.firstNormal,
             .uv = group.uv / count,
             .tint = group.tint / count});
        if (!mesh.boneWeights.empty()) {
            far.boneWeights.push_back(mesh.boneWeights[kept]);
        }
    }
    for (const BlendShape& shape : mesh.blendShapes) {
        BlendShape& moved = far.blendShapes.emplace_back(BlendShape{.name = shape.name});
        for (const Group& group : groups) {
            const std::uint32_t kept = cubes[group.cube].kept;
            // A shape with too few offsets leaves the vertex where it is. Groups of one cube share
            // the kept vertex, so they move together and no crack opens between them.
            moved.offsets.push_back(kept < shape.offsets.size() ? shape.offsets[kept] : Vec3());
        }
    }
    return far;
}
