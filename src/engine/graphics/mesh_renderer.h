#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/roster.h"

/// Shows a mesh at its object: for whatever moves, changes or is switched. What stands still belongs in a `Scenery`.
///
/// It is lit to match the scenery around it, each side from the place that it faces, so a shut door has one room's
/// light on its front and the other's on its back. It is left out when it is out of view, behind a wall or too small
/// to see. Each costs about one draw call, however many plain materials it has.
class MeshRenderer : public Rostered<MeshRenderer> {
public:
    MeshPtr mesh;
    /// Multiplies every material's colour.
    Color tint = Colors::White;
    /// Whether the flashlight throws its shadow. Off for what the player holds.
    bool castsShadow = true;
    /// Those that it may be given in play (`SetMaterial`), so that their textures go to the device with the scene's.
    std::vector<MaterialPtr> spareMaterials;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shown) : mesh(std::move(shown)) {}

    std::size_t MaterialCount() const { return mesh ? mesh->subMeshes.size() : 0; }
    /// The sub-mesh's own material, unless another has been set here. None beyond `MaterialCount`.
    const MaterialPtr& GetMaterial(std::size_t subMesh = 0) const;
    /// Other renderers of the same mesh keep theirs.
    void SetMaterial(MaterialPtr material, std::size_t subMesh = 0);

private:
    std::vector<MaterialPtr> swapped;
};

/// A mesh that bends with its bones and takes on its blend shapes. It may have either or both.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static constexpr float FullWeight = 100;

    /// One for each of the mesh's rest poses. A missing bone stays at rest.
    std::vector<Ref<GameObject>> bones;

    using MeshRenderer::MeshRenderer;

    int BlendShapeCount() const { return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0; }
    /// From 0, as modelled, to `FullWeight`. A shape that the mesh does not have reads as 0, and cannot be set.
    float GetBlendShapeWeight(int shape) const;
    void SetBlendShapeWeight(int shape, float weight);

    /// The mesh's vertices as they stand now, measured from the object.
    void Deform(std::vector<Vertex>& vertices) const;
    /// The vertices of `form`, which has the mesh's bones and blend shapes (`FarForm`), as they stand now.
    void Deform(const Mesh& form, std::vector<Vertex>& vertices) const;

private:
    void ApplyBlendShapes(const Mesh& form, std::span<Vertex> vertices) const;
    void ApplyBones(const Mesh& form, std::span<Vertex> vertices) const;

    std::vector<float> weights;
};
