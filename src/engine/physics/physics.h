#pragma once

#include "engine/physics/collider.h"

#include <optional>

class ColliderIndex;
class Contacts;
class Simulation;

/// Good until the end of the frame.
struct CastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    /// How far the ray or the sphere's centre went.
    float distance = 0;
    /// -1 unless the collider is a `MeshCollider`.
    int triangleIndex = -1;
};

/// The solid world: `Service<Physics>()`. Its answers always follow the objects' present poses.
///
/// Casts ignore disabled colliders, triggers, and colliders that they start inside. A direction need not be a unit
/// vector; a zero one hits nothing.
class Physics {
public:
    static constexpr Vec3 Gravity{0, -9.81f, 0};
    /// Farther than anything in a scene.
    static constexpr float Unlimited = 1000;

    explicit Physics(Runtime& runtime);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    std::optional<CastHit> Raycast(const Vec3& origin, const Vec3& direction, float distance = Unlimited,
                                   LayerMask layers = DefaultCastLayers) const {
        return SphereCast(origin, 0, direction, distance, layers);
    }
    std::optional<CastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                      float distance = Unlimited, LayerMask layers = DefaultCastLayers) const;

    /// The solid colliders that reach into the sphere.
    std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius, LayerMask layers = AllLayers) const {
        return OverlapCapsule({centre, centre, radius}, layers);
    }
    std::vector<Collider*> OverlapCapsule(const Capsule& capsule, LayerMask layers = AllLayers) const;
    /// Whether a running character controller, with its skin, reaches into `collider`, which need not be running.
    bool IsCharacterIn(const Collider& collider) const;

    /// All layers collide until this says otherwise. It holds for characters, bodies and contacts, not for casts.
    void SetLayersCollide(int first, int second, bool collide);
    bool LayersCollide(int first, int second) const { return (CollisionMaskOf(first) & MaskOf(second)) != 0; }
    LayerMask CollisionMaskOf(int layer) const { return ~ignoredLayers.at(layer); }

private:
    friend class CharacterController;
    friend class Collider;
    friend class RigidBody;

    void Step();

    std::array<LayerMask, LayerCount> ignoredLayers{};
    std::unique_ptr<ColliderIndex> index;
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<Contacts> contacts;
    Lifetime lifetime;
};
