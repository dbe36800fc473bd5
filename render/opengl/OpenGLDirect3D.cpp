// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "OpenGLDirect3D.h"

#include "geometry/PuzzleVertex.h"
#include "render/DrawState.h"
#include "render/opengl/GLTarget.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLVersionFunctionsFactory>
#include <QScreen>
#include <cstdio>

namespace kelmory {

namespace {

// Points are row vectors times Direct3D matrices. Uploaded as they lie in memory, OpenGL
// reads each such matrix as its transpose, which is the same transform for column vectors.
// Direct3D's clip depth runs 0 .. w and OpenGL's -w .. w.
constexpr const char* VertexShaderSource = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 diffuse;
uniform mat4 worldViewProjection;
uniform bool lighting;
out vec4 colour;
void main() {
    vec4 clip = worldViewProjection * vec4(position, 1.0);
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    // There are no lights on this device: lit, every vertex is black.
    colour = lighting ? vec4(0.0, 0.0, 0.0, diffuse.a) : diffuse;
}
)";

constexpr const char* FragmentShaderSource = R"(#version 330 core
in vec4 colour;
out vec4 fragment;
void main() { fragment = colour; }
)";

// Why there is no 3D, for the player who starts the game from a terminal and for a bug
// report: the game's own message says only that the device could not be made.
void ReportFailure(const QString& reason) {
    std::fprintf(stderr, "kelmory: 3D: %s\n", reason.toLocal8Bit().constData());
}

QString VersionText(std::pair<int, int> version) {
    return QStringLiteral("%1.%2").arg(version.first).arg(version.second);
}

constexpr GLuint PositionAttribute = 0;
constexpr GLuint ColourAttribute = 1;
constexpr std::uintptr_t ColourOffset = 24;

// The context and what hangs on it, shared by a device and its vertex buffers, so that a
// buffer can always delete its storage in the context that made it.
struct GLState {
    GLState(GLTarget& renderTarget, std::unique_ptr<QOpenGLContext> glContext)
        : target(renderTarget), context(std::move(glContext)) {}

    bool MakeCurrent() {
        QSurface* surface = target.Surface();
        return context->makeCurrent(surface);
    }

    GLTarget& target;
    std::unique_ptr<QOpenGLContext> context;
    QOpenGLFunctions_3_3_Core* gl = nullptr;
    const IDirect3DVertexBuffer8* stream = nullptr; // bound by SetStreamSource
};

D3DResult GLErrors(QOpenGLFunctions_3_3_Core& gl) {
    D3DResult result = D3DResult::Ok;
    for (GLenum error = gl.glGetError(); error != GL_NO_ERROR; error = gl.glGetError()) {
        result = error == GL_OUT_OF_MEMORY ? D3DResult::OutOfVideoMemory
                                           : D3DResult::DriverInternalError;
    }
    return result;
}

class OpenGLVertexBuffer final : public IDirect3DVertexBuffer8 {
public:
    OpenGLVertexBuffer(std::shared_ptr<GLState> state, GLuint name, std::uint32_t length)
        : state_(std::move(state)), name_(name), length_(length) {}

    ~OpenGLVertexBuffer() override {
        if (state_->stream == this) {
            state_->stream = nullptr;
        }
        if (state_->MakeCurrent()) {
            state_->gl->glDeleteBuffers(1, &name_);
        }
    }

    D3DResult Fill(std::uint32_t offset, std::uint32_t size, std::uint32_t,
                   const void* source) override {
        if (source == nullptr || offset > length_ || size > length_ - offset) {
            return D3DResult::InvalidCall;
        }
        if (!state_->MakeCurrent()) {
            return D3DResult::DriverInternalError;
        }
        state_->gl->glBindBuffer(GL_ARRAY_BUFFER, name_);
        state_->gl->glBufferSubData(GL_ARRAY_BUFFER, offset, size, source);
        return GLErrors(*state_->gl);
    }

    bool BelongsTo(const GLState& state) const { return state_.get() == &state; }
    GLuint Name() const { return name_; }
    std::uint32_t Length() const { return length_; }

private:
    std::shared_ptr<GLState> state_;
    GLuint name_;
    std::uint32_t length_;
};

