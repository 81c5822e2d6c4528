#include "engine/render/scenery_cache.h"

#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/render/texture_layers.h"

namespace {

/// Chunks are drawn band by band, so that near ones hide far ones although those of a band are drawn together.
constexpr std::array Bands{2.5f, 5.5f, View::ShadowRange, 22.0f, 40.0f};
/// A triangle that covers less of a pixel than this seldom shows, but costs as much as any.
constexpr float LeastPixels = 0.1f;
/// Or in the fog, which dims what little of it shows, unless it glows; and more where the fog takes most of its light
/// (`View::FogLoosening`), unless it is seen against what glows.
constexpr float LeastFarPixels = 0.3f;
/// Vertices go up in runs of this many, so that there is never a second copy of them all.
constexpr std::size_t VerticesPerUpload = 16384;

int CallOf(const BakedScenery::Chunk& chunk, float distance, DrawQueue::Lighting lighting) {
    const Style& style = chunk.style;
    auto call = static_cast<int>(std::ranges::upper_bound(Bands, distance) - Bands.begin());
    for (const bool trait : {!chunk.isIndoors, style.blend != Blend::Opaque, style.hasOverlay, style.isTwoSided,
                             lighting == DrawQueue::Lighting::Beam, lighting == DrawQueue::Lighting::Points}) {
        call = call * 2 + (trait ? 1 : 0);
    }
    // What is drawn from other arrays of textures cannot be drawn in the same call.
    for (const std::uint8_t shelf : {style.textureShelf, style.overlayShelf}) {
        call = call * static_cast<int>(Texture::WorldSizes.size()) + shelf;
    }
    return call;
}

/// Where a box is seen, one metre ahead of the eye; everywhere for a box that reaches round or behind the eye.
Rect Seen(const Bounds& bounds, const Frustum& frustum) {
    const Vec3 centre = frustum.ToLocal(bounds.Centre());
    const Vec3 half = bounds.Size() / 2.0f;
    const glm::mat3& axes = frustum.Axes();
    const Vec3 reach(glm::dot(glm::abs(axes[0]), half), glm::dot(glm::abs(axes[1]), half),
                     glm::dot(glm::abs(axes[2]), half));
    const float nearest = centre.z - reach.z;
    if (nearest <= 0) {
        constexpr float everywhere = std::numeric_limits<float>::infinity();
        return {Vec2(-everywhere), Vec2(everywhere)};
    }
    const float farthest = centre.z + reach.z;
    const Vec2 low = Vec2(centre) - Vec2(reach);
    const Vec2 high = Vec2(centre) + Vec2(reach);
    return {low / glm::mix(Vec2(nearest), Vec2(farthest), glm::greaterThanEqual(low, Vec2())),
            high / glm::mix(Vec2(farthest), Vec2(nearest), glm::greaterThanEqual(high, Vec2()))};
}

} // namespace

void SceneryCache::Queue(Runtime& runtime, const View& view, DrawQueue& queue) {
    std::erase_if(uploaded, [](const auto& entry) { return entry.first.expired(); });

    for (const Scenery* scenery : Running<Scenery>(runtime)) {
        FindChunks(*scenery->baked, view, queue);
        QueueChunks(*scenery->baked, MeshOf(scenery->baked), view, queue);
    }
}

bool SceneryCache::Prepare(Runtime& runtime, bool isHurried) {
    constexpr std::size_t runsAPicture = 4;
    const std::size_t most = isHurried ? std::numeric_limits<std::size_t>::max() : runsAPicture * VerticesPerUpload;
    for (const Scenery* scenery : Running<Scenery>(runtime)) {
        if (!Send(*scenery->baked, uploaded[scenery->baked], most)) {
            return false;
        }
    }
    return true;
}

GpuMesh& SceneryCache::MeshOf(const SceneryPtr& scenery) {
    Upload& upload = uploaded[scenery];
    Send(*scenery, upload, std::numeric_limits<std::size_t>::max());
    return upload.mesh;
}

bool SceneryCache::Send(const BakedScenery& scenery, Upload& upload, std::size_t most) {
    if (upload.isWhole) {
        return true;
    }
    const std::span<PackedVertex> all(scenery.vertices);
    if (upload.written == 0) {
        if (all.empty() && !scenery.triangles.empty()) {
            Log::Warning("Scenery that another renderer has shown cannot be shown again");
            upload.isWhole = true;
            return true;
        }
        upload.mesh.ReserveVertices(all.size());
    }
    std::vector<std::uint8_t> layerOf(scenery.textures.size());
    std::ranges::transform(scenery.textures, layerOf.begin(),
                           [&](const auto& texture) { return layers.LayerOf(texture.first, texture.second); });
    const std::size_t end = std::min(all.size(), upload.written + std::min(most, all.size()));
    for (; upload.written < end; upload.written += VerticesPerUpload) {
        const auto some = all.subspan(upload.written, std::min(VerticesPerUpload, all.size() - upload.written));
        std::vector run(some.begin(), some.end());
        for (PackedVertex& vertex : run) {
            vertex.textures = {layerOf[vertex.textures.x], layerOf[vertex.textures.y]};
        }
        upload.mesh.WriteVertices(upload.written, run);
        // Nothing reads them here again, so their pages go back at once and the scenery is never held twice.
        ReturnPages(std::as_writable_bytes(some));
    }
    if (upload.written < all.size()) {
        return false;
    }
    std::vector<PackedVertex>().swap(scenery.vertices);
    upload.isWhole = true;
    return true;
}

