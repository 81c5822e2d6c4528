#include "content/street/street.h"

#include "content/materials/materials.h"
#include "content/street/building/floor_plan.h"
#include "content/street/land/ground.h"
#include "content/street/layout.h"
#include "engine/core/job.h"
#include "engine/core/memory.h"
#include "engine/graphics/light_baker.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/names.h"
#include "game/player/footstep_asset.h"

#include <map>

namespace Content {
namespace {

/// A bed, a table, a counter, a chest or a bush: low enough to climb onto, wide enough to stand on, level, and no
/// floor, step or pavement.
bool IsPerch(const Solid& solid) {
    constexpr float Lowest = 0.35f;
    constexpr float Narrowest = 0.5f;
    constexpr float Longest = 5;
    const bool isLevel = glm::dot(solid.pose.rotation * Axis::Up, Axis::Up) > 0.999f;
    return solid.blocks != Blocks::Everything && solid.size.y > Lowest && solid.size.y < CeilingHeight / 2 &&
           std::min(solid.size.x, solid.size.z) > Narrowest && std::max(solid.size.x, solid.size.z) < Longest &&
           isLevel;
}

NavMeshPtr Survey(std::span<const Solid> solids, const CollisionMesh& ground) {
    NavGeometry geometry;
    geometry.AddMesh(ground, {TerrainOrigin});
    for (const Solid& solid : solids) {
        // A perch is surveyed as half a room high, with no headroom on it or in it. As an island of the mesh it would
        // be where the way to a player who stands on it has to end, and the stalker would never set out.
        const Vec3 raised = Axis::Up * (IsPerch(solid) ? CeilingHeight / 2 - solid.size.y : 0.0f);
        geometry.AddBox({solid.pose.Point(raised / 2.0f), solid.pose.rotation}, solid.size + raised);
    }
    return std::make_shared<const NavMesh>(std::move(geometry));
}

const char* NameOf(Footing footing) {
    constexpr std::array Names{"Wood", "Carpet", "Tile", "Concrete", "Grass", "Dirt"};
    return Names.at(static_cast<std::size_t>(footing));
}

/// Solids that sound the same underfoot and lie on the same layer share an object.
void AddColliders(GameObject& root, std::span<const Solid> solids) {
    std::map<std::pair<Footing, int>, GameObject*> holders;
    for (const Solid& solid : solids) {
        const int layer = solid.blocks == Blocks::Everything ? DefaultLayer : Layer::SeeThrough;
        GameObject*& holder = holders[{solid.footing, layer}];
        if (!holder) {
            holder = &root.AddChild(NameOf(solid.footing));
            holder->layer = layer;
            holder->Add<Pacewright::FootstepOverride>().footstepOverrideName = holder->name;
        }
        holder->Add<BoxCollider>(solid.pose.position, solid.size, solid.pose.rotation);
    }
}

/// The ground in square tiles, so that each can be drawn in its far form while those nearby are not.
std::vector<MeshPtr> TilesOf(const Mesh& ground, float size) {
    struct Tile {
        Mesh mesh;
        std::map<std::uint32_t, std::uint32_t> indices;
    };
    std::map<std::pair<int, int>, Tile> tiles;
    for (const SubMesh& subMesh : ground.subMeshes) {
        for (std::size_t first = 0; first + 2 < subMesh.indices.size(); first += 3) {
            const auto corners = std::span(subMesh.indices).subspan(first, 3);
            Vec3 centre;
            for (const std::uint32_t corner : corners) {
                centre += ground.vertices[corner].position / 3.0f;
            }
            Tile& tile =
                tiles[{static_cast<int>(std::floor(centre.x / size)), static_cast<int>(std::floor(centre.z / size))}];
            auto& indices = tile.mesh.SubMeshFor(subMesh.material).indices;
            for (const std::uint32_t corner : corners) {
                const auto [entry, isNew] = tile.indices.try_emplace(corner, tile.mesh.vertices.size());
                if (isNew) {
                    tile.mesh.vertices.push_back(ground.vertices[corner]);
                }
                indices.push_back(entry->second);
            }
        }
    }
    std::vector<MeshPtr> meshes;
    for (auto& [place, tile] : tiles) {
        meshes.push_back(MakeMesh(std::move(tile.mesh)));
    }
    return meshes;
}

} // namespace

struct Street::Blueprint {
    std::shared_ptr<const Materials> materials = Shared<Materials>();
    StreetPlaces places;
    std::vector<Site::Assembly> assemblies;
    /// Only those that stop bodies.
    std::vector<Solid> solids;
    TerrainPtr terrain;
    CollisionMeshPtr ground;
    SceneryPtr scenery;
    NavMeshPtr navMesh;

    explicit Blueprint(Site site) : solids(site.Solids()) {
        std::erase_if(solids, [](const Solid& solid) { return !solid.StopsBodies(); });
        terrain = std::make_shared<const TerrainData>(ShapeTerrain(site, *materials));
        const MeshPtr groundMesh = MakeMesh(terrain->ToMesh());

        Job<NavMeshPtr> survey([&] {
            ground = std::make_shared<const CollisionMesh>(groundMesh);
            return Survey(solids, *ground);
        });
        SceneryPlan plan = site.PlanScenery(*materials);
        // The plan has their meshes now, and nothing else needs their models, which are as large again.
        std::vector<Site::Thing>().swap(site.things);
        constexpr float TileSize = 16;
        for (MeshPtr& tile : TilesOf(*groundMesh, TileSize)) {
            plan.pieces.push_back({std::move(tile), {TerrainOrigin}, SeenFromAnywhere});
        }
        // What the plan's making let go of goes back before the baking, which holds the most.
        ReturnFreeMemory();
        scenery = BakeScenery(std::move(plan));
        navMesh = survey.Collect();

        places = std::move(site.places);
        for (const Solid& solid : solids) {
            if (IsPerch(solid)) {
                places.perches.push_back(solid.pose.Point(Axis::Up * solid.size.y / 2.0f));
            }
        }
        assemblies = std::move(site.assemblies);
    }
};

Street::Street() : blueprint(std::make_unique<const Blueprint>(LayOutStreet())) {}

Street::~Street() = default;

StreetProps Street::Build(Scene& scene) const {
    GameObject& root = scene.Create("Street");
    StreetProps props{.root = root, .places = blueprint->places};
    scene.Build([&] {
        root.Add<Scenery>(blueprint->scenery);
        root.Add<NavSurface>().mesh = blueprint->navMesh;
        AddColliders(root, blueprint->solids);

        GameObject& ground = root.AddChild("Ground", {TerrainOrigin});
        ground.Add<Terrain>().data = blueprint->terrain;
        ground.Add<MeshCollider>().mesh = blueprint->ground;

        const Rig rig(root, *blueprint->materials);
        for (const Site::Assembly& assemble : blueprint->assemblies) {
            assemble(rig, props);
        }
    });
    return props;
}

const StreetPlaces& Street::Places() const {
    return blueprint->places;
}

const Materials& Street::GetMaterials() const {
    return *blueprint->materials;
}

} // namespace Content
