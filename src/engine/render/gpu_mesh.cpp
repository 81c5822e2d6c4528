#include "engine/render/gpu_mesh.h"

#include "engine/render/texture_layers.h"

#include <GLES3/gl3.h>
#include <glm/gtc/packing.hpp>

#include <bit>

namespace {

constexpr float MostEmission = 16;
constexpr float MostReflectance = 8;

Style StyleOf(const Material& material) {
    return {material.blend,  material.isTwoSided,     material.overlay != nullptr,
            material.scroll, material.jumpsPerSecond, material.ripple};
}

/// OpenGL takes offsets into a buffer as pointers.
const void* AsPointer(std::size_t offset) {
    return std::bit_cast<const void*>(offset);
}

} // namespace

const PackedMesh& MeshPacker::Pack(const Source& source) {
    packed.vertices.clear();
    packed.indices.clear();
    packed.batches.clear();
    places.assign(source.vertices.size(), -1);

    const auto materialOf = [&](std::size_t subMesh) {
        return (source.materials.empty() ? source.subMeshes[subMesh].material : source.materials[subMesh]).get();
    };
    for (std::size_t first = 0; first < source.subMeshes.size(); ++first) {
        if (!materialOf(first)) {
            continue;
        }
        const Style style = StyleOf(*materialOf(first));
        if (std::ranges::count(packed.batches, style, &PackedMesh::Batch::style) > 0) {
            continue;
        }
        const std::size_t firstIndex = packed.indices.size();
        for (std::size_t i = first; i < source.subMeshes.size(); ++i) {
            if (const Material* material = materialOf(i); material && StyleOf(*material) == style) {
                Add(source, source.subMeshes[i].indices, *material);
            }
        }
        packed.batches.push_back({style, firstIndex, packed.indices.size() - firstIndex});
    }
    return packed;
}

void MeshPacker::Add(const Source& source, std::span<const std::uint32_t> indices, const Material& material) {
    const float emission = material.isUnlit ? std::max(material.emission, 1.0f) : material.emission;
    const Pixel finish = ToPixel({0, 0, emission / MostEmission, material.shine});
    const glm::u8vec4 surface{layers.LayerOf(material.texture),
                              layers.LayerOf(material.overlay ? material.overlay : material.texture), finish.z, finish.w};
    const float lit = material.isUnlit ? 0 : 1;

    // A vertex that an earlier material has used is added again, since it carries its material.
    const auto firstOwn = std::ssize(packed.vertices);
    for (const std::uint32_t index : indices) {
        if (places[index] < firstOwn) {
            places[index] = std::ssize(packed.vertices);
            const Vertex& vertex = source.vertices[index];
            packed.vertices.push_back(
                {vertex.position, glm::packSnorm<std::int8_t>(Vec4(vertex.normal * lit, material.reflectance / MostReflectance)),
                 vertex.uv, ToPixel(vertex.tint * material.tint),
                 source.light.empty() ? glm::u16vec4() : glm::packHalf(source.light[index]), surface});
        }
        packed.indices.push_back(static_cast<std::uint32_t>(places[index]));
    }
}

GpuMesh::GpuMesh() {
    using Packed = PackedMesh::Vertex;
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
    DescribeVertex(sizeof(Packed), {{3, GL_FLOAT, false, offsetof(Packed, position)},
                                    {4, GL_BYTE, true, offsetof(Packed, normal)},
                                    {2, GL_FLOAT, false, offsetof(Packed, uv)},
                                    {4, GL_UNSIGNED_BYTE, true, offsetof(Packed, tint)},
                                    {4, GL_HALF_FLOAT, false, offsetof(Packed, light)},
                                    {4, GL_UNSIGNED_BYTE, false, offsetof(Packed, surface)}});
}

void GpuMesh::Upload(const PackedMesh& mesh) {
    const GLenum usage = batches.empty() ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    const auto fill = [usage](GLenum target, std::span<const std::byte> bytes) {
        glBufferData(target, std::ssize(bytes), bytes.data(), usage);
    };
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    fill(GL_ARRAY_BUFFER, std::as_bytes(std::span(mesh.vertices)));
    fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(mesh.indices)));
    batches = mesh.batches;
}

void GpuMesh::Draw(const PackedMesh::Batch& batch) const {
    glBindVertexArray(layout.Id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   AsPointer(batch.firstIndex * sizeof(std::uint32_t)));
}

void DescribeVertex(std::size_t stride, std::initializer_list<Attribute> attributes) {
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.isNormalised ? GL_TRUE : GL_FALSE,
                              static_cast<GLsizei>(stride), AsPointer(attribute.offset));
    }
}
