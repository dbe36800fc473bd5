// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What a front end gives the 3D device to draw with: a GL context of its own making (Qt's
// on a window or off screen, WebGL 2's on a canvas), its GL functions, and the little that
// differs between the two.

#include "render/gl/GLFunctions.h"

#include <optional>
#include <string>

namespace kelmory {

// A picture's size in its own pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
};

class GLContext {
public:
    virtual ~GLContext() = default;

    // Makes the context current for the calls that follow; false when it cannot draw.
    virtual bool MakeCurrent() = 0;
    // Makes the context current and draws into the picture from now on (the window's, or
    // one of the context's own off screen): its size now, or nothing when it cannot draw.
    virtual std::optional<PixelSize> BindTarget() = 0;
    // Shows the frame drawn since the last one; false when it cannot.
    virtual bool Present() = 0;
    // Whether the system has taken the context away: nothing will draw any more.
    virtual bool Lost() const = 0;
    // The entry points, with the many-draws call where the context has one.
    virtual const GLFunctions& Functions() const = 0;
    // The first line of every shader: "#version 330 core", "#version 300 es".
    virtual const char* ShaderVersionLine() const = 0;
    // The shader line that gives each draw of a many-draws call its gl_DrawID; used only
    // where Functions() has glMultiDrawArrays.
    virtual const char* DrawIdExtensionLine() const = 0;
    // Says why the device cannot draw, where the front end has somewhere to say it.
    virtual void ReportFailure(const std::string& reason) = 0;
    // Whether asking GL for its errors after each frame costs little (it makes a browser's
    // page wait for its GPU process).
    virtual bool ChecksEachFrame() const = 0;
};

} // namespace kelmory
