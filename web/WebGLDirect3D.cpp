// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WebGLDirect3D.h"

#include "geometry/PuzzleVertex.h"
#include "render/DrawState.h"

#include <GLES3/gl3.h>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <initializer_list>
#include <optional>
#include <vector>

// WEBGL_multi_draw's call, as Emscripten's WebGL library provides it.
extern "C" void glMultiDrawArraysWEBGL(GLenum mode, const GLint* firsts, const GLsizei* counts,
                                       GLsizei drawCount);

namespace kelmory {

namespace {

// Points are row vectors times Direct3D matrices. Uploaded as they lie in memory, WebGL
// reads each such matrix as its transpose, which is the same transform for column vectors
// (in a uniform block too: std140 keeps a mat4 column by column). Direct3D's clip depth runs
// 0 .. w and WebGL's -w .. w. The colour arrives as the bytes of an ARGB number in memory,
// B, G, R, A: the shader puts them in order.
//
// The transform is the draw's own: one uniform per draw call, or, where WebGL can make many
// draws in one call (WEBGL_multi_draw), the draw's entry of a uniform block.
constexpr const char* OneDrawTransform = R"(#version 300 es
uniform mat4 worldViewProjection;
#define TRANSFORM worldViewProjection
)";

constexpr GLsizei MaxDrawsInACall = 256; // 16 KB of transforms: the least block WebGL 2 allows
constexpr const char* ManyDrawsTransform = R"(#version 300 es
#extension GL_ANGLE_multi_draw : require
layout(std140) uniform Draws { mat4 worldViewProjections[256]; };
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

constexpr const char* FragmentShaderSource = R"(#version 300 es
precision mediump float;
in vec4 colour;
out vec4 fragment;
void main() { fragment = colour; }
)";

constexpr GLuint PositionAttribute = 0;
constexpr GLuint ColourAttribute = 1;
constexpr std::uintptr_t ColourOffset = 24;

// The context, shared by a device and its vertex buffers so that a buffer can always
// delete its storage in the context that made it; the context goes with the last of them.
// The canvas outlives every device on it.
struct WebGLState {
    WebGLState(const WebCanvas& on, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle)
        : canvas(on), context(handle) {}
    ~WebGLState() { emscripten_webgl_destroy_context(context); }
    WebGLState(const WebGLState&) = delete;
    WebGLState& operator=(const WebGLState&) = delete;

    // Taken away by the browser: nothing draws any more.
    bool Lost() const { return canvas.ContextLost(); }

    const WebCanvas& canvas;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context;
    const IDirect3DVertexBuffer8* stream = nullptr; // bound by SetStreamSource
};

// Every error WebGL has noted since the last look. Each look waits for the GPU process (see
// WebGLDirect3D.h): the device looks when it makes its resources, at start-up, and after a
// frame only in a debug build.
D3DResult WebGLErrors(const WebGLState& state) {
    if (state.Lost()) {
        return D3DResult::DriverInternalError;
    }
    D3DResult result = D3DResult::Ok;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        result = error == GL_OUT_OF_MEMORY ? D3DResult::OutOfVideoMemory
                                           : D3DResult::DriverInternalError;
    }
    return result;
}

GLuint CompileShader(GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The program of the shaders above, with one transform per call or many; 0 when WebGL will
// not build it.
GLuint BuildProgram(bool manyDraws) {
    const GLuint vertex = CompileShader(
        GL_VERTEX_SHADER, {manyDraws ? ManyDrawsTransform : OneDrawTransform, VertexShaderSource});
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, {FragmentShaderSource});
    GLuint program = 0;
    if (vertex != 0 && fragment != 0) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            glDeleteProgram(program);
            program = 0;
        }
    }
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

