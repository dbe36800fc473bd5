// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The device's one shader pair: Direct3D's conventions turned into GL's, each vertex in its
// diffuse colour, or black when lit (the device has no lights).

#include "render/gl/GLFunctions.h"

#include <string>

namespace kelmory {

class GLProgram {
public:
    // No program.
    GLProgram() = default;
    // Builds the program after `versionLine`. With a `drawIdLine`, each draw of a many-draws
    // call reads its transform from its entry of the uniform block "Draws"; without, the
    // transform is the uniform worldViewProjection. An invalid program, and GL's log in
    // `log`, where GL will not build it.
    static GLProgram Build(const GLFunctions& gl, const char* versionLine, const char* drawIdLine,
                           std::string& log);
    // Deletes the program in the current context.
    void Delete(const GLFunctions& gl);

    // Whether there is a program.
    bool Valid() const { return name_ != 0; }
    // GL's name of the program.
    GLuint Name() const { return name_; }
    // Where the transform of a one-draw call goes.
    GLint WorldViewProjection() const { return worldViewProjection_; }
    // Where lighting is switched.
    GLint Lighting() const { return lighting_; }

private:
    GLuint name_ = 0;
    GLint worldViewProjection_ = -1;
    GLint lighting_ = -1;
};

} // namespace kelmory
