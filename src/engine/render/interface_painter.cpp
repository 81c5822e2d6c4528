/*
 * Sends a list of flat triangles to the device in one go, then draws it batch by batch, each with
 * its own texture and clip rectangle. The constructor describes the vertex layout once, and Draw
 * refills the buffer behind it. Bind keeps the device's copies in `images`, whose weak keys keep
 * no texture alive, so Draw can drop a copy once its texture is gone.
 */
#include "engine/render/interface_painter.h"

#include "engine/render/gpu_mesh.h"

#include <GLES3/gl3.h>

InterfacePainter::InterfacePainter(const std::filesystem::path& shaderFolder)
    : shader(shaderFolder, {"interface", "interface"}) {
    using Corner = DrawList::Vertex;
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    DescribeVertex(sizeof(Corner), {{2, GL_FLOAT, false, offsetof(Corner, pixel)},
                                    {2, GL_FLOAT, false, offsetof(Corner, uv)},
                                    {4, GL_UNSIGNED_BYTE, true, offsetof(Corner, color)}});
    WarmUp();
}

void InterfacePainter::WarmUp() {
    // Sides that are not powers of two are read in other ways.
    DrawList list{.vertices = std::vector<DrawList::Vertex>(3)};
    for (const Texture::Filter filter : {Texture::Filter::Smooth, Texture::Filter::Nearest}) {
        for (const int side : {1, 3}) {
            const auto texture = std::make_shared<Texture>(side, side);
            texture->filter = filter;
            list.batches.push_back({.texture = texture, .scissor = {{0, 0}, {1, 1}}, .vertexCount = 3});
        }
    }
    Draw(list, {1, 1});
    // The textures above die with this function, so their device copies are freed here instead of
    // lingering until the next Draw.
    images.clear();
}

void InterfacePainter::Draw(const DrawList& list, glm::ivec2 screenSize) {
    std::erase_if(images, [](const auto& entry) { return entry.first.expired(); });

    const auto bytes = std::as_bytes(std::span(list.vertices));
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);

    glEnable(GL_BLEND);
    // Alpha adds up as coverage: 0.5 drawn over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75, where the
    // factors for color would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    shader.Use();
    shader.Set("screenSize", Vec2(screenSize));
    for (const DrawList::Batch& batch : list.batches) {
        Bind(batch.texture ? batch.texture : white);
        const glm::ivec2 topLeft(batch.scissor.min);
        // An inside-out rectangle becomes an empty one, since glScissor refuses negative sizes.
        const glm::ivec2 size = glm::max(glm::ivec2(batch.scissor.max) - topLeft, 0);
        // OpenGL counts rows from the bottom: on a screen 720 high, a clip from 100 to 150 starts
        // at 720 - 100 - 50 = 570.
        glScissor(topLeft.x, screenSize.y - topLeft.y - size.y, size.x, size.y);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void InterfacePainter::Bind(const TexturePtr& texture) {
    Image& image = images[texture];
    BindTexture(TextureUnit::Image, image.texture);
    // A new entry has no revision, which differs from any number, so the first use uploads. The
    // filter is also read only here, so a change to it shows only with a new revision.
    if (image.revision != texture->Revision()) {
        image.revision = texture->Revision();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->Pixels().data());
        const GLint filter = texture->filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}
