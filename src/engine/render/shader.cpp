/*
 * Builds GLSL ES programs from a shared prelude and two stage files, and sets their uniforms by
 * name. The constructor compiles, links, then fixes the sampler units and the `Frame` binding, and
 * leaves the program in use. Set() writes to whichever program is current, so Use() has to come
 * first. A missing source or a failed build ends in an exception.
 */
#include "engine/render/shader.h"

#include "engine/core/files.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <stdexcept>

namespace {

/// In the order of `TextureUnit`. An overlay is read from the same array as "layers" until the shader is told
/// otherwise.
constexpr std::array SamplerNames{"image", "shadowMap", "clouds", "picture", "depth", "bright", "glow", "layers"};

std::string ReadSource(const std::filesystem::path& path) {
    if (auto text = ReadFile(path)) {
        return *std::move(text);
    }
    throw std::runtime_error(fmt::format("The shader {} is missing", path.string()));
}

// Serves shaders and programs alike, as both GL calls have one signature. A log is cut after 511
// characters, and one without a line break comes back whole.
std::string FirstLineOfLog(GLuint id, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(id, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

void Attach(GLuint program, GLenum stage, const std::string& prelude, const std::filesystem::path& path) {
    // Line numbers start again after the prelude, so that the log counts as the stage's own file
    // does. The prelude must end with a line break, or the directive would not begin a line.
    const std::string text = prelude + "#line 1\n" + ReadSource(path);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        throw std::runtime_error(fmt::format("The shader {} does not compile: {}", path.string(),
                                             FirstLineOfLog(shader, glGetShaderInfoLog)));
    }
}

/// A linked program has no more need of them, and they hold a megabyte or so each.
void DetachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) {
        glDetachShader(program, stage);
    }
}

} // namespace

Shader::Shader(const std::filesystem::path& folder, const ShaderSource& source) {
    // GLSL ES wants the version first. The defines precede frame.glsl, so that they hold there
    // too.
    std::string prelude = "#version 300 es\n";
    for (const std::string& define : source.defines) {
        prelude += fmt::format("#define {}\n", define);
    }
    prelude += ReadSource(folder / "frame.glsl");

    const GLuint id = program.Id();
    Attach(id, GL_VERTEX_SHADER, prelude, folder / (source.vertex + ".vert"));
    Attach(id, GL_FRAGMENT_SHADER, prelude, folder / (source.fragment + ".frag"));
    glLinkProgram(id);
    DetachStages(id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        throw std::runtime_error(
            fmt::format("The shader {} does not link: {}", source.fragment, FirstLineOfLog(id, glGetProgramInfoLog)));
    }

    Use();
    // Units follow the order of the names: "image" gets 0, "shadowMap" 1. A sampler that this
    // program lacks has location -1, which GL ignores.
    for (int unit = 0; const char* sampler : SamplerNames) {
        glUniform1i(glGetUniformLocation(id, sampler), unit++);
    }
    glUniform1i(glGetUniformLocation(id, "overlays"), static_cast<int>(TextureUnit::Layers));
    if (const GLuint block = glGetUniformBlockIndex(id, "Frame"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(id, block, FrameBinding);
    }
}

void Shader::Use() const {
    glUseProgram(program.Id());
}

void Shader::Set(const char* name, int value) {
    glUniform1i(LocationOf(name), value);
}

void Shader::Set(const char* name, float value) {
    glUniform1f(LocationOf(name), value);
}

void Shader::Set(const char* name, const Vec2& value) {
    glUniform2fv(LocationOf(name), 1, glm::value_ptr(value));
}

void Shader::Set(const char* name, const Vec3& value) {
    glUniform3fv(LocationOf(name), 1, glm::value_ptr(value));
}

// Needs at least one value, since front() of an empty span is undefined.
void Shader::Set(const char* name, std::span<const Vec4> values) {
    glUniform4fv(LocationOf(name), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

void Shader::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(LocationOf(name), 1, GL_FALSE, glm::value_ptr(value));
}

// Compares addresses, not text. The same name at another address is just looked up and stored
// again, and the -1 of an unknown name is remembered too.
int Shader::LocationOf(const char* name) {
    const auto known = std::ranges::find(locations, name, &std::pair<const char*, int>::first);
    if (known != locations.end()) {
        return known->second;
    }
    return locations.emplace_back(name, glGetUniformLocation(program.Id(), name)).second;
}

// No vertex attributes are read, so the vertex shader has to place the three corners by
// gl_VertexID.
void DrawOverScreen() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
