#include "engine/graphics/light_baker.h"

#include "engine/core/job.h"
#include "engine/graphics/light_mesher.h"

#include <map>

namespace {

/// A chunk is drawn from as far off as one of these.
constexpr std::array ViewDistances{12.0f, 24.0f, 48.0f, 1000.0f};
constexpr float OutdoorSquare = 12;
/// So that one large piece does not keep a single core busy after the others have finished.
constexpr std::size_t MostIndicesInTask = 3 * 512;

/// Triangles of one piece that have the same material and face the same room.
struct Task {
    std::shared_ptr<const Mesh> placed;
    MaterialPtr material;
    int room = LightField::Outdoors;
    float viewDistance = 0;
    std::vector<std::uint32_t> indices;
    LitPatch patch;
};

struct ChunkKey {
    int room = LightField::Outdoors;
    int column = 0;
    int row = 0;
    float viewDistance = 0;

    auto operator<=>(const ChunkKey&) const = default;
};

Vec3 CentreOf(std::span<const Vertex> vertices, std::span<const std::uint32_t, 3> corners) {
    return (vertices[corners[0]].position + vertices[corners[1]].position + vertices[corners[2]].position) / 3.0f;
}

float ViewDistanceOf(const SceneryPlan::Piece& piece, float size, bool isIndoors) {
    constexpr float metresPerMetre = 26;
    // From further off furniture is a few pixels behind a window, but without its walls a house would be hollow.
    constexpr float furnitureSize = 2.8f;
    constexpr float furnitureDistance = ViewDistances[1];

    float wanted = piece.viewDistance;
    if (wanted <= 0) {
        wanted = size * metresPerMetre;
        wanted = isIndoors && size < furnitureSize ? std::min(wanted, furnitureDistance) : wanted;
    }
    return *std::ranges::lower_bound(ViewDistances, std::min(wanted, ViewDistances.back()));
}

std::vector<Task> TasksOf(const SceneryPlan::Piece& piece, const LightField& field) {
    constexpr float ahead = 0.1f;
    const auto placed = std::make_shared<Mesh>();
    placed->Append(*piece.mesh, piece.pose);
    const float size = Length(placed->GetBounds().Size());

    std::vector<Task> tasks;
    for (const SubMesh& subMesh : placed->subMeshes) {
        std::map<int, std::size_t> openTasks;
        for (std::size_t i = 0; subMesh.material && i + 2 < subMesh.indices.size(); i += 3) {
            const auto corners = std::span(subMesh.indices).subspan(i).first<3>();
            const int room =
                field.RoomAt(CentreOf(placed->vertices, corners) + placed->vertices[corners[0]].normal * ahead);
            const auto [open, isNew] = openTasks.try_emplace(room);
            if (isNew || tasks[open->second].indices.size() >= MostIndicesInTask) {
                open->second = tasks.size();
                tasks.push_back(
                    {placed, subMesh.material, room, ViewDistanceOf(piece, size, room != LightField::Outdoors)});
            }
            auto& indices = tasks[open->second].indices;
            indices.insert(indices.end(), corners.begin(), corners.end());
        }
    }
    return tasks;
}

ChunkKey KeyOf(const Task& task, const Vec3& centre) {
    ChunkKey key{.room = task.room, .viewDistance = task.viewDistance};
    if (task.room == LightField::Outdoors) {
        key.column = static_cast<int>(std::floor(centre.x / OutdoorSquare));
        key.row = static_cast<int>(std::floor(centre.z / OutdoorSquare));
    }
    return key;
}

void ShareOut(const Task& task, std::map<ChunkKey, BakedScenery::Chunk>& chunks) {
    struct Home {
        const BakedScenery::Chunk* chunk = nullptr;
        std::uint32_t index = 0;
    };
    const LitPatch& patch = task.patch;
    std::vector<Home> homes(patch.vertices.size());

    for (std::size_t i = 0; i < patch.indices.size(); i += 3) {
        const auto corners = std::span(patch.indices).subspan(i).first<3>();
        BakedScenery::Chunk& chunk = chunks[KeyOf(task, CentreOf(patch.vertices, corners))];
        SubMesh& subMesh = chunk.mesh.SubMeshFor(task.material);
        for (const std::uint32_t corner : corners) {
            if (homes[corner].chunk != &chunk) {
                homes[corner] = {&chunk, static_cast<std::uint32_t>(chunk.mesh.vertices.size())};
                chunk.mesh.vertices.push_back(patch.vertices[corner]);
                chunk.light.push_back(patch.light[corner]);
            }
            subMesh.indices.push_back(homes[corner].index);
        }
    }
}

} // namespace

SceneryPtr BakeScenery(const SceneryPlan& plan) {
    const auto field = std::make_shared<const LightField>(plan);

    std::vector<std::vector<Task>> tasksOfPieces(plan.pieces.size());
    ParallelFor(plan.pieces.size(), [&](std::size_t i) { tasksOfPieces[i] = TasksOf(plan.pieces[i], *field); });
    std::vector<Task> tasks;
    for (std::vector<Task>& some : tasksOfPieces) {
        std::ranges::move(some, std::back_inserter(tasks));
    }

    ParallelFor(tasks.size(), [&](std::size_t i) {
        Task& task = tasks[i];
        task.patch = LightMesher(*field, *task.material, task.room).Light(task.placed->vertices, task.indices);
        task.placed.reset();
    });

    std::map<ChunkKey, BakedScenery::Chunk> chunks;
    for (Task& task : tasks) {
        ShareOut(std::exchange(task, {}), chunks);
    }

    auto baked = std::make_shared<BakedScenery>(BakedScenery{.lightField = field});
    for (auto& [key, chunk] : chunks) {
        chunk.mesh.vertices.shrink_to_fit();
        chunk.light.shrink_to_fit();
        chunk.bounds = chunk.mesh.GetBounds();
        chunk.viewDistance = key.viewDistance;
        chunk.isIndoors = key.room != LightField::Outdoors;
        baked->chunks.push_back(std::move(chunk));
    }
    return baked;
}
