#include "engine/render/texture_layers.h"

#include "engine/core/job.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"

#include <GLES3/gl3.h>

#include <bit>

namespace {

constexpr std::size_t MostLayers = 256;
/// Growing copies every layer into a new array, with both in memory, so it had better not happen in play: expected
/// textures have their layers at once.
constexpr std::size_t LayersAtATime = 8;

int LevelsOf(int size) {
    return std::bit_width(static_cast<unsigned>(size));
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

/// Every level, from the whole size down to a pixel. The whole is the texture itself when it has the shelf's size, so
/// that a new scene's dozens are not copied as they go up.
struct Levels {
    std::optional<Texture> stretched;
    std::vector<Texture> smaller;

    const Texture& Whole(const Texture& texture) const { return stretched ? *stretched : texture; }
};

Levels LevelsOf(const Texture& texture, int size) {
    if (texture.Pixels().empty()) {
        Log::Warning("The pixels of '{}' were let go of when another renderer had them, so it is left white",
                     texture.name);
        return LevelsOf(Texture(1, 1), size);
    }
    Levels levels;
    if (texture.Width() != size || texture.Height() != size) {
        levels.stretched = *Texture::Painted({}, size, size, [&](Vec2 uv) { return texture.Sample(uv); });
    }
    for (const Texture* last = &levels.Whole(texture); std::ssize(levels.smaller) + 1 < LevelsOf(size);
         last = &levels.smaller.back()) {
        levels.smaller.push_back(Halved(*last));
    }
    return levels;
}

/// Rounded to the nearest, which the driver's own conversion may not do.
std::vector<std::uint16_t> InSixteenBits(const Texture& image) {
    const auto round = [](int value, int bits) {
        const int most = (1 << bits) - 1;
        return (value * most + 127) / 255;
    };
    std::vector<std::uint16_t> packed;
    packed.reserve(image.Pixels().size());
    for (const Pixel& pixel : image.Pixels()) {
        packed.push_back(
            static_cast<std::uint16_t>(round(pixel.r, 5) << 11 | round(pixel.g, 6) << 5 | round(pixel.b, 5)));
    }
    return packed;
}

void UploadLevel(const Texture& image, int level, int layer, bool hasAlpha) {
    if (hasAlpha) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, image.Width(), image.Height(), 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.Pixels().data());
    } else {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, image.Width(), image.Height(), 1, GL_RGB,
                        GL_UNSIGNED_SHORT_5_6_5, InSixteenBits(image).data());
    }
}

} // namespace

TextureLayers::TextureLayers() {
    for (std::size_t index = 0; Shelf & shelf : shelves) {
        shelf.size = Texture::SizeOnShelf(index);
        shelf.hasAlpha = Texture::HasAlphaOnShelf(index++);
        shelf.layers = {{.texture = white, .isDrawn = true}};
    }
}

std::uint8_t TextureLayers::LayerOf(const TexturePtr& texture, std::uint8_t shelf) {
    if (!texture) {
        return 0;
    }
    Shelf& on = shelves.at(shelf);
    Layer* layer = Find(texture, on);
    if (!layer) {
        return 0;
    }
    layer->isDrawn = true;
    return static_cast<std::uint8_t>(layer - on.layers.data());
}

void TextureLayers::Expect(const TexturePtr& texture, std::uint8_t shelf) {
    if (texture) {
        Find(texture, shelves.at(shelf));
    }
}

TextureLayers::Layer* TextureLayers::Find(const TexturePtr& texture, Shelf& shelf) {
    std::vector<Layer>& layers = shelf.layers;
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
    const bool isHurried = most == std::numeric_limits<std::size_t>::max();
    // Growing is a picture's work of its own. A new array is made only once the textures of the others have gone up
    // and let go of their pixels, so that a new scene's textures are not all held twice at once.
    const bool isWaiting =
        std::ranges::any_of(shelves, [](const Shelf& shelf) { return !shelf.IsFull() && shelf.IsStale(); });
    for (std::size_t index = 0; Shelf & shelf : shelves) {
        if (shelf.IsFull() && (isHurried || !isWaiting)) {
            Grow(shelf, index);
            if (!isHurried) {
                return false;
            }
        }
        ++index;
    }
    Upload(most, false);
    return std::ranges::none_of(shelves, [](const Shelf& shelf) { return shelf.IsFull() || shelf.IsStale(); });
}