// The draws of a scene, kept until the state they are drawn in changes and then made in one
// call: each call from the page's script into WebGL costs the page's thread more than the
// drawing costs the GPU, and a frame of the puzzle makes some 140 draws. Each draw reads its
// transform from its entry of the uniform block.
class DrawBatch {
public:
    // Makes the block's buffer, bound to the program's block; false where WebGL cannot.
    bool Create(GLuint program) {
        const GLuint block = glGetUniformBlockIndex(program, "Draws");
        if (block == GL_INVALID_INDEX) {
            return false;
        }
        glUniformBlockBinding(program, block, 0);
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
        glBufferData(GL_UNIFORM_BUFFER, MaxDrawsInACall * GLsizeiptr(sizeof(D3DMatrix)), nullptr,
                     GL_DYNAMIC_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_);
        return true;
    }
    ~DrawBatch() { glDeleteBuffers(1, &buffer_); }

    // A strip of `count` vertices from `first`, under `transform`.
    void Add(GLint first, GLsizei count, const D3DMatrix& transform) {
        if (firsts_.size() == std::size_t(MaxDrawsInACall)) {
            Draw();
        }
        firsts_.push_back(first);
        counts_.push_back(count);
        transforms_.push_back(transform);
    }
    // Makes the draws kept so far, in the order they came, in the state WebGL is in now.
    void Draw() {
        if (firsts_.empty()) {
            return;
        }
        glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(transforms_.size() * sizeof(D3DMatrix)),
                        transforms_.data());
        glMultiDrawArraysWEBGL(GL_TRIANGLE_STRIP, firsts_.data(), counts_.data(),
                               GLsizei(firsts_.size()));
        firsts_.clear();
        counts_.clear();
        transforms_.clear();
    }

private:
    GLuint buffer_ = 0;
    std::vector<GLint> firsts_;
    std::vector<GLsizei> counts_;
    std::vector<D3DMatrix> transforms_;
};

class WebGLVertexBuffer final : public IDirect3DVertexBuffer8 {
public:
    WebGLVertexBuffer(std::shared_ptr<WebGLState> state, GLuint name, std::uint32_t length)
        : state_(std::move(state)), name_(name), length_(length) {}

    ~WebGLVertexBuffer() override {
        if (state_->stream == this) {
            state_->stream = nullptr;
        }
        glDeleteBuffers(1, &name_);
    }

    D3DResult Fill(std::uint32_t offset, std::uint32_t size, std::uint32_t,
                   const void* source) override {
        if (source == nullptr || offset > length_ || size > length_ - offset) {
            return D3DResult::InvalidCall;
        }
        glBindBuffer(GL_ARRAY_BUFFER, name_);
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(offset), GLsizeiptr(size), source);
        return WebGLErrors(*state_);
    }

    bool BelongsTo(const WebGLState& state) const { return state_.get() == &state; }
    GLuint Name() const { return name_; }
    std::uint32_t Length() const { return length_; }

private:
    std::shared_ptr<WebGLState> state_;
    GLuint name_;
    std::uint32_t length_;
};

class WebGLDevice final : public IDirect3DDevice8 {
public:
    static D3DResult Create(const WebCanvas& canvas, bool depth,
                            std::unique_ptr<IDirect3DDevice8>& device);
    ~WebGLDevice() override;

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

private:
    WebGLDevice(std::shared_ptr<WebGLState> state, bool depth)
        : state_(std::move(state)), hasDepth_(depth) {}
    D3DResult Initialise();

    // What a draw's state changes: the draws kept so far are made first.
    void DrawKept() {
        if (batch_) {
            batch_->Draw();
        }
    }

    std::shared_ptr<WebGLState> state_;
    bool hasDepth_;
    GLuint program_ = 0;
    GLint worldViewProjection_ = -1; // with one draw per call
    GLint lighting_ = -1;
    GLuint vertexArray_ = 0;
    std::optional<DrawBatch> batch_;         // with many draws per call
    D3DMatrix transform_ = MatrixIdentity(); // the world-view-projection of the next draw

