#pragma once

#include "content/characters/skeleton.h"
#include "engine/graphics/mesh.h"

#include <span>

namespace Content::Anatomy {

/// Carried by one bone alone.
constexpr BoneWeight On(Joint joint) {
    return {joint.index, joint.index, 0};
}

constexpr BoneWeight Between(Joint first, Joint second, float secondShare = 0.5f) {
    return {first.index, second.index, secondShare};
}

struct SkinPoint {
    Vec3 position;
    Vec2 uv;
    BoneWeight weight;
    Color tint = Colors::White;
};

/// A level cut through a limb.
struct Ring {
    Vec3 centre;
    /// Across, and from front to back.
    Vec2 radii;
    BoneWeight weight;
    Color tint = Colors::White;
};

/// Builds a smooth mesh on a skeleton.
class Skin {
public:
    /// Asked for a row, counted from the top, and a share of the way round: from the back at 0 by the left side to
    /// the front at 0.5, and on to the back again.
    using Surface = std::function<SkinPoint(int row, float around)>;

    explicit Skin(const Skeleton& skeleton);

    void AddSurface(const MaterialPtr& material, int rows, int sides, const Surface& surface);
    /// `rings` run downwards, and the texture goes once round them and once along.
    void AddLimb(const MaterialPtr& material, std::span<const Ring> rings, int sides);
    void AddBlob(const MaterialPtr& material, const Transform& pose, BoneWeight weight, const Color& tint);

    MeshPtr Finish(std::string name);

    static SkinPoint PointOn(std::span<const Ring> rings, int row, float around);

private:
    Mesh mesh;
};

} // namespace Content::Anatomy
