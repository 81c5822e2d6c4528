#pragma once

#include "engine/render/gl_object.h"

struct View;

/// The `Frame` block of data/shaders/frame.glsl, which every shader reads.
class FrameUniforms {
public:
    /// Also binds it.
    void Upload(const View& view);
    /// For the shaders that draw from now on.
    void Bind() const;

private:
    GlObject buffer{GlObject::Kind::Buffer};
};