class OpenGLDevice final : public IDirect3DDevice8 {
public:
    static D3DResult Create(GLTarget& target, int depthBits, std::pair<int, int> required,
                            std::unique_ptr<IDirect3DDevice8>& device);
    ~OpenGLDevice() override;

    D3DResult SetRenderState(RenderState state, std::uint32_t value) override;
    D3DResult CreateVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t format,
                                 MemoryPool pool,
                                 std::unique_ptr<IDirect3DVertexBuffer8>& buffer) override;
    D3DResult Clear(std::uint32_t rectCount, std::uint32_t flags, std::uint32_t colour, float z,
                    std::uint32_t stencil) override;
    D3DResult BeginScene() override;
    D3DResult EndScene() override;
    D3DResult Present() override;
    D3DResult SetStreamSource(std::uint32_t stream, IDirect3DVertexBuffer8* buffer,
                              std::uint32_t stride) override;
    D3DResult SetVertexShader(std::uint32_t format) override;
    D3DResult SetTransform(TransformState state, const D3DMatrix& matrix) override;
    D3DResult MultiplyTransform(TransformState state, const D3DMatrix& matrix) override;
    D3DResult DrawPrimitive(PrimitiveType type, std::uint32_t start, std::uint32_t count) override;

    QImage Grab();

private:
    OpenGLDevice(std::shared_ptr<GLState> state, int depthBits)
        : state_(std::move(state)), gl_(*state_->gl), hasDepth_(depthBits > 0) {}
    D3DResult Initialise();
    bool PrepareTarget();

    std::shared_ptr<GLState> state_;
    QOpenGLFunctions_3_3_Core& gl_;
    bool hasDepth_;
    QOpenGLShaderProgram program_;
    int worldViewProjection_ = -1;
    int lighting_ = -1;
    GLuint vertexArray_ = 0;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer_; // off screen only
    QSize boundSize_; // the picture's size when the context was last bound to it

    DrawState draw_;
};

D3DResult OpenGLDevice::Create(GLTarget& target, int depthBits, std::pair<int, int> required,
                               std::unique_ptr<IDirect3DDevice8>& device) {
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(GLFormat(depthBits));
    const QString needed = QStringLiteral("OpenGL %1 core profile").arg(VersionText(required));
    if (!context->create()) {
        ReportFailure(QStringLiteral("no OpenGL context can be made; %1 is needed").arg(needed));
        return D3DResult::NotAvailable;
    }
    const std::pair<int, int> version = context->format().version();
    if (context->isOpenGLES()) {
        ReportFailure(QStringLiteral("the system offers OpenGL ES %1 only; %2 is needed")
                          .arg(VersionText(version), needed));
        return D3DResult::NotAvailable;
    }
    if (version < required) {
        ReportFailure(QStringLiteral("the system offers OpenGL %1 only; %2 is needed")
                          .arg(VersionText(version), needed));
        return D3DResult::NotAvailable;
    }
    auto state = std::make_shared<GLState>(target, std::move(context));
    if (!state->MakeCurrent()) {
        ReportFailure(QStringLiteral("the OpenGL context cannot draw into the 3D view"));
        return D3DResult::NotAvailable;
    }
    state->gl =
        QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(state->context.get());
    if (state->gl == nullptr || !state->gl->initializeOpenGLFunctions()) {
        ReportFailure(QStringLiteral("the functions of %1 cannot be found").arg(needed));
        return D3DResult::NotAvailable;
    }
    std::unique_ptr<OpenGLDevice> made(new OpenGLDevice(std::move(state), depthBits));
    const D3DResult result = made->Initialise();
    if (result == D3DResult::Ok) {
        device = std::move(made);
    }
    return result;
}

