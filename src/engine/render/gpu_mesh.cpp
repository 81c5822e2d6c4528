/*
 * Keeps a mesh's vertices and indices in OpenGL buffers and draws it batch by batch. The
 * constructor records the vertex format and both buffers in a vertex array, so drawing needs only
 * that bound. `Upload` fills everything at once, while the smaller steps let vertices be reserved
 * and written in runs, and indices be replaced alone.
 */
#include "engine/render/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <bit>

namespace {

/// OpenGL takes offsets into a buffer as pointers.
const void* AsPointer(std::size_t offset) {
    return std::bit_cast<const void*>(offset);
}

} // namespace

GpuMesh::GpuMesh() {
    // The vertex array must be bound first, because it records the index buffer and the attributes
    // set up below.
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
    DescribeVertex(sizeof(PackedVertex), {{3, GL_FLOAT, false, offsetof(PackedVertex, position)},
                                          {4, GL_BYTE, true, offsetof(PackedVertex, normal)},
                                          {2, GL_FLOAT, false, offsetof(PackedVertex, uv)},
                                          {4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, tint)},
                                          {4, GL_HALF_FLOAT, false, offsetof(PackedVertex, light)},
                                          {4, GL_UNSIGNED_BYTE, false, offsetof(PackedVertex, textures)}});
}

void GpuMesh::Upload(const PackedMesh& mesh) {
    ReserveVertices(mesh.vertices.size());
    WriteVertices(0, mesh.vertices);
    UploadIndices(mesh.indices);
    batches = mesh.batches;
}

void GpuMesh::ReserveVertices(std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    // This allocates without filling, and drops what the buffer held. A mesh with no batches yet
    // gets the static hint; once `Upload` has stored some, a later call counts as streaming.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(PackedVertex)), nullptr,
                 batches.empty() ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void GpuMesh::WriteVertices(std::size_t first, std::span<const PackedVertex> run) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    // `first` counts vertices, not bytes, and the run must fit within what was reserved.
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(PackedVertex)),
                    std::ssize(std::as_bytes(run)), run.data());
}

void GpuMesh::UploadIndices(std::span<const std::uint32_t> chosen) {
    // The index buffer's binding belongs to the vertex array, so without this the data would go
    // into whichever mesh was bound last.
    glBindVertexArray(layout.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(chosen)), chosen.data(), GL_DYNAMIC_DRAW);
}

void GpuMesh::Draw(const Batch& batch) const {
    glBindVertexArray(layout.Id());
    // The offset is in bytes: a batch that starts at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   AsPointer(batch.firstIndex * sizeof(std::uint32_t)));
}

// Locations follow the order of the list, from 0, so it must match the shader's inputs. Each
// attribute reads from the array buffer bound at the time of the call.
void DescribeVertex(std::size_t stride, std::initializer_list<Attribute> attributes) {
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // A normalised unsigned byte of 255 reaches the shader as 1, any other as 255.
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.isNormalised ? GL_TRUE : GL_FALSE,
                              static_cast<GLsizei>(stride), AsPointer(attribute.offset));
    }
}
