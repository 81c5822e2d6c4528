/*
 * Makes a framebuffer with the textures that its contents call for, and switches drawing between
 * it and the window. Both ways of switching also set the viewport, so the two never disagree. Read
 * copies the color back to the processor and leaves this target bound.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

namespace {

void Attach(GLenum attachment, const GlObject& texture, GLenum format, GLint filter, glm::ivec2 size) {
    BindTexture(TextureUnit::Image, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

} // namespace

RenderTarget::RenderTarget(glm::ivec2 pixels, Holds holds) : size(glm::max(pixels, 1)), contents(holds) {
    // Attach works on whichever framebuffer is bound, so this one must be bound first. The size is
    // at least 1 by 1 because glTexStorage2D refuses less.
    DrawInto();
    if (holds != Holds::Shadows) {
        Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, GL_LINEAR, size);
    }
    if (holds == Holds::ColorAndDepth) {
        Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT32F, GL_NEAREST, size);
    } else if (holds != Holds::Color) {
        Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT32F, GL_LINEAR, size);
        // Attach left the depth texture bound. With comparison on, a linear filter blends the
        // outcomes of the depth tests, which softens shadow edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

void RenderTarget::Resize(glm::ivec2 pixels) {
    // Storage from glTexStorage2D cannot change its size, so everything is made anew.
    if (pixels != size) {
        *this = RenderTarget(pixels, contents);
    }
}

void RenderTarget::DrawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::DrawIntoWindow(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

Texture RenderTarget::Read() const {
    Texture picture(size.x, size.y);
    DrawInto();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Edit().data());
    for (Pixel& pixel : picture.Edit()) {
        // Blending may leave any alpha behind, and the picture is to be opaque.
        pixel.a = 255;
    }
    return picture;
}
