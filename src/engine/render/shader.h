#pragma once

#include "engine/core/maths.h"
#include "engine/render/gl_object.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

struct ShaderSource {
    /// Files in `data/shaders`, without their endings.
    std::string fragment;
    std::string vertex = "screen";
    /// Each becomes a `#define`.
    std::vector<std::string> defines;
};

/// A linked program whose samplers and `Frame` block are already bound.
class Shader {
public:
    static constexpr unsigned FrameBinding = 0;

    /// Throws, with one line that names the file, when it is missing or does not compile.
    Shader(const std::filesystem::path& folder, const ShaderSource& source);

    void Use() const;

    // The shader must be in use. `name` is a literal; one that the shader does not have is ignored.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const Vec2& value);
    void Set(const char* name, const Vec3& value);
    void Set(const char* name, const Vec4& value) { Set(name, std::span(&value, 1)); }
    void Set(const char* name, std::span<const Vec4> values);
    void Set(const char* name, const Mat4& value);

private:
    int LocationOf(const char* name);

    GlObject program{GlObject::Kind::Program};
    std::vector<std::pair<const char*, int>> locations;
};

/// Runs the shader in use over the whole viewport. Its vertex shader is "screen".
void DrawOverScreen();