    DrawState draw_;
};

D3DResult WebGLDevice::Create(const WebCanvas& canvas, bool depth,
                              std::unique_ptr<IDirect3DDevice8>& device) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE; // X8R8G8B8: the picture is opaque
    attributes.depth = depth ? EM_TRUE : EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE; // as the desktop draws: edges are not smoothed
    // The game draws a frame only when the picture changes; the canvas keeps it until then.
    attributes.preserveDrawingBuffer = EM_TRUE;
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvas.Selector().c_str(), &attributes);
    if (context <= 0) {
        return D3DResult::NotAvailable;
    }
    auto state = std::make_shared<WebGLState>(canvas, context);
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        return D3DResult::NotAvailable;
    }
    std::unique_ptr<WebGLDevice> made(new WebGLDevice(std::move(state), depth));
    const D3DResult result = made->Initialise();
    if (result == D3DResult::Ok) {
        device = std::move(made);
    }
    return result;
}

D3DResult WebGLDevice::Initialise() {
    if (emscripten_webgl_enable_extension(state_->context, "WEBGL_multi_draw")) {
        program_ = BuildProgram(true);
        if (program_ != 0 && !batch_.emplace().Create(program_)) {
            batch_.reset();
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    if (program_ == 0) {
        program_ = BuildProgram(false);
    }
    if (program_ == 0) {
        return D3DResult::DriverInternalError;
    }
    worldViewProjection_ = glGetUniformLocation(program_, "worldViewProjection");
    lighting_ = glGetUniformLocation(program_, "lighting");
    glGenVertexArrays(1, &vertexArray_);
    // A new device starts as Direct3D's does: depth test on when there is a depth buffer,
    // counter-clockwise triangles culled, solid fill, lighting on.
    glUseProgram(program_);
    glUniform1i(lighting_, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    if (hasDepth_) {
        glEnable(GL_DEPTH_TEST);
    }
    glEnable(GL_CULL_FACE);
    // WebGL judges a triangle's turn on screen as Direct3D does: the "front" it keeps is the
    // clockwise one.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    return WebGLErrors(*state_);
}

WebGLDevice::~WebGLDevice() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

D3DResult WebGLDevice::SetRenderState(RenderState state, std::uint32_t value) {
    DrawKept();
    switch (state) {
    case RenderState::CullMode:
        if (value == CullNone) {
            glDisable(GL_CULL_FACE);
        } else if (value == CullClockwise || value == CullCounterClockwise) {
            glEnable(GL_CULL_FACE);
            glFrontFace(value == CullCounterClockwise ? GL_CW : GL_CCW);
        } else {
            return D3DResult::InvalidCall;
        }
        return D3DResult::Ok;
    case RenderState::ZEnable:
        if (value > 1 || (value == 1 && !hasDepth_)) {
            return D3DResult::InvalidCall;
        }
        value == 1 ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        return D3DResult::Ok;
    case RenderState::FillMode:
        if (value < FillPoint || value > FillSolid) {
            return D3DResult::InvalidCall;
        }
        // WebGL fills its triangles and knows no other way to draw them.
        return value == FillSolid ? D3DResult::Ok : D3DResult::NotAvailable;
    case RenderState::Lighting:
        if (value > 1) {
            return D3DResult::InvalidCall;
        }
        glUseProgram(program_);
        glUniform1i(lighting_, value == 1 ? GL_TRUE : GL_FALSE);
        return D3DResult::Ok;
    }
    return D3DResult::InvalidCall;
}

D3DResult WebGLDevice::CreateVertexBuffer(std::uint32_t length, std::uint32_t, std::uint32_t,
                                          MemoryPool pool,
                                          std::unique_ptr<IDirect3DVertexBuffer8>& buffer) {
    if (length == 0 || pool != MemoryPool::Default) {
        return D3DResult::InvalidCall;
    }
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_ARRAY_BUFFER, name);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(length), nullptr, GL_STATIC_DRAW);
    const D3DResult result = WebGLErrors(*state_);
    if (result != D3DResult::Ok) {
        glDeleteBuffers(1, &name);
        return result;
    }
    buffer = std::make_unique<WebGLVertexBuffer>(state_, name, length);
    return D3DResult::Ok;
}

D3DResult WebGLDevice::Clear(std::uint32_t rectCount, std::uint32_t flags, std::uint32_t colour,
                             float z, std::uint32_t) {
    if (rectCount != 0 || (flags & ~(ClearTarget | ClearZBuffer)) != 0 ||
        ((flags & ClearZBuffer) != 0 && !hasDepth_)) {
        return D3DResult::InvalidCall;
    }
    DrawKept();
    if (state_->Lost()) {
        return D3DResult::DriverInternalError;
    }
    // The whole canvas, at the size it has now (it follows the display's pixel ratio).
    int width = 0;
    int height = 0;
    emscripten_webgl_get_drawing_buffer_size(state_->context, &width, &height);
    glViewport(0, 0, width, height);
    const auto channel = [colour](int shift) { return float((colour >> shift) & 0xFF) / 255.0f; };
    glClearColor(channel(16), channel(8), channel(0), 1.0f);
    glClearDepthf(z);
    glDepthMask(GL_TRUE);
    GLbitfield bits = 0;
    bits |= (flags & ClearTarget) != 0 ? GL_COLOR_BUFFER_BIT : 0;
    bits |= (flags & ClearZBuffer) != 0 ? GL_DEPTH_BUFFER_BIT : 0;
    glClear(bits);
    return D3DResult::Ok;
}

D3DResult WebGLDevice::BeginScene() {
    if (draw_.InScene()) {
        return D3DResult::InvalidCall;
    }
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
    draw_.EnterScene();
    return D3DResult::Ok;
}

D3DResult WebGLDevice::EndScene() {
    if (!draw_.InScene()) {
        return D3DResult::InvalidCall;
    }
    DrawKept();
    draw_.LeaveScene();
    return D3DResult::Ok;
}

// The browser shows the canvas once the page's code returns; what is left is to hear
// whether anything went wrong.
D3DResult WebGLDevice::Present() {
#ifdef NDEBUG
    return state_->Lost() ? D3DResult::DriverInternalError : D3DResult::Ok;
#else
    return WebGLErrors(*state_);
#endif
}

D3DResult WebGLDevice::SetStreamSource(std::uint32_t stream, IDirect3DVertexBuffer8* buffer,
                                       std::uint32_t stride) {
    auto* webBuffer = dynamic_cast<WebGLVertexBuffer*>(buffer);
    if (stream != 0 ||
        (buffer != nullptr && (webBuffer == nullptr || !webBuffer->BelongsTo(*state_))) ||
        (buffer != nullptr && stride != PuzzleVertexSize)) {
        return D3DResult::InvalidCall;
    }
    draw_.SetStreamVertices(webBuffer ? webBuffer->Length() / stride : 0);
    if (webBuffer == state_->stream) {
        return D3DResult::Ok; // the vertex array reads it already
    }
    DrawKept();
    state_->stream = webBuffer;
    if (webBuffer == nullptr) {
        return D3DResult::Ok;
    }
    // Position at bytes 0-11, the colour at 24-27.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, webBuffer->Name());
    glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, GLsizei(stride), nullptr);
    glVertexAttribPointer(ColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(stride),
                          reinterpret_cast<const void*>(ColourOffset));
    glEnableVertexAttribArray(PositionAttribute);
    glEnableVertexAttribArray(ColourAttribute);
    return D3DResult::Ok;
}