bool TextureLayers::Shelf::IsStale() const {
    return std::ranges::any_of(layers, [](const Layer& layer) { return layer.IsBehind(layer.texture.lock()); });
}

void TextureLayers::Upload(std::size_t most, bool isDrawing) {
    struct Stale {
        std::size_t shelf = 0;
        int layer = 0;
        TexturePtr texture;
        Levels levels;
    };
    std::vector<Stale> stale;
    for (std::size_t index = 0; Shelf & shelf : shelves) {
        if (shelf.IsFull() && isDrawing) {
            Grow(shelf, index);
        }
        BindTexture(LayersOf(index), shelf.array);
        for (int number = 0; Layer & layer : shelf.layers) {
            TexturePtr texture = layer.texture.lock();
            const bool isStale = layer.IsBehind(texture) && !shelf.IsFull();
            const bool isNeeded = isDrawing && layer.isDrawn;
            if (isStale && (isNeeded || most > 0)) {
                most -= isNeeded ? 0 : 1;
                layer.revision = texture->Revision();
                stale.push_back({index, number, std::move(texture)});
            }
            ++number;
        }
        ++index;
    }
    // A new scene brings dozens at once, and their levels are worked out on all cores.
    ParallelFor(stale.size(),
                [&](std::size_t i) { stale[i].levels = LevelsOf(*stale[i].texture, shelves.at(stale[i].shelf).size); });
    for (const Stale& texture : stale) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(LayersOf(texture.shelf)));
        const bool hasAlpha = shelves.at(texture.shelf).hasAlpha;
        UploadLevel(texture.levels.Whole(*texture.texture), 0, texture.layer, hasAlpha);
        for (int level = 1; const Texture& image : texture.levels.smaller) {
            UploadLevel(image, level++, texture.layer, hasAlpha);
        }
    }
    // Only once it has gone up to every shelf that it is on.
    bool hasLetGo = false;
    for (const Stale& texture : stale) {
        if (std::ranges::none_of(shelves, [&](const Shelf& shelf) {
                return std::ranges::any_of(shelf.layers, [&](const Layer& layer) {
                    return !layer.revision && !layer.texture.owner_before(texture.texture) &&
                           !texture.texture.owner_before(layer.texture);
                });
            })) {
            texture.texture->LetGoOfPixels();
            hasLetGo = hasLetGo || !texture.texture->keepsPixels;
        }
    }
    // The allocator's heaps would keep the pixels while the arrays fill, and a new scene's would be held twice.
    if (hasLetGo) {
        ReturnFreeMemory();
    }
}

void TextureLayers::Grow(Shelf& shelf, std::size_t index) {
    shelf.capacity = std::min((shelf.layers.size() / LayersAtATime + 1) * LayersAtATime, MostLayers);
    GlObject old = std::exchange(shelf.array, GlObject(GlObject::Kind::Texture));
    BindTexture(LayersOf(index), shelf.array);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, LevelsOf(shelf.size), shelf.hasAlpha ? GL_RGBA8 : GL_RGB565, shelf.size,
                   shelf.size, static_cast<GLsizei>(shelf.capacity));
    // An opaque texture is read from one size at a time, which is half the reading, and the tape's softness hides the
    // step from one to the next. A cut-out's edge would jump at each step.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    shelf.hasAlpha ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    CopyLayers(shelf, old);
}

/// On the device, since the pixels of most are no longer kept.
void TextureLayers::CopyLayers(Shelf& shelf, const GlObject& from) {
    GLint shown = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &shown);
    const GlObject reader(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Id());
    for (int number = 0; Layer & layer : shelf.layers) {
        if (layer.revision && !layer.texture.expired()) {
            for (int level = 0, size = shelf.size; level < LevelsOf(shelf.size); ++level, size /= 2) {
                glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from.Id(), level, number);
                glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, number, 0, 0, size, size);
            }
        } else {
            layer.revision.reset();
        }
        ++number;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(shown));
}
