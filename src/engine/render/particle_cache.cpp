/*
 * Rebuilds every running system's particles as camera-facing quads in each picture and queues
 * those in sight. Shape writes into the one shared mesh `squares`, from which the bounds and the
 * upload are taken, so each system must be packed before the next is shaped. What lasts between
 * pictures is kept per system in a Cloud: its material, its device mesh and its eased light.
 */
#include "engine/render/particle_cache.h"

namespace {

constexpr int SpotSize = 32;
/// Particles fade in over this share of their lives, so that they do not pop up.
constexpr float FadeIn = 0.1f;

Color SoftSpot(Vec2 uv) {
    // The value inside falls from 1 at the middle to 0 on the circle that touches the square's
    // sides, and is negative in the corners.
    const float body = SmoothStep(1 - glm::length(uv * 2.0f - 1.0f));
    return {1, 1, 1, body};
}

/// Half the particle's width and half its height.
std::pair<Vec3, Vec3> AxesOf(const ParticleSystem::Particle& particle, const ParticleSettings& settings,
                             const glm::mat3& camera) {
    const float radius = Lerp(settings.startSize, settings.endSize, particle.age) * particle.scale / 2;
    // Sideways to both the flight and the line of sight. A particle that rests or flies straight
    // along that line has no such direction and is drawn as a plain rolled square.
    const Vec3 across = Normalized(glm::cross(particle.velocity, camera[2]));
    if (settings.streak > 0 && across != Vec3()) {
        // Half the streak goes to each side of the position: at 4 m/s a streak of 0.05 adds 0.1 m
        // at either end.
        return {across * radius, glm::cross(camera[2], across) * radius + particle.velocity * settings.streak / 2.0f};
    }
    const Vec2 turn = Vec2(std::cos(particle.roll), std::sin(particle.roll)) * radius;
    return {camera * Vec3(turn.x, turn.y, 0), camera * Vec3(-turn.y, turn.x, 0)};
}

} // namespace

ParticleCache::ParticleCache(MeshPacker& meshPacker)
    : packer(meshPacker), softSpot(Texture::Painted("Soft spot", SpotSize, SpotSize, SoftSpot)) {}

void ParticleCache::Queue(Runtime& runtime, const View& view, DrawQueue& queue) {
    clouds.ForgetTheDead();
    for (const ParticleSystem* system : Running<ParticleSystem>(runtime)) {
        if (system->Particles().empty()) {
            continue;
        }
        // The bounds are only known once the quads are built, so even a system out of sight is
        // shaped, but it is spared the packing and upload.
        Shape(*system, view.frustum);
        const Bounds bounds = squares.GetBounds();
        if (!queue.CanSee(bounds, view.sight)) {
            continue;
        }

        Cloud& cloud = clouds.Of(*system);
        Dress(cloud, system->settings);
        cloud.uploaded.Upload(packer.Pack({.vertices = squares.vertices,
                                           .subMeshes = squares.subMeshes,
                                           .materials = std::span(&cloud.material, 1)}));
        cloud.light.Follow(view.lightField, bounds.Centre(), {});
        // The corners are already placed in the world, so no model matrix is given.
        queue.Add({.mesh = &cloud.uploaded,
                   .bounds = bounds,
                   .light = &cloud.light.Cube(),
                   .isIndoors = cloud.light.IsIndoors()});
    }
}

void ParticleCache::Dress(Cloud& cloud, const ParticleSettings& settings) const {
    const bool glows = settings.blend == Blend::Additive;
    Material wanted{.texture = settings.texture ? settings.texture : softSpot,
                    .blend = settings.blend,
                    .emission = glows ? settings.emission : 0,
                    .isUnlit = glows};
    // An unchanged look keeps the same material object from picture to picture.
    if (!cloud.material || *cloud.material != wanted) {
        cloud.material = MakeMaterial(std::move(wanted));
    }
}

void ParticleCache::Shape(const ParticleSystem& system, const Frustum& frustum) {
    const ParticleSettings& settings = system.settings;
    // Halfway between straight up and back towards the camera, and shared by all quads, so that a
    // turning particle does not change its shading.
    const Vec3 normal = Normalized(Axis::Up - frustum.Axes()[2]);
    squares.vertices.clear();
    // The sub-mesh itself stays, since front() needs one.
    squares.subMeshes.front().indices.clear();

    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const std::pair<Vec3, Vec3> axes = AxesOf(particle, settings, frustum.Axes());
        Color color = Lerp(settings.startColor, settings.endColor, particle.age);
        // At age 0.05 a particle has 0.05 / 0.1 = half its alpha. Streaks skip the fade and start
        // at full strength.
        color.a *= settings.streak > 0 ? 1 : Clamp01(particle.age / FadeIn);
        const auto corner = [&](float x, float y) {
            return Vertex{particle.position + axes.first * x + axes.second * y, normal, Vec2(x, y) / 2.0f + 0.5f,
                          color};
        };
        squares.AddQuad(nullptr, {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    }
}