D3DResult WebGLDevice::SetVertexShader(std::uint32_t format) {
    return draw_.SetVertexShader(format);
}

D3DResult WebGLDevice::SetTransform(TransformState state, const D3DMatrix& matrix) {
    return draw_.SetTransform(state, matrix);
}

D3DResult WebGLDevice::MultiplyTransform(TransformState state, const D3DMatrix& matrix) {
    return draw_.MultiplyTransform(state, matrix);
}

D3DResult WebGLDevice::DrawPrimitive(PrimitiveType type, std::uint32_t start, std::uint32_t count) {
    if (state_->stream == nullptr || !draw_.CanDraw(type, start, count)) {
        return D3DResult::InvalidCall;
    }
    if (const std::optional<D3DMatrix> all = draw_.TakeChangedWorldViewProjection()) {
        transform_ = *all;
        if (!batch_) {
            glUniformMatrix4fv(worldViewProjection_, 1, GL_FALSE, &transform_.m[0][0]);
        }
    }
    if (batch_) {
        batch_->Add(GLint(start), GLsizei(count + 2), transform_);
    } else {
        glDrawArrays(GL_TRIANGLE_STRIP, GLint(start), GLsizei(count + 2));
    }
    return D3DResult::Ok;
}

class WebGLDirect3D8 final : public IDirect3D8 {
public:
    // A page knows nothing of the display's mode; the canvas is drawn in full colour.
    D3DResult GetAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) override {
        if (adapter != 0) {
            return D3DResult::InvalidCall;
        }
        mode = DisplayMode{};
        mode.format = FormatX8R8G8B8;
        return D3DResult::Ok;
    }

    D3DResult CreateDevice(std::uint32_t adapter, DeviceType type, DeviceWindow* focusWindow,
                           std::uint32_t, PresentParameters& parameters,
                           std::unique_ptr<IDirect3DDevice8>& device) override {
        auto* canvas = dynamic_cast<WebCanvas*>(parameters.deviceWindow ? parameters.deviceWindow
                                                                        : focusWindow);
        if (adapter != 0 || canvas == nullptr || parameters.backBufferCount > 1) {
            return D3DResult::InvalidCall;
        }
        if (type != DeviceType::Hardware || !parameters.windowed) {
            return D3DResult::NotAvailable; // a canvas's device is all this backend makes
        }
        bool depth = false;
        if (parameters.enableAutoDepthStencil) {
            if (parameters.autoDepthStencilFormat != FormatD16) {
                return D3DResult::InvalidCall;
            }
            depth = true;
        }
        canvas->FitToDisplay();
        return WebGLDevice::Create(*canvas, depth, device);
    }
};

} // namespace