D3DResult OpenGLDevice::Initialise() {
    if (!program_.addShaderFromSourceCode(QOpenGLShader::Vertex, VertexShaderSource) ||
        !program_.addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentShaderSource) ||
        !program_.link()) {
        ReportFailure(QStringLiteral("the shaders cannot be built: %1").arg(program_.log()));
        return D3DResult::DriverInternalError;
    }
    worldViewProjection_ = program_.uniformLocation("worldViewProjection");
    lighting_ = program_.uniformLocation("lighting");
    gl_.glGenVertexArrays(1, &vertexArray_);
    if (!state_->target.OnScreen()) {
        framebuffer_ = std::make_unique<QOpenGLFramebufferObject>(state_->target.PixelSize(),
                                                                  QOpenGLFramebufferObject::Depth);
        if (!framebuffer_->isValid()) {
            const QSize size = state_->target.PixelSize();
            ReportFailure(QStringLiteral("no off-screen picture of %1 x %2 pixels can be made")
                              .arg(size.width())
                              .arg(size.height()));
            return D3DResult::OutOfVideoMemory;
        }
    }
    // A new device starts as Direct3D's does: depth test on when there is a depth buffer,
    // counter-clockwise triangles culled, solid fill, lighting on.
    program_.bind();
    program_.setUniformValue(lighting_, true);
    gl_.glDepthFunc(GL_LEQUAL);
    if (hasDepth_) {
        gl_.glEnable(GL_DEPTH_TEST);
    }
    gl_.glEnable(GL_CULL_FACE);
    // OpenGL judges a triangle's turn on screen as Direct3D does: the "front" it keeps is
    // the clockwise one.
    gl_.glFrontFace(GL_CW);
    gl_.glCullFace(GL_BACK);
    const D3DResult result = GLErrors(gl_);
    if (result != D3DResult::Ok) {
        ReportFailure(QStringLiteral("setting up the device failed with %1")
                          .arg(QString::fromLatin1(ResultName(result))));
    }
    return result;
}

OpenGLDevice::~OpenGLDevice() {
    if (state_->MakeCurrent()) {
        framebuffer_.reset();
        program_.removeAllShaders();
        gl_.glDeleteVertexArrays(1, &vertexArray_);
    }
}

D3DResult OpenGLDevice::SetRenderState(RenderState state, std::uint32_t value) {
    if (!state_->MakeCurrent()) {
        return D3DResult::DriverInternalError;
    }
    switch (state) {
    case RenderState::CullMode:
        if (value == CullNone) {
            gl_.glDisable(GL_CULL_FACE);
        } else if (value == CullClockwise || value == CullCounterClockwise) {
            gl_.glEnable(GL_CULL_FACE);
            gl_.glFrontFace(value == CullCounterClockwise ? GL_CW : GL_CCW);
        } else {
            return D3DResult::InvalidCall;
        }
        return D3DResult::Ok;
    case RenderState::ZEnable:
        if (value > 1 || (value == 1 && !hasDepth_)) {
            return D3DResult::InvalidCall;
        }
        value == 1 ? gl_.glEnable(GL_DEPTH_TEST) : gl_.glDisable(GL_DEPTH_TEST);
        return D3DResult::Ok;
    case RenderState::FillMode: {
        const GLenum modes[] = {GL_POINT, GL_LINE, GL_FILL};
        if (value < FillPoint || value > FillSolid) {
            return D3DResult::InvalidCall;
        }
        gl_.glPolygonMode(GL_FRONT_AND_BACK, modes[value - FillPoint]);
        return D3DResult::Ok;
    }
    case RenderState::Lighting:
        if (value > 1) {
            return D3DResult::InvalidCall;
        }
        program_.bind();
        program_.setUniformValue(lighting_, value == 1);
        return D3DResult::Ok;
    }
    return D3DResult::InvalidCall;
}

D3DResult OpenGLDevice::CreateVertexBuffer(std::uint32_t length, std::uint32_t, std::uint32_t,
                                           MemoryPool pool,
                                           std::unique_ptr<IDirect3DVertexBuffer8>& buffer) {
    if (length == 0 || pool != MemoryPool::Default) {
        return D3DResult::InvalidCall;
    }
    if (!state_->MakeCurrent()) {
        ReportFailure(QStringLiteral("the OpenGL context cannot draw into the 3D view"));
        return D3DResult::DriverInternalError;
    }
    GLuint name = 0;
    gl_.glGenBuffers(1, &name);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, name);
    gl_.glBufferData(GL_ARRAY_BUFFER, length, nullptr, GL_STATIC_DRAW);
    const D3DResult result = GLErrors(gl_);
    if (result != D3DResult::Ok) {
        gl_.glDeleteBuffers(1, &name);
        ReportFailure(QStringLiteral("no vertex buffer of %1 bytes can be made: %2")
                          .arg(length)
                          .arg(QString::fromLatin1(ResultName(result))));
        return result;
    }
    buffer = std::make_unique<OpenGLVertexBuffer>(state_, name, length);
    return D3DResult::Ok;
}

