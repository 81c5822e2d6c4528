#include "engine/graphics/chunking.h"

#include "engine/core/memory.h"
#include "engine/graphics/light_field.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>

namespace {

// Smaller chunks leave out more, but each costs about as much to test as ten triangles do to draw.
constexpr std::size_t MostTriangles = 160;
constexpr std::size_t FewTriangles = 16;
constexpr float MostMetres = 12;
/// Blended chunks are sorted by their centres, which only holds for small ones.
constexpr float MostBlendedMetres = 3;
/// What is within this of a chunk that glows lies against it.
constexpr float ByALight = 0.1f;
using Triangle = std::array<std::uint32_t, 3>;

/// The patches, and then their triangles, go back to the system a few megabytes at a time as the scenery's own grow in
/// their place, or the scenery would hold them twice at the end.
class GivingBack {
public:
    template <class T> void LetGo(std::vector<T>& kept) {
        constexpr std::size_t bytesAtOnce = std::size_t{2} << 20;
        bytes += kept.capacity() * sizeof(T);
        std::vector<T>().swap(kept);
        if (bytes >= bytesAtOnce) {
            ReturnFreeMemory();
            bytes = 0;
        }
    }

private:
    std::size_t bytes = 0;
};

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

/// Puts the vertices in the order in which the chunks first use them, so that each chunk's lie together and its
/// triangles can count their corners in 16 bits from its first. A vertex that a chunk shares with one made long before
/// it is copied; one that no triangle uses is dropped. Each chunk is numbered as it is made, so that no triangle's
/// corners are held twice, and the vertices are moved in place at the end, since a copy of them all would be the
/// street's largest allocation.
class Numbering {
public:
    explicit Numbering(std::size_t vertexCount) : numbers(vertexCount, Unnumbered) {}

    /// The chunk's first vertex, and its triangles' corners from it, for triangles numbered as in the patches.
    void Number(BakedScenery::Chunk& chunk, std::span<const Triangle> triangles,
                std::span<BakedScenery::Triangle> numbered) {
        if (3 * triangles.size() >= Reach) {
            throw std::length_error("A chunk of the scenery has too many corners");
        }
        // However many of its vertices are new or copied, the chunk's last is within reach of this.
        const std::uint32_t last = next + static_cast<std::uint32_t>(3 * triangles.size());
        const std::uint32_t first = last > Reach ? last - Reach : 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> copied;
        const auto numberOf = [&](std::uint32_t corner) {
            if (numbers[corner] == Unnumbered) {
                numbers[corner] = next++;
            }
            if (numbers[corner] >= first) {
                return numbers[corner];
            }
            const auto known = std::ranges::find(copied, corner, &std::pair<std::uint32_t, std::uint32_t>::first);
            if (known != copied.end()) {
                return known->second;
            }
            copies.emplace_back(next, corner);
            return copied.emplace_back(corner, next++).second;
        };
        corners.clear();
        for (const Triangle& triangle : triangles) {
            std::ranges::transform(triangle, std::back_inserter(corners), numberOf);
        }
        chunk.firstVertex = std::ranges::min(corners);
        for (std::size_t index = 0; index < corners.size(); ++index) {
            numbered[index / 3].corners.at(index % 3) = static_cast<std::uint16_t>(corners[index] - chunk.firstVertex);
        }
    }

    /// Once every chunk has been numbered.
    void Reorder(std::vector<PackedVertex>& vertices) {
        // Vertices that no triangle uses go last, to be dropped, and the copies' places are taken by blanks added at
        // the end, so that the new order is a shuffle of the old one, done by swaps.
        const std::uint32_t used = next;
        for (std::uint32_t& number : numbers) {
            number = number == Unnumbered ? next++ : number;
        }
        for (auto& [place, original] : copies) {
            numbers.push_back(place);
            original = numbers[original];
        }
        vertices.resize(next);
        for (std::size_t place = 0; place < vertices.size(); ++place) {
            while (numbers[place] != place) {
                std::swap(vertices[place], vertices[numbers[place]]);
                std::swap(numbers[place], numbers[numbers[place]]);
            }
        }
        for (const auto& [place, original] : copies) {
            vertices[place] = vertices[original];
        }
        vertices.resize(used);
    }

private:
    static constexpr std::uint32_t Unnumbered = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint32_t Reach = BakedScenery::MostVerticesInAChunk;