bool WebCanvas::FitToDisplay() {
    double cssWidth = 0;
    double cssHeight = 0;
    if (emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS) {
        return false;
    }
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(std::lround(cssWidth * ratio));
    const int height = static_cast<int>(std::lround(cssHeight * ratio));
    int shownWidth = 0;
    int shownHeight = 0;
    emscripten_get_canvas_element_size(selector_.c_str(), &shownWidth, &shownHeight);
    if (width == shownWidth && height == shownHeight) {
        return false;
    }
    emscripten_set_canvas_element_size(selector_.c_str(), width, height);
    return true;
}

std::pair<int, int> WebCanvas::PixelSize() const {
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(selector_.c_str(), &width, &height);
    return {width, height};
}

void WebCanvas::WatchContext(std::function<void()> lost) {
    lost_ = std::move(lost);
    emscripten_set_webglcontextlost_callback(
        selector_.c_str(), this, EM_FALSE, [](int, const void*, void* canvas) {
            auto& self = *static_cast<WebCanvas*>(canvas);
            self.contextLost_ = true;
            if (self.lost_) {
                self.lost_();
            }
            return EM_FALSE; // not cancelled: the context is not wanted back
        });
}

std::unique_ptr<IDirect3D8> WebGLDirectX8::Direct3DCreate() {
    return std::make_unique<WebGLDirect3D8>();
}

} // namespace kelmory