// Makes the context current and points it at the picture: the window's own framebuffer,
// or ours off screen, over its whole size.
bool OpenGLDevice::PrepareTarget() {
    // A driver may go on drawing at a window's old size (Mesa does, for the first frame
    // after a resize) until its context is bound to the window afresh.
    const QSize size = state_->target.PixelSize();
    if (size != boundSize_ && QOpenGLContext::currentContext() == state_->context.get()) {
        state_->context->doneCurrent();
    }
    if (!state_->MakeCurrent()) {
        return false;
    }
    boundSize_ = size;
    if (framebuffer_) {
        framebuffer_->bind();
    } else {
        gl_.glBindFramebuffer(GL_FRAMEBUFFER, state_->context->defaultFramebufferObject());
    }
    gl_.glViewport(0, 0, size.width(), size.height());
    return true;
}

D3DResult OpenGLDevice::Clear(std::uint32_t rectCount, std::uint32_t flags, std::uint32_t colour,
                              float z, std::uint32_t) {
    if (rectCount != 0 || (flags & ~(ClearTarget | ClearZBuffer)) != 0 ||
        ((flags & ClearZBuffer) != 0 && !hasDepth_)) {
        return D3DResult::InvalidCall;
    }
    if (!PrepareTarget()) {
        return D3DResult::DriverInternalError;
    }
    // The back buffer is X8R8G8B8: it has no alpha, so the picture is opaque whatever the
    // colour's alpha byte says.
    const auto channel = [colour](int shift) { return float((colour >> shift) & 0xFF) / 255.0f; };
    gl_.glClearColor(channel(16), channel(8), channel(0), 1.0f);
    gl_.glClearDepth(z);
    gl_.glDepthMask(GL_TRUE);
    GLbitfield bits = 0;
    bits |= (flags & ClearTarget) != 0 ? GL_COLOR_BUFFER_BIT : 0;
    bits |= (flags & ClearZBuffer) != 0 ? GL_DEPTH_BUFFER_BIT : 0;
    gl_.glClear(bits);
    return GLErrors(gl_);
}

D3DResult OpenGLDevice::BeginScene() {
    if (draw_.InScene()) {
        return D3DResult::InvalidCall;
    }
    if (!PrepareTarget()) {
        return D3DResult::DriverInternalError;
    }
    program_.bind();
    gl_.glBindVertexArray(vertexArray_);
    draw_.EnterScene();
    return D3DResult::Ok;
}

D3DResult OpenGLDevice::EndScene() {
    if (!draw_.InScene()) {
        return D3DResult::InvalidCall;
    }
    draw_.LeaveScene();
    return GLErrors(gl_);
}

D3DResult OpenGLDevice::Present() {
    if (!state_->MakeCurrent()) {
        return D3DResult::DriverInternalError;
    }
    if (!state_->target.OnScreen()) {
        gl_.glFlush();
    } else if (state_->target.CanPresent()) {
        // With the swap interval of 1 this waits for the display where the driver can.
        state_->context->swapBuffers(state_->target.Surface());
    }
    // A window that is not shown has nothing to present to; it asks for a fresh frame when
    // it is shown again.
    return GLErrors(gl_);
}

D3DResult OpenGLDevice::SetStreamSource(std::uint32_t stream, IDirect3DVertexBuffer8* buffer,
                                        std::uint32_t stride) {
    auto* glBuffer = dynamic_cast<OpenGLVertexBuffer*>(buffer);
    if (stream != 0 ||
        (buffer != nullptr && (glBuffer == nullptr || !glBuffer->BelongsTo(*state_))) ||
        (buffer != nullptr && stride != PuzzleVertexSize)) {
        return D3DResult::InvalidCall;
    }
    if (!state_->MakeCurrent()) {
        return D3DResult::DriverInternalError;
    }
    state_->stream = glBuffer;
    draw_.SetStreamVertices(glBuffer ? glBuffer->Length() / stride : 0);
    if (glBuffer == nullptr) {
        return D3DResult::Ok;
    }
    // Position at bytes 0-11, the ARGB colour at 24-27: in memory B, G, R, A.
    gl_.glBindVertexArray(vertexArray_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, glBuffer->Name());
    gl_.glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, GLsizei(stride), nullptr);
    gl_.glVertexAttribPointer(ColourAttribute, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(stride),
                              reinterpret_cast<const void*>(ColourOffset));
    gl_.glEnableVertexAttribArray(PositionAttribute);
    gl_.glEnableVertexAttribArray(ColourAttribute);
    return GLErrors(gl_);
}

