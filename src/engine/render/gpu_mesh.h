#pragma once

#include "engine/graphics/packed_mesh.h"
#include "engine/render/gl_object.h"

/// A packed mesh on the graphics device.
class GpuMesh {
public:
    GpuMesh();

    void Upload(const PackedMesh& mesh);

    // For vertices that stay, of which other triangles are drawn in each picture.
    void ReserveVertices(std::size_t count);
    void WriteVertices(std::size_t first, std::span<const PackedVertex> run);
    void UploadIndices(std::span<const std::uint32_t> chosen);

    std::span<const Batch> Batches() const { return batches; }
    void Draw(const Batch& batch) const;

private:
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};
    std::vector<Batch> batches;
};

/// Tells the bound vertex array of one field of the vertices in the bound buffer.
struct Attribute {
    int count = 0;
    unsigned type = 0;
    bool isNormalised = false;
    std::size_t offset = 0;
};

/// The attributes get the locations 0, 1, 2 and so on.
void DescribeVertex(std::size_t stride, std::initializer_list<Attribute> attributes);
