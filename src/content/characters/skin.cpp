/*
 * Gathers tubes and balls into one mesh whose vertices follow the bones. AddLimb and AddBlob
 * describe their shapes as rings, PointOn turns a ring and a share of the way round into a vertex,
 * and AddSurface samples these into a grid and derives normals and triangles. Surfaces append to
 * the same mesh until Finish moves it out, so Finish comes last.
 */
#include "content/characters/skin.h"

namespace Content::Anatomy {

Skin::Skin(const Skeleton& skeleton) {
    for (const Vec3& position : skeleton.Positions()) {
        mesh.restPoses.push_back({position});
    }
}

void Skin::AddSurface(const MaterialPtr& material, int rows, int sides, const Surface& surface) {
    const std::size_t first = mesh.vertices.size();
    const auto indexOf = [&](int row, int side) {
        return static_cast<std::uint32_t>(first + row * (sides + 1) + side);
    };
    for (int row = 0; row < rows; ++row) {
        // The last column repeats the place of the first with its own uv, so that the texture can
        // close: 8 sides make 9 vertices a row.
        for (int side = 0; side <= sides; ++side) {
            const SkinPoint point = surface(row, static_cast<float>(side) / static_cast<float>(sides));
            mesh.vertices.push_back({.position = point.position, .uv = point.uv, .tint = point.tint});
            mesh.boneWeights.push_back(point.weight);
        }
    }

    // Wraps round the seam, so both copies of a seam vertex get the same normal. At the end rows
    // the clamp leaves a one-sided slope, which takes at least two rows.
    const auto at = [&](int row, int side) {
        return mesh.vertices[indexOf(std::clamp(row, 0, rows - 1), (side + sides) % sides)].position;
    };
    std::vector<std::uint32_t>& indices = mesh.SubMeshFor(material).indices;
    // A second pass, as a normal needs the row below to be in place already.
    for (int row = 0; row < rows; ++row) {
        for (int side = 0; side <= sides; ++side) {
            const Vec3 round = Normalized(at(row, side + 1) - at(row, side - 1));
            const Vec3 up = Normalized(at(row - 1, side) - at(row + 1, side));
            mesh.vertices[indexOf(row, side)].normal = Normalized(glm::cross(round, up));
            if (row > 0 && side > 0) {
                indices.insert(indices.end(),
                               {indexOf(row, side - 1), indexOf(row, side), indexOf(row - 1, side),
                                indexOf(row, side - 1), indexOf(row - 1, side), indexOf(row - 1, side - 1)});
            }
        }
    }
}

// The angle starts at -Pi, which is the back. The texture follows height rather than row number,
// so unevenly spaced rings do not stretch it.
SkinPoint Skin::PointOn(std::span<const Ring> rings, int row, float around) {
    const Ring& ring = rings[row];
    const float angle = (around - 0.5f) * 2 * Pi;
    return {
        .position = ring.centre + Vec3(std::sin(angle) * ring.radii.x, 0, std::cos(angle) * ring.radii.y),
        .uv = {around, Lerp(0.01f, 0.99f, InverseLerp(rings.back().centre.y, rings.front().centre.y, ring.centre.y))},
        .weight = ring.weight,
        .tint = ring.tint};
}

void Skin::AddLimb(const MaterialPtr& material, std::span<const Ring> rings, int sides) {
    AddSurface(material, static_cast<int>(rings.size()), sides,
               [&](int row, float around) { return PointOn(rings, row, around); });
}

void Skin::AddBlob(const MaterialPtr& material, const Transform& pose, BoneWeight weight, const Color& tint) {
    std::vector<Ring> ball;
    // The 1.01 leaves the end rings a radius of 0.1 instead of 0, so neighbouring points stay
    // apart and have a normal.
    for (const float height : {1.0f, 0.7f, 0.0f, -0.7f, -1.0f}) {
        ball.push_back({Axis::Up * height, Vec2(std::sqrt(1.01f - height * height)), weight, tint});
    }
    AddSurface(material, static_cast<int>(ball.size()), 8, [&](int row, float around) {
        SkinPoint point = PointOn(ball, row, around);
        point.position = pose.Point(point.position);
        return point;
    });
}

MeshPtr Skin::Finish(std::string name) {
    mesh.name = std::move(name);
    return MakeMesh(std::move(mesh));
}

} // namespace Content::Anatomy
