#include "engine/render/texture_layers.h"

#include "engine/core/job.h"
#include "engine/core/log.h"

#include <GLES3/gl3.h>

#include <bit>

namespace {

constexpr std::size_t MostLayers = 256;
/// Growing copies every layer into a new array, with both in memory, so it had better not happen in play: expected
/// textures have their layers at once.
constexpr std::size_t LayersAtATime = 8;
constexpr int Levels = std::bit_width(unsigned{Texture::WorldSize});

Texture Stretched(const Texture& texture) {
    constexpr int size = Texture::WorldSize;
    if (texture.Width() == size && texture.Height() == size) {
        return texture;
    }
    return *Texture::Painted({}, size, size, [&](Vec2 uv) { return texture.Sample(uv); });
}

Texture Halved(const Texture& texture) {
    Texture half(texture.Width() / 2, texture.Height() / 2);
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const auto at = [&](int right, int up) { return glm::ivec4(texture.At(2 * x + right, 2 * y + up)); };
            half.Set(x, y, (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
        }
    }
    return half;
}

/// Every level, from the whole size down to a pixel.
std::vector<Texture> LevelsOf(const Texture& texture) {
    if (texture.Pixels().empty()) {
        Log::Warning("The pixels of '{}' were let go of when another renderer had them, so it is left white",
                     texture.name);
        return LevelsOf(Texture(1, 1));
    }
    std::vector<Texture> levels{Stretched(texture)};
    while (std::ssize(levels) < Levels) {
        levels.push_back(Halved(levels.back()));
    }
    return levels;
}

void UploadLevels(std::span<const Texture> levels, int layer) {
    for (int level = 0; const Texture& image : levels) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level++, 0, 0, layer, image.Width(), image.Height(), 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.Pixels().data());
    }
}

} // namespace

TextureLayers::TextureLayers() : layers{{.texture = white, .isDrawn = true}} {}

std::uint8_t TextureLayers::LayerOf(const TexturePtr& texture) {
    if (!texture) {
        return 0;
    }
    Layer* layer = Find(texture);
    if (!layer) {
        return 0;
    }
    layer->isDrawn = true;
    return static_cast<std::uint8_t>(layer - layers.data());
}

void TextureLayers::Expect(const TexturePtr& texture) {
    if (texture) {
        Find(texture);
    }
}

TextureLayers::Layer* TextureLayers::Find(const TexturePtr& texture) {
    auto found = std::ranges::find_if(layers, [&](const Layer& layer) {
        return !layer.texture.owner_before(texture) && !texture.owner_before(layer.texture);
    });
    if (found == layers.end()) {
        found = std::ranges::find_if(layers, [](const Layer& layer) { return layer.texture.expired(); });
        if (found != layers.end()) {
            *found = {texture};
        } else if (layers.size() < MostLayers) {
            found = layers.insert(found, {texture});
        } else {
            Log::Warning("There are too many textures: '{}' is left white", texture->name);
            return nullptr;
        }
    }
    return &*found;
}

void TextureLayers::Bind() {
    Upload(1, true);
}

bool TextureLayers::Prepare(std::size_t most) {
    // Growing is a picture's work of its own.
    if (layers.size() > capacity && most != std::numeric_limits<std::size_t>::max()) {
        Grow();
        return false;
    }
    Upload(most, false);
    return std::ranges::none_of(layers, [](const Layer& layer) {
        const TexturePtr texture = layer.texture.lock();
        return texture && layer.revision != texture->Revision();
    });
}

void TextureLayers::Upload(std::size_t most, bool isDrawing) {
    if (layers.size() > capacity) {
        Grow();
    }
    BindTexture(TextureUnit::Layers, array);
    struct Stale {
        int layer = 0;
        TexturePtr texture;
        std::vector<Texture> levels;
    };
    std::vector<Stale> stale;
    for (int index = 0; Layer & layer : layers) {
        TexturePtr texture = layer.texture.lock();
        const bool isStale = texture && layer.revision != texture->Revision();
        const bool isNeeded = isDrawing && layer.isDrawn;
        if (isStale && (isNeeded || most > 0)) {
            most -= isNeeded ? 0 : 1;
            layer.revision = texture->Revision();
            stale.push_back({index, std::move(texture)});
        }
        ++index;
    }
    // A new scene brings dozens at once, and their levels are worked out on all cores.
    ParallelFor(stale.size(), [&](std::size_t i) { stale[i].levels = LevelsOf(*stale[i].texture); });
    for (const Stale& texture : stale) {
        UploadLevels(texture.levels, texture.layer);
        texture.texture->LetGoOfPixels();
    }
}

void TextureLayers::Grow() {
    capacity = std::min((layers.size() / LayersAtATime + 1) * LayersAtATime, MostLayers);
    GlObject old = std::exchange(array, GlObject(GlObject::Kind::Texture));
    BindTexture(TextureUnit::Layers, array);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, Levels, GL_RGBA8, Texture::WorldSize, Texture::WorldSize,
                   static_cast<GLsizei>(capacity));
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    CopyLayers(old);
}

/// On the device, since the pixels of most are no longer kept.
void TextureLayers::CopyLayers(const GlObject& from) {
    GLint shown = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &shown);
    const GlObject reader(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Id());
    for (int index = 0; Layer & layer : layers) {
        if (layer.revision && !layer.texture.expired()) {
            for (int level = 0, size = Texture::WorldSize; level < Levels; ++level, size /= 2) {
                glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from.Id(), level, index);
                glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, index, 0, 0, size, size);
            }
        } else {
            layer.revision.reset();
        }
        ++index;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(shown));
}
