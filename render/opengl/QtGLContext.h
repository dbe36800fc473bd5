// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The desktop's GL context for the shared 3D device: Qt's OpenGL 3.3 core context on a
// GLTarget, drawing into the window's own framebuffer, or off screen into one of its own
// whose pixels can be read back.

#include "render/Direct3D8.h"
#include "render/gl/GLContext.h"
#include "render/opengl/GLTarget.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>
#include <string>
#include <utility>

namespace kelmory {

class QtGLContext final : public GLContext {
public:
    // Makes a context of at least the `required` version on `target`, with a depth buffer
    // of `depthBits`, and finds its functions. Says why on standard error when it cannot.
    static D3DResult Create(GLTarget& target, int depthBits, std::pair<int, int> required,
                            std::unique_ptr<GLContext>& made);
    ~QtGLContext() override;

    bool MakeCurrent() override;
    std::optional<PixelSize> BindTarget() override;
    bool Present() override;
    // Qt does not say when a desktop context is gone; making it current fails then.
    bool Lost() const override { return false; }
    const GLFunctions& Functions() const override { return functions_; }
    const char* ShaderVersionLine() const override { return "#version 330 core"; }
    // OpenGL 3.3 has no many-draws call with gl_DrawID.
    const char* DrawIdExtensionLine() const override { return nullptr; }
    // On standard error, as everything the desktop says about its 3D.
    void ReportFailure(const std::string& reason) override;
    bool ChecksEachFrame() const override { return true; }

    // The last frame drawn off screen; a null image on screen.
    QImage Grab();

private:
    QtGLContext(GLTarget& target, std::unique_ptr<QOpenGLContext> context)
        : target_(target), context_(std::move(context)) {}
    D3DResult FindFunctions(std::pair<int, int> required);

    GLTarget& target_;
    std::unique_ptr<QOpenGLContext> context_;
    GLFunctions functions_;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer_; // off screen only
    QSize boundSize_; // the picture's size when the context was last bound to it
};

// Why there is no 3D, on standard error, for the player who starts the game from a terminal
// and for a bug report: the game's own message says only that the device could not be made.
void ReportDeviceFailure(const std::string& reason);

} // namespace kelmory
