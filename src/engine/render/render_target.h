#pragma once

#include "engine/graphics/texture.h"
#include "engine/render/gl_object.h"

/// Textures that can be drawn into.
class RenderTarget {
public:
    /// Shadows: a depth that a shadow sampler reads, as a share of the light that passes it.
    enum class Holds : std::uint8_t { Color, ColorAndDepth, Shadows, ColorAndShadows };

    RenderTarget(glm::ivec2 pixels, Holds holds);

    /// What it held is lost, unless it is of this size already.
    void Resize(glm::ivec2 pixels);
    glm::ivec2 Size() const { return size; }
    /// In UV.
    Vec2 PixelSize() const { return 1.0f / Vec2(size); }

    /// What is drawn from now on fills this target.
    void DrawInto() const;
    static void DrawIntoWindow(glm::ivec2 size);

    void BindColor(TextureUnit unit) const { BindTexture(unit, color); }
    void BindDepth(TextureUnit unit) const { BindTexture(unit, depth); }

    /// Opaque.
    Texture Read() const;

private:
    glm::ivec2 size;
    Holds contents;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject color{GlObject::Kind::Texture};
    GlObject depth{GlObject::Kind::Texture};
};
