#include "engine/graphics/chunking.h"

#include "engine/core/memory.h"
#include "engine/graphics/light_field.h"

#include <map>

namespace {

// Smaller chunks leave out more, but each costs about as much to test as ten triangles do to draw.
constexpr std::size_t MostTriangles = 160;
constexpr std::size_t FewTriangles = 16;
constexpr float MostMetres = 12;
/// Blended chunks are sorted by their centres, which only holds for small ones.
constexpr float MostBlendedMetres = 3;
/// The patches' vertices are given back this many bytes at a time as they are copied, or the scenery would hold them
/// twice at the end.
constexpr std::size_t BytesReturnedAtOnce = std::size_t{2} << 20;

using Triangle = std::array<std::uint32_t, 3>;

/// Triangles that may share a chunk.
struct Kind {
    int room = 0;
    float viewDistance = 0;
    std::ptrdiff_t style = 0;
    BakedScenery::Form form = BakedScenery::Form::Both;
    std::uint32_t piece = 0;

    auto operator<=>(const Kind&) const = default;
};

Vec3 CentreOf(const Triangle& triangle, std::span<const PackedVertex> vertices) {
    return (vertices[triangle[0]].position + vertices[triangle[1]].position + vertices[triangle[2]].position) / 3.0f;
}

void AddChunk(std::span<Triangle> triangles, BakedScenery::Chunk chunk, BakedScenery& scenery) {
    // Triangles that share vertices come together again, so that these are worked out only once.
    std::ranges::sort(triangles);
    chunk.firstTriangle = scenery.triangles.size();
    chunk.triangleCount = triangles.size();
    for (const Triangle& triangle : triangles) {
        const auto corner = [&](int index) { return scenery.vertices[triangle.at(index)].position; };
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.0f;
        scenery.triangles.push_back({triangle, normal, glm::dot(normal, corner(0))});
        for (int index = 0; index < 3; ++index) {
            chunk.bounds.Include(corner(index));
            chunk.glows = chunk.glows || scenery.vertices[triangle.at(index)].finish.x > 0;
        }
    }
    scenery.chunks.push_back(chunk);
}

void Split(std::span<Triangle> triangles, const BakedScenery::Chunk& pattern, BakedScenery& scenery) {
    Bounds centres;
    for (const Triangle& triangle : triangles) {
        centres.Include(CentreOf(triangle, scenery.vertices));
    }
    const int axis = centres.LongestAxis();
    const float length = centres.Size()[axis];
    const bool isTooLong =
        pattern.style.IsBlended() ? length > MostBlendedMetres : length > MostMetres && triangles.size() > FewTriangles;
    if ((triangles.size() <= MostTriangles && !isTooLong) || length < 0.01f) {
        AddChunk(triangles, pattern, scenery);
        return;
    }

    // Halving the space, not the number, parts things along the gaps between them.
    const auto beyond = std::ranges::partition(triangles, [&](const Triangle& triangle) {
        return CentreOf(triangle, scenery.vertices)[axis] < centres.Centre()[axis];
    });
    Split(triangles.first(triangles.size() - beyond.size()), pattern, scenery);
    Split(beyond, pattern, scenery);
}

} // namespace

void CutIntoChunks(std::vector<SceneryPatch> patches, BakedScenery& scenery) {
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const SceneryPatch& patch : patches) {
        vertexCount += patch.vertices.size();
        indexCount += patch.indices.size();
    }
    scenery.vertices.reserve(vertexCount);
    scenery.triangles.reserve(indexCount / 3);

    std::vector<Style> styles;
    std::map<Kind, std::vector<Triangle>> kinds;
    std::size_t copied = 0;
    for (SceneryPatch& patch : patches) {
        if (std::ranges::count(styles, patch.style) == 0) {
            styles.push_back(patch.style);
        }
        // A piece's near and far forms are chunks of their own, which are shown or left out together.
        const bool isForm = patch.form != BakedScenery::Form::Both;
        auto& triangles =
            kinds[{patch.room, patch.viewDistance, std::ranges::find(styles, patch.style) - styles.begin(), patch.form,
                   isForm ? patch.piece : 0}];
        const auto first = static_cast<std::uint32_t>(scenery.vertices.size());
        for (std::size_t i = 0; i < patch.indices.size(); i += 3) {
            triangles.push_back({first + patch.indices[i], first + patch.indices[i + 1], first + patch.indices[i + 2]});
        }
        scenery.vertices.insert(scenery.vertices.end(), patch.vertices.begin(), patch.vertices.end());
        copied += std::span(patch.vertices).size_bytes();
        patch = {};
        if (copied >= BytesReturnedAtOnce) {
            ReturnFreeMemory();
            copied = 0;
        }
    }

    for (auto& [kind, triangles] : kinds) {
        Split(triangles,
              {.style = styles[kind.style],
               .viewDistance = kind.viewDistance,
               .isIndoors = kind.room != LightField::Outdoors,
               .form = kind.form,
               .piece = kind.piece},
              scenery);
    }
}
