#pragma once

#include "engine/render/shader.h"

struct View;

/// Fills whatever the solid things have left empty.
class SkyPainter {
public:
    explicit SkyPainter(const std::filesystem::path& shaderFolder);

    void Draw(const View& view);

private:
    Shader shader;
    GlObject clouds{GlObject::Kind::Texture};
};
