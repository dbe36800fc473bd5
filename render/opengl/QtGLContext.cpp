// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "QtGLContext.h"

#include <QOpenGLFunctions>
#include <cstdio>

namespace kelmory {

namespace {

// Makes a desktop OpenGL context through Qt and ties it to one target for drawing, presenting and
// reading back. Create checks the version, makes the context current, finds the functions and, off
// screen, adds a framebuffer; the caller gets the context only when all of that has worked.
// BindTarget, Present and Grab each make the context current themselves, since another may have
// taken its place. Whether there is a framebuffer decides where drawing goes and whether Grab has
// a picture to give.
std::string VersionText(std::pair<int, int> version) {
    return std::to_string(version.first) + "." + std::to_string(version.second);
}

std::string Needed(std::pair<int, int> required) {
    return "OpenGL " + VersionText(required) + " core profile";
}

// OpenGL before 4.1 may lack glClearDepthf; Qt's own call falls back to glClearDepth there.
void ClearDepth(GLfloat depth) {
    // A plain function pointer carries no context, so the current one is asked at each call; there
    // must be one.
    QOpenGLContext::currentContext()->functions()->glClearDepthf(depth);
}

} // namespace

D3DResult QtGLContext::Create(GLTarget& target, int depthBits, std::pair<int, int> required,
                              std::unique_ptr<GLContext>& made) {
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(GLFormat(depthBits));
    if (!context->create()) {
        ReportDeviceFailure("no OpenGL context can be made; " + Needed(required) + " is needed");
        return D3DResult::NotAvailable;
    }
    // Creation can succeed with less than was asked for, so the version is read from the context
    // itself.
    const std::pair<int, int> version = context->format().version();
    // OpenGL ES numbers its versions separately, so it is turned away before the numbers are
    // compared.
    if (context->isOpenGLES()) {
        ReportDeviceFailure("the system offers OpenGL ES " + VersionText(version) + " only; " +
                            Needed(required) + " is needed");
        return D3DResult::NotAvailable;
    }
    // Pairs compare the major number first: with 3.3 required, 3.2 fails and 4.1 passes.
    if (version < required) {
        ReportDeviceFailure("the system offers OpenGL " + VersionText(version) + " only; " +
                            Needed(required) + " is needed");
        return D3DResult::NotAvailable;
    }
    std::unique_ptr<QtGLContext> glContext(new QtGLContext(target, std::move(context)));
    if (!glContext->MakeCurrent()) {
        ReportDeviceFailure("the OpenGL context cannot draw into the 3D view");
        return D3DResult::NotAvailable;
    }
    if (const D3DResult found = glContext->FindFunctions(required); found != D3DResult::Ok) {
        return found;
    }
    if (!target.OnScreen()) {
        // Needs the context current, which MakeCurrent above has seen to.
        glContext->framebuffer_ = std::make_unique<QOpenGLFramebufferObject>(
            target.PixelSize(), QOpenGLFramebufferObject::Depth);
        if (!glContext->framebuffer_->isValid()) {
            const QSize size = target.PixelSize();
            ReportDeviceFailure("no off-screen picture of " + std::to_string(size.width()) + " x " +
                                std::to_string(size.height()) + " pixels can be made");
            return D3DResult::OutOfVideoMemory;
        }
    }
    made = std::move(glContext);
    return D3DResult::Ok;
}

D3DResult QtGLContext::FindFunctions(std::pair<int, int> required) {
    std::string missing;
    std::optional<GLFunctions> found = GLFunctionsByName(
        [this](const char* name) -> GLProc {
            return name == std::string_view("glClearDepthf") ? reinterpret_cast<GLProc>(&ClearDepth)
                                                             : context_->getProcAddress(name);
        },
        missing);
    if (!found) {
        ReportDeviceFailure("the function " + missing + " of " + Needed(required) +
                            " cannot be found");
        return D3DResult::NotAvailable;
    }
    functions_ = *found;
    return D3DResult::Ok;
}

QtGLContext::~QtGLContext() {
    // GL objects are freed in a current context, so the framebuffer goes here, while the context
    // still exists.
    if (MakeCurrent()) {
        framebuffer_.reset();
    }
}

void QtGLContext::ReportFailure(const std::string& reason) {
    ReportDeviceFailure(reason);
}

bool QtGLContext::MakeCurrent() {
    return context_->makeCurrent(target_.Surface());
}

std::optional<PixelSize> QtGLContext::BindTarget() {
    // A driver may go on drawing at a window's old size (Mesa does, for the first frame
    // after a resize) until its context is bound to the window afresh.
    const QSize size = target_.PixelSize();
    // When a window grows from 100 x 30 to 640 x 480, the context is let go here so that
    // MakeCurrent below binds it anew.
    if (size != boundSize_ && QOpenGLContext::currentContext() == context_.get()) {
        context_->doneCurrent();
    }
    if (!MakeCurrent()) {
        return std::nullopt;
    }
    // Noted only after success: if binding fails, the next call still sees a changed size.
    boundSize_ = size;
    if (framebuffer_) {
        framebuffer_->bind();
    } else {
        // Qt's default framebuffer is not 0 on every platform, so the context is asked for it.
        context_->functions()->glBindFramebuffer(GL_FRAMEBUFFER,
                                                 context_->defaultFramebufferObject());
    }
    return PixelSize{size.width(), size.height()};
}

bool QtGLContext::Present() {
    if (!MakeCurrent()) {
        return false;
    }
    if (!target_.OnScreen()) {
        // Off screen there are no buffers to swap; flushing sends the commands on their way.
        context_->functions()->glFlush();
    } else if (target_.CanPresent()) {
        // With the swap interval of 1 this waits for the display where the driver can.
        context_->swapBuffers(target_.Surface());
    }
    // A window that is not shown has nothing to present to; it asks for a fresh frame when
    // it is shown again.
    return true;
}

QImage QtGLContext::Grab() {
    if (!framebuffer_ || !MakeCurrent()) {
        return {};
    }
    // GL's rows run from the bottom up, so the image is flipped; RGB32 leaves out the alpha that
    // drawing left behind.
    return framebuffer_->toImage(true).convertToFormat(QImage::Format_RGB32);
}

void ReportDeviceFailure(const std::string& reason) {
    const std::string line = "kelmory: 3D: " + reason + "\n";
    std::fputs(line.c_str(), stderr);
}

} // namespace kelmory