void SceneryCache::FindChunks(const BakedScenery& scenery, const View& view, const DrawQueue& queue) {
    sightings.clear();
    dimmed.clear();
    farLights.clear();
    // Whatever else is drawn may glow.
    for (const std::span<const DrawQueue::Item> items : {queue.Solid(), queue.Blended()}) {
        for (const DrawQueue::Item& item : items) {
            NoteLight(item.placement.bounds, view);
        }
    }
    const Vec3 eye = view.frustum.Origin();
    const float farFrom = BakedScenery::FarFormFrom * view.detail;
    for (const BakedScenery::Chunk& chunk : scenery.chunks) {
        if (scenery.IsShownFrom(chunk, eye, farFrom) &&
            queue.CanSee(chunk.bounds, std::min(chunk.viewDistance * view.detail, view.sight))) {
            const float distance = view.frustum.DistanceTo(chunk.bounds);
            const DrawQueue::Lighting lighting = queue.LightingOf(chunk.bounds);
            const Sighting sighting{&chunk, distance, lighting, CallOf(chunk, distance, lighting)};
            if (chunk.glows || chunk.isByALight || lighting != DrawQueue::Lighting::Steady) {
                sightings.push_back(sighting);
                NoteLight(chunk.bounds, view);
            } else {
                (distance > view.DimSight(chunk.isIndoors) ? dimmed : sightings).push_back(sighting);
            }
        }
    }
    // The fog hides a dim thing far off, but not a light that it stands before.
    for (const Sighting& sighting : dimmed) {
        const Rect seen = Seen(sighting.chunk->bounds, view.frustum);
        if (std::ranges::any_of(farLights, [&](const FarLight& light) {
                return light.farthest > sighting.distance && light.seen.Touches(seen);
            })) {
            sightings.push_back(sighting);
        }
    }
    std::ranges::sort(sightings, {}, [](const Sighting& seen) { return std::pair(seen.call, seen.distance); });
}

void SceneryCache::NoteLight(const Bounds& bounds, const View& view) {
    const Vec3 eye = view.frustum.Origin();
    const float farthest = Length(glm::max(glm::abs(bounds.min - eye), glm::abs(bounds.max - eye)));
    // Nothing that is left out lies nearer.
    if (farthest > view.DimSight(false)) {
        farLights.push_back({Seen(bounds, view.frustum), farthest});
    }
}

void SceneryCache::QueueChunks(const BakedScenery& scenery, GpuMesh& mesh, const View& view, DrawQueue& queue) {
    indices.clear();
    for (auto next = sightings.begin(); next != sightings.end();) {
        const Sighting& first = *next;
        const Style& style = first.chunk->style;
        const std::size_t firstIndex = indices.size();
        Placement placement{.mesh = &mesh, .isIndoors = first.chunk->isIndoors};
        do {
            PickTriangles(scenery, *next, view);
            placement.bounds.Include(next->chunk->bounds);
            ++next;
        } while (next != sightings.end() && next->call == first.call && next->chunk->style == style &&
                 !style.IsBlended());

        placement.castsShadow = first.distance < View::ShadowRange && first.lighting != DrawQueue::Lighting::Steady;
        queue.Add(placement, {style, firstIndex, indices.size() - firstIndex}, first.lighting, first.distance);
    }
    mesh.UploadIndices(indices);
}

/// Leaving out what faces away is nearly free here, and halves the vertices that the device has to work through.
void SceneryCache::PickTriangles(const BakedScenery& scenery, const Sighting& sighting, const View& view) {
    const BakedScenery::Chunk& chunk = *sighting.chunk;
    const Vec3 eye = view.frustum.Origin();
    const float pixelSize = sighting.distance * view.pixelSpread;
    float leastPixels = LeastPixels;
    if (sighting.distance > BakedScenery::FarFormFrom && !chunk.glows) {
        // The fog loosens lengths, and this is an area.
        const float loosening = chunk.isByALight ? 1 : view.FogLoosening(sighting.distance, chunk.isIndoors);
        leastPixels = LeastFarPixels * loosening * loosening;
    }
    const float least = leastPixels * pixelSize * pixelSize * sighting.distance;

    std::size_t end = indices.size();
    indices.resize(end + 3 * chunk.triangleCount);
    for (const BakedScenery::Triangle& triangle : scenery.TrianglesOf(chunk)) {
        const float facing = triangle.SeenAreaTimesDistance(eye);
        std::ranges::copy(BakedScenery::CornersOf(chunk, triangle), &indices[end]);
        end += (chunk.style.isTwoSided ? std::abs(facing) : facing) > least ? 3 : 0;
    }
    indices.resize(end);
}
