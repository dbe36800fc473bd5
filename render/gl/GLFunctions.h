// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The GL entry points the 3D device calls: OpenGL ES 3.0's, which desktop OpenGL 3.3 core
// and WebGL 2 both have. Each front end fills the table from where its GL lives: the
// desktop asks its context for each function by name, the browser takes the addresses of
// the functions Emscripten links in. Only the types and constants come from the GLES 3
// header here; nothing is linked against it.

#include <GLES3/gl3.h>
#include <functional>
#include <optional>
#include <string>

namespace kelmory {

// Every function of the table, for X-macros: X(glClear) and so on.
#define KELMORY_GL_FUNCTIONS(X)                                                                    \
    X(glAttachShader)                                                                              \
    X(glBindBuffer)                                                                                \
    X(glBindBufferBase)                                                                            \
    X(glBindVertexArray)                                                                           \
    X(glBufferData)                                                                                \
    X(glBufferSubData)                                                                             \
    X(glClear)                                                                                     \
    X(glClearColor)                                                                                \
    X(glClearDepthf)                                                                               \
    X(glCompileShader)                                                                             \
    X(glCreateProgram)                                                                             \
    X(glCreateShader)                                                                              \
    X(glCullFace)                                                                                  \
    X(glDeleteBuffers)                                                                             \
    X(glDeleteProgram)                                                                             \
    X(glDeleteShader)                                                                              \
    X(glDeleteVertexArrays)                                                                        \
    X(glDepthFunc)                                                                                 \
    X(glDepthMask)                                                                                 \
    X(glDisable)                                                                                   \
    X(glDrawArrays)                                                                                \
    X(glEnable)                                                                                    \
    X(glEnableVertexAttribArray)                                                                   \
    X(glFrontFace)                                                                                 \
    X(glGenBuffers)                                                                                \
    X(glGenVertexArrays)                                                                           \
    X(glGetError)                                                                                  \
    X(glGetProgramInfoLog)                                                                         \
    X(glGetProgramiv)                                                                              \
    X(glGetShaderInfoLog)                                                                          \
    X(glGetShaderiv)                                                                               \
    X(glGetUniformBlockIndex)                                                                      \
    X(glGetUniformLocation)                                                                        \
    X(glLinkProgram)                                                                               \
    X(glShaderSource)                                                                              \
    X(glUniform1i)                                                                                 \
    X(glUniformBlockBinding)                                                                       \
    X(glUniformMatrix4fv)                                                                          \
    X(glUseProgram)                                                                                \
    X(glVertexAttribPointer)                                                                       \
    X(glViewport)

// Draws `drawCount` strips in one call, each with its own gl_DrawID in the vertex shader
// (WEBGL_multi_draw's glMultiDrawArraysWEBGL).
using MultiDrawArraysFunction = void (*)(GLenum mode, const GLint* firsts, const GLsizei* counts,
                                         GLsizei drawCount);

struct GLFunctions {
#define KELMORY_GL_MEMBER(name) decltype(&::name) name = nullptr;
    KELMORY_GL_FUNCTIONS(KELMORY_GL_MEMBER)
#undef KELMORY_GL_MEMBER
    // Many draws in one call, where the context has it; null where it has not.
    MultiDrawArraysFunction glMultiDrawArrays = nullptr;
};

// A GL function as a context hands it out, before it is given its type.
using GLProc = void (*)();

// The table from each function's address by name (the many-draws call is left out). When
// `lookup` finds a function not, nothing, with its name in `missing`.
std::optional<GLFunctions> GLFunctionsByName(const std::function<GLProc(const char*)>& lookup,
                                             std::string& missing);

} // namespace kelmory
