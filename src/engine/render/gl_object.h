#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

/// Owns one of OpenGL's objects. It must go before the context does.
class GlObject {
public:
    enum class Kind : std::uint8_t { Buffer, VertexArray, Texture, Framebuffer, Program };

    explicit GlObject(Kind objectKind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(kind, other.kind);
        std::swap(id, other.id);
        return *this;
    }
    ~GlObject();

    unsigned Id() const { return id; }

private:
    Kind kind;
    unsigned id = 0;
};

/// Each texture that a shader reads has a unit to itself, named as its sampler is. The arrays of the world's textures
/// come last, one for each of their shelves (`LayersOf`); a shader's "layers" and "overlays" read the first until told
/// otherwise.
enum class TextureUnit : std::uint8_t { Image, ShadowMap, Clouds, Picture, Depth, Bright, Glow, Layers };

constexpr TextureUnit LayersOf(std::size_t shelf) {
    return static_cast<TextureUnit>(static_cast<std::size_t>(TextureUnit::Layers) + shelf);
}

/// Also leaves the unit active, so that the texture can be filled.
void BindTexture(TextureUnit unit, const GlObject& texture);