D3DResult OpenGLDevice::SetVertexShader(std::uint32_t format) {
    return draw_.SetVertexShader(format);
}

D3DResult OpenGLDevice::SetTransform(TransformState state, const D3DMatrix& matrix) {
    return draw_.SetTransform(state, matrix);
}

D3DResult OpenGLDevice::MultiplyTransform(TransformState state, const D3DMatrix& matrix) {
    return draw_.MultiplyTransform(state, matrix);
}

D3DResult OpenGLDevice::DrawPrimitive(PrimitiveType type, std::uint32_t start,
                                      std::uint32_t count) {
    if (state_->stream == nullptr || !draw_.CanDraw(type, start, count)) {
        return D3DResult::InvalidCall;
    }
    if (!state_->MakeCurrent()) {
        return D3DResult::DriverInternalError;
    }
    if (const std::optional<D3DMatrix> all = draw_.TakeChangedWorldViewProjection()) {
        gl_.glUniformMatrix4fv(worldViewProjection_, 1, GL_FALSE, &all->m[0][0]);
    }
    gl_.glDrawArrays(GL_TRIANGLE_STRIP, GLint(start), GLsizei(count + 2));
    return D3DResult::Ok;
}

QImage OpenGLDevice::Grab() {
    if (!framebuffer_ || !state_->MakeCurrent()) {
        return {};
    }
    return framebuffer_->toImage(true).convertToFormat(QImage::Format_RGB32);
}

class OpenGLDirect3D8 final : public IDirect3D8 {
public:
    explicit OpenGLDirect3D8(std::pair<int, int> required) : required_(required) {}

    D3DResult GetAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (adapter != 0) {
            return D3DResult::InvalidCall;
        }
        if (screen == nullptr) {
            return D3DResult::NotAvailable;
        }
        mode.width = std::uint32_t(screen->size().width());
        mode.height = std::uint32_t(screen->size().height());
        mode.refreshRate = std::uint32_t(screen->refreshRate());
        mode.format = screen->depth() == 16 ? FormatR5G6B5 : FormatX8R8G8B8;
        return D3DResult::Ok;
    }

    D3DResult CreateDevice(std::uint32_t adapter, DeviceType type, DeviceWindow* focusWindow,
                           std::uint32_t, PresentParameters& parameters,
                           std::unique_ptr<IDirect3DDevice8>& device) override {
        auto* target = dynamic_cast<GLTarget*>(parameters.deviceWindow ? parameters.deviceWindow
                                                                       : focusWindow);
        if (adapter != 0 || target == nullptr || parameters.backBufferCount > 1) {
            return D3DResult::InvalidCall;
        }
        if (type != DeviceType::Hardware || !parameters.windowed) {
            return D3DResult::NotAvailable; // a window's device is all this backend makes
        }
        int depthBits = 0;
        if (parameters.enableAutoDepthStencil) {
            if (parameters.autoDepthStencilFormat != FormatD16) {
                return D3DResult::InvalidCall;
            }
            depthBits = 16;
        }
        return OpenGLDevice::Create(*target, depthBits, required_, device);
    }

private:
    std::pair<int, int> required_;
};

} // namespace

std::unique_ptr<IDirect3D8> OpenGLDirectX8::Direct3DCreate() {
    if (QGuiApplication::instance() == nullptr) {
        ReportFailure(QStringLiteral("there is no windowing system to draw with"));
        return nullptr;
    }
    return std::make_unique<OpenGLDirect3D8>(requiredVersion_);
}

QImage GrabFrame(IDirect3DDevice8* device) {
    auto* glDevice = dynamic_cast<OpenGLDevice*>(device);
    return glDevice ? glDevice->Grab() : QImage();
}

} // namespace kelmory