    /// The new number of each vertex, by its number in the patches.
    std::vector<std::uint32_t> numbers;
    /// Of each copy, and the vertex in the patches' numbering that it copies.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> copies;
    std::uint32_t next = 0;
    std::vector<std::uint32_t> corners;
};

void AddChunk(std::span<Triangle> triangles, BakedScenery::Chunk chunk, BakedScenery& scenery, Numbering& numbering) {
    // Triangles that share vertices come together again, so that these are worked out only once.
    std::ranges::sort(triangles);
    chunk.firstTriangle = scenery.triangles.size();
    chunk.triangleCount = triangles.size();
    for (const Triangle& triangle : triangles) {
        const auto corner = [&](int index) { return scenery.vertices[triangle.at(index)].position; };
        scenery.triangles.push_back(BakedScenery::Triangle::Between(corner(0), corner(1), corner(2)));
        for (int index = 0; index < 3; ++index) {
            chunk.bounds.Include(corner(index));
            chunk.glows = chunk.glows || scenery.vertices[triangle.at(index)].finish.x > 0;
        }
    }
    numbering.Number(chunk, triangles, std::span(scenery.triangles).subspan(chunk.firstTriangle));
    scenery.chunks.push_back(chunk);
}

void Split(std::span<Triangle> triangles, const BakedScenery::Chunk& pattern, BakedScenery& scenery,
           Numbering& numbering) {
    Bounds centres;
    for (const Triangle& triangle : triangles) {
        centres.Include(CentreOf(triangle, scenery.vertices));
    }
    const int axis = centres.LongestAxis();
    const float length = centres.Size()[axis];
    const bool isTooLong =
        pattern.style.IsBlended() ? length > MostBlendedMetres : length > MostMetres && triangles.size() > FewTriangles;
    if ((triangles.size() <= MostTriangles && !isTooLong) || length < 0.01f) {
        AddChunk(triangles, pattern, scenery, numbering);
        return;
    }

    // Halving the space, not the number, parts things along the gaps between them.
    const auto beyond = std::ranges::partition(triangles, [&](const Triangle& triangle) {
        return CentreOf(triangle, scenery.vertices)[axis] < centres.Centre()[axis];
    });
    Split(triangles.first(triangles.size() - beyond.size()), pattern, scenery, numbering);
    Split(beyond, pattern, scenery, numbering);
}

void MarkWhatLiesByALight(std::vector<BakedScenery::Chunk>& chunks) {
    std::vector<Bounds> lights;
    for (const BakedScenery::Chunk& chunk : chunks) {
        if (chunk.glows) {
            lights.push_back(chunk.bounds.Padded(ByALight));
        }
    }
    for (BakedScenery::Chunk& chunk : chunks) {
        chunk.isByALight = !chunk.glows && std::ranges::any_of(lights, [&](const Bounds& light) {
            return light.Overlaps(chunk.bounds);
        });
    }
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
    GivingBack givingBack;
    for (SceneryPatch& patch : patches) {
        if (std::ranges::count(styles, patch.style) == 0) {
            styles.push_back(patch.style);
        }
        if (!patch.indices.empty()) {
            // A piece's near and far forms are chunks of their own, which are shown or left out together.
            const bool isForm = patch.form != BakedScenery::Form::Both;
            auto& triangles =
                kinds[{patch.room, patch.viewDistance, std::ranges::find(styles, patch.style) - styles.begin(),
                       patch.form, isForm ? patch.piece : 0}];
            const auto first = static_cast<std::uint32_t>(scenery.vertices.size());
            for (std::size_t i = 0; i < patch.indices.size(); i += 3) {
                triangles.push_back(
                    {first + patch.indices[i], first + patch.indices[i + 1], first + patch.indices[i + 2]});
            }
        }
        scenery.vertices.insert(scenery.vertices.end(), patch.vertices.begin(), patch.vertices.end());
        givingBack.LetGo(patch.vertices);
        givingBack.LetGo(patch.indices);
    }

    Numbering numbering(scenery.vertices.size());
    while (!kinds.empty()) {
        auto node = kinds.extract(kinds.begin());
        const Kind& kind = node.key();
        Split(node.mapped(),
              {.style = styles[kind.style],
               .viewDistance = kind.viewDistance,
               .isIndoors = kind.room != LightField::Outdoors,
               .form = kind.form,
               .piece = kind.piece},
              scenery, numbering);
        givingBack.LetGo(node.mapped());
    }
    numbering.Reorder(scenery.vertices);
    MarkWhatLiesByALight(scenery.chunks);
}
