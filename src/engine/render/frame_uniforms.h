#pragma once

#include "engine/render/gl_object.h"

struct View;

/// The `Frame` block of data/shaders/frame.glsl, which every shader reads.
class FrameUniforms {
public:
    void Upload(const View& view);

private:
    GlObject buffer{GlObject::Kind::Buffer};
};
