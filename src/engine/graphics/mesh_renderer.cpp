/*
 * Picks the material of each sub-mesh and works out the vertices of a skinned mesh on the
 * processor. Deform copies the modelled vertices, moves them by the blend shapes and then by the
 * bones; the offsets belong to the unposed mesh, so they must come first. The lists of swapped
 * materials and weights grow when something is set, so the getters allow for short ones.
 */
#include "engine/graphics/mesh_renderer.h"

#include <limits>

const MaterialPtr& MeshRenderer::GetMaterial(std::size_t subMesh) const {
    static const MaterialPtr none;
    if (subMesh >= MaterialCount()) {
        return none;
    }
    // An empty entry falls back to the mesh's own material, so setting null undoes a swap.
    return subMesh < swapped.size() && swapped[subMesh] ? swapped[subMesh] : mesh->subMeshes[subMesh].material;
}

void MeshRenderer::SetMaterial(MaterialPtr material, std::size_t subMesh) {
    // Only ever grows: setting sub-mesh 2 first leaves empty entries for 0 and 1.
    swapped.resize(std::max(swapped.size(), subMesh + 1));
    swapped[subMesh] = std::move(material);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(weights) ? weights[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    if (shape >= 0 && shape < BlendShapeCount()) {
        weights.resize(BlendShapeCount());
        weights[shape] = weight;
    }
}

void SkinnedMeshRenderer::Deform(std::vector<Vertex>& vertices) const {
    Deform(*mesh, vertices);
}

void SkinnedMeshRenderer::Deform(const Mesh& form, std::vector<Vertex>& vertices) const {
    vertices = form.vertices;
    ApplyBlendShapes(form, vertices);
    if (!form.boneWeights.empty()) {
        ApplyBones(form, vertices);
    }
}

void SkinnedMeshRenderer::ApplyBlendShapes(const Mesh& form, std::span<Vertex> vertices) const {
    for (int shape = 0; shape < std::min(BlendShapeCount(), static_cast<int>(form.blendShapes.size())); ++shape) {
        // A weight of 50 gives 0.5, so an offset of 0.2 moves the vertex by 0.1. Normals stay as
        // they are.
        const float share = GetBlendShapeWeight(shape) / FullWeight;
        const std::vector<Vec3>& offsets = form.blendShapes[shape].offsets;
        for (std::size_t i = 0; share != 0 && i < std::min(vertices.size(), offsets.size()); ++i) {
            vertices[i].position += offsets[i] * share;
        }
    }
}

void SkinnedMeshRenderer::ApplyBones(const Mesh& form, std::span<Vertex> vertices) const {
    // 256, so that whatever number a byte holds is a valid index into the moves.
    constexpr std::size_t mostBones = std::numeric_limits<decltype(BoneWeight::bone)>::max() + 1;
    std::array<Mat4, mostBones> moves;
    const Transform& own = Object().Pose();
    for (std::size_t i = 0; i < std::min({bones.size(), form.restPoses.size(), mostBones}); ++i) {
        if (bones[i]) {
            // Read from the right: out of the rest pose into the bone's space, then to where the
            // bone stands now, measured from this object. Unturned, with rest at x = 2 and the
            // bone now at 5, a vertex at 3 goes to 1, then 6.
            moves.at(i) = own.Localize(bones[i]->Pose()).Matrix() * glm::inverse(form.restPoses[i].Matrix());
        }
    }

    for (std::size_t i = 0; i < std::min(vertices.size(), form.boneWeights.size()); ++i) {
        const BoneWeight& weight = form.boneWeights[i];
        const Mat4 move =
            moves.at(weight.bone) * (1 - weight.secondShare) + moves.at(weight.secondBone) * weight.secondShare;
        vertices[i].position = move * Vec4(vertices[i].position, 1);
        // The fourth component 0 keeps the bone's shift out of the normal; the position's 1 lets
        // it in.
        vertices[i].normal = Normalized(move * Vec4(vertices[i].normal, 0));
    }
}
