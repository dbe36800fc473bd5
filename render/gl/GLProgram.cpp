// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "GLProgram.h"

#include "render/gl/DrawBatch.h"

#include <vector>

namespace kelmory {

namespace {

// Points are row vectors times Direct3D matrices. Uploaded as they lie in memory, GL reads
// each such matrix as its transpose, which is the same transform for column vectors (in a
// uniform block too: std140 keeps a mat4 column by column). Direct3D's clip depth runs
// 0 .. w and GL's -w .. w. The colour arrives as the bytes of an ARGB number in memory,
// B, G, R, A: the shader puts them in order.
//
// The transform is the draw's own: one uniform per draw call, or, where GL can make many
// draws in one call, the draw's entry of a uniform block.
constexpr const char* OneDrawTransform = R"(
uniform mat4 worldViewProjection;
#define TRANSFORM worldViewProjection
)";

constexpr const char* ManyDrawsTransform = R"(
layout(std140) uniform Draws { mat4 worldViewProjections[MAX_DRAWS]; };
#define TRANSFORM worldViewProjections[gl_DrawID]
)";

constexpr const char* VertexShaderSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 diffuse;
uniform bool lighting;
out vec4 colour;
void main() {
    vec4 clip = TRANSFORM * vec4(position, 1.0);
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    // There are no lights on this device: lit, every vertex is black.
    colour = lighting ? vec4(0.0, 0.0, 0.0, diffuse.a) : diffuse.bgra;
}
)";

constexpr const char* FragmentShaderSource = R"(
precision mediump float;
in vec4 colour;
out vec4 fragment;
void main() { fragment = colour; }
)";

// Whether GL says that `object` has reached `status` (compiled, linked); GL's log about it
// added to `log` where it has not.
bool Reached(GLuint object, GLenum status, decltype(&::glGetShaderiv) getStatus,
             decltype(&::glGetShaderInfoLog) getLog, std::string& log) {
    GLint reached = GL_FALSE;
    getStatus(object, status, &reached);
    if (reached == GL_TRUE) {
        return true;
    }
    GLint length = 0;
    getStatus(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<GLchar> text(std::size_t(length > 0 ? length : 1));
    getLog(object, GLsizei(text.size()), nullptr, text.data());
    log += text.data();
    return false;
}

GLuint CompileShader(const GLFunctions& gl, GLenum kind, const std::vector<const char*>& sources,
                     std::string& log) {
    const GLuint shader = gl.glCreateShader(kind);
    gl.glShaderSource(shader, GLsizei(sources.size()), sources.data(), nullptr);
    gl.glCompileShader(shader);
    if (!Reached(shader, GL_COMPILE_STATUS, gl.glGetShaderiv, gl.glGetShaderInfoLog, log)) {
        gl.glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(const GLFunctions& gl, GLuint vertex, GLuint fragment, std::string& log) {
    const GLuint program = gl.glCreateProgram();
    gl.glAttachShader(program, vertex);
    gl.glAttachShader(program, fragment);
    gl.glLinkProgram(program);
    if (!Reached(program, GL_LINK_STATUS, gl.glGetProgramiv, gl.glGetProgramInfoLog, log)) {
        gl.glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace

GLProgram GLProgram::Build(const GLFunctions& gl, const char* versionLine, const char* drawIdLine,
                           std::string& log) {
    const std::string maxDraws = "#define MAX_DRAWS " + std::to_string(MaxDrawsInACall) + "\n";
    std::vector<const char*> vertexSources = {versionLine, "\n"};
    if (drawIdLine != nullptr) {
        vertexSources.insert(vertexSources.end(),
                             {drawIdLine, "\n", maxDraws.c_str(), ManyDrawsTransform});
    } else {
        vertexSources.push_back(OneDrawTransform);
    }
    vertexSources.push_back(VertexShaderSource);
    const GLuint vertex = CompileShader(gl, GL_VERTEX_SHADER, vertexSources, log);
    const GLuint fragment =
        CompileShader(gl, GL_FRAGMENT_SHADER, {versionLine, "\n", FragmentShaderSource}, log);
    GLProgram program;
    if (vertex != 0 && fragment != 0) {
        program.name_ = LinkProgram(gl, vertex, fragment, log);
    }
    gl.glDeleteShader(vertex);
    gl.glDeleteShader(fragment);
    if (program.Valid()) {
        program.worldViewProjection_ =
            gl.glGetUniformLocation(program.name_, "worldViewProjection");
        program.lighting_ = gl.glGetUniformLocation(program.name_, "lighting");
    }
    return program;
}

void GLProgram::Delete(const GLFunctions& gl) {
    gl.glDeleteProgram(name_);
    name_ = 0;
}

} // namespace kelmory
