/*
 * Makes and deletes the OpenGL object that matches `kind`, and binds textures to their units. Both
 * switches must cover the same kinds, or a name would leak or go to the wrong delete call.
 */
#include "engine/render/gl_object.h"

#include <GLES3/gl3.h>

GlObject::GlObject(Kind objectKind) : kind(objectKind) {
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &id);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &id);
        break;
    case Kind::Texture:
        glGenTextures(1, &id);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &id);
        break;
    case Kind::Program:
        id = glCreateProgram();
        break;
    }
}

// A moved-from object holds 0, which OpenGL's delete calls ignore.
GlObject::~GlObject() {
    switch (kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &id);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &id);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &id);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &id);
        break;
    case Kind::Program:
        glDeleteProgram(id);
        break;
    }
}

void BindTexture(TextureUnit unit, const GlObject& texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    // Units from `Layers` up hold array textures: `LayersOf(2)` is unit 9 and binds as an array.
    glBindTexture(unit >= TextureUnit::Layers ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, texture.Id());
}
