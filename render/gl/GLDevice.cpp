// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "GLDevice.h"

#include "geometry/PuzzleVertex.h"
#include "render/DrawState.h"
#include "render/gl/DrawBatch.h"
#include "render/gl/GLProgram.h"

#include <optional>

namespace kelmory {

namespace {

// Carries out a Direct3D 8 style device with OpenGL calls. CreateGLDevice checks the request, has
// a context made and sets up the device, which shares that context and the bound stream with its
// vertex buffers. Transforms and the vertex format go to DrawState, from which DrawPrimitive takes
// the combined matrix. Where GL can make many draws in a call, strips wait in a DrawBatch until a
// change of state, a clear or the end of the scene.
constexpr GLuint PositionAttribute = 0;
constexpr GLuint ColourAttribute = 1;
constexpr std::uintptr_t ColourOffset = 24;

// The context and what hangs on it, shared by a device and its vertex buffers, so that a
// buffer can always delete its storage in the context that made it; the context goes with
// the last of them.
struct GLShared {
    explicit GLShared(std::unique_ptr<GLContext> glContext)
        : context(std::move(glContext)), gl(context->Functions()) {}

    // Every error GL has noted since the last look. Where a look is dear (see GLContext),
    // the device looks when it makes its resources, and after a frame only where it is cheap.
    D3DResult Errors() const {
        // A lost context counts as a failure even when GL has no error noted.
        if (context->Lost()) {
            return D3DResult::DriverInternalError;
        }
        D3DResult result = D3DResult::Ok;
        // glGetError gives one noted error at a time, so the loop runs until none is left; a
        // leftover would be blamed on a later call. The last one read decides the result.
        for (GLenum error = gl.glGetError(); error != GL_NO_ERROR; error = gl.glGetError()) {
            result = error == GL_OUT_OF_MEMORY ? D3DResult::OutOfVideoMemory
                                               : D3DResult::DriverInternalError;
        }
        return result;
    }

    // The errors of a frame's calls, where looking costs little; otherwise only whether
    // the context is still there.
    D3DResult FrameErrors() const {
        if (context->ChecksEachFrame()) {
            return Errors();
        }
        return context->Lost() ? D3DResult::DriverInternalError : D3DResult::Ok;
    }

    // Declared before gl, because members are initialised in this order and gl is taken from the
    // context.
    std::unique_ptr<GLContext> context;
    const GLFunctions& gl;
    // Not owned. SetStreamSource compares against it to skip a repeated binding, and DrawPrimitive
    // refuses to draw while it is null.
    const IDirect3DVertexBuffer8* stream = nullptr; // bound by SetStreamSource
};

class GLVertexBuffer final : public IDirect3DVertexBuffer8 {
public:
    GLVertexBuffer(std::shared_ptr<GLShared> shared, GLuint name, std::uint32_t length)
        : shared_(std::move(shared)), name_(name), length_(length) {}

    ~GLVertexBuffer() override {
        // Otherwise stream would dangle, and a new buffer at the same address would pass for the
        // one already bound, so its attribute pointers would not be set.
        if (shared_->stream == this) {
            shared_->stream = nullptr;
        }
        // Buffer names belong to a context: with another one current, the same number could delete
        // a buffer of that context.
        if (shared_->context->MakeCurrent()) {
            shared_->gl.glDeleteBuffers(1, &name_);
        }
    }

    D3DResult Fill(std::uint32_t offset, std::uint32_t size, std::uint32_t,
                   const void* source) override {
        // Comparing size with the room left after offset avoids an overflow in offset + size. With
        // length 100, offset 40 and size 70, 70 is more than 60 and the call is refused.
        if (source == nullptr || offset > length_ || size > length_ - offset) {
            return D3DResult::InvalidCall;
        }
        if (!shared_->context->MakeCurrent()) {
            return D3DResult::DriverInternalError;
        }
        shared_->gl.glBindBuffer(GL_ARRAY_BUFFER, name_);
        shared_->gl.glBufferSubData(GL_ARRAY_BUFFER, GLintptr(offset), GLsizeiptr(size), source);
        return shared_->Errors();
    }

    // Compares identity, since a buffer from another device has the same class but a name that
    // means nothing in this context.
    bool BelongsTo(const GLShared& shared) const { return shared_.get() == &shared; }
    GLuint Name() const { return name_; }
    std::uint32_t Length() const { return length_; }

private:
    std::shared_ptr<GLShared> shared_;
    GLuint name_;
    std::uint32_t length_;
};

class GLDevice final : public IDirect3DDevice8 {
public:
    // gl_ is read through the member shared_, which is initialised first; the parameter has been
    // moved from by then.
    GLDevice(std::shared_ptr<GLShared> shared, bool depth)
        : shared_(std::move(shared)), gl_(shared_->gl), hasDepth_(depth) {}
    ~GLDevice() override;
    // Builds the shaders and sets the state a new Direct3D device starts in.
    D3DResult Initialise();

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

    // The context this device draws with.
    GLContext& Context() const { return *shared_->context; }

private:
    // Makes the context current, draws into the whole picture; false when it cannot draw.
    bool PrepareTarget();
    // What a draw's state changes: the draws kept so far are made first.
    void DrawKept() {
        if (batch_) {
            batch_->Draw();
        }
    }

    std::shared_ptr<GLShared> shared_;
    const GLFunctions& gl_;
    bool hasDepth_;
    GLProgram program_;
    // Stays empty where GL has no many-draws call or its program could not be set up; each strip
    // then goes to GL at once.
    std::optional<DrawBatch> batch_;         // with many draws per call
    // Kept between draws, because a draw whose matrix has not changed still needs one for its
    // batch entry.
    D3DMatrix transform_ = MatrixIdentity(); // the world-view-projection of the next draw
    GLuint vertexArray_ = 0;

    DrawState draw_;
};

// Tries the program for many draws per call first and falls back to the plain one; only when
// neither can be built does the device fail for want of shaders.
D3DResult GLDevice::Initialise() {
    const GLContext& context = *shared_->context;
    std::string log;
    if (gl_.glMultiDrawArrays != nullptr) {
        program_ =
            GLProgram::Build(gl_, context.ShaderVersionLine(), context.DrawIdExtensionLine(), log);
        // This program is no use without the batch's uniform block, so both are given up together.
        // The fallback below depends on Delete leaving program_ invalid.
        if (program_.Valid() && !batch_.emplace(gl_).Create(program_.Name())) {
            batch_.reset();
            program_.Delete(gl_);
        }
    }
    if (!program_.Valid()) {
        program_ = GLProgram::Build(gl_, context.ShaderVersionLine(), nullptr, log);
    }
    if (!program_.Valid()) {
        shared_->context->ReportFailure("the shaders cannot be built: " + log);
        return D3DResult::DriverInternalError;
    }
    gl_.glGenVertexArrays(1, &vertexArray_);
    // A new device starts as Direct3D's does: depth test on when there is a depth buffer,
    // counter-clockwise triangles culled, solid fill, lighting on.
    gl_.glUseProgram(program_.Name());
    gl_.glUniform1i(program_.Lighting(), GL_TRUE);
    // Lets a triangle at equal depth replace an earlier one; GL's own default, GL_LESS, would
    // reject it.
    gl_.glDepthFunc(GL_LEQUAL);
    // GL starts with the depth test off, so nothing is needed without a depth buffer.
    if (hasDepth_) {
        gl_.glEnable(GL_DEPTH_TEST);
    }
    gl_.glEnable(GL_CULL_FACE);
    // GL judges a triangle's turn on screen as Direct3D does: the "front" it keeps is the
    // clockwise one.
    gl_.glFrontFace(GL_CW);
    gl_.glCullFace(GL_BACK);
    // One look covers the setup calls above, which return no result of their own.
    const D3DResult result = shared_->Errors();
    if (result != D3DResult::Ok) {
        shared_->context->ReportFailure(std::string("setting up the device failed with ") +
                                        ResultName(result));
    }
    return result;
}

// The body runs before the members are destroyed, so shared_ still holds the context here. Vertex
// buffers that outlive the device keep it alive afterwards.
GLDevice::~GLDevice() {
    if (shared_->context->MakeCurrent()) {
        if (batch_) {
            batch_->Delete();
        }
        program_.Delete(gl_);
        gl_.glDeleteVertexArrays(1, &vertexArray_);
    }
}

D3DResult GLDevice::SetRenderState(RenderState state, std::uint32_t value) {
    if (!shared_->context->MakeCurrent()) {
        return D3DResult::DriverInternalError;
    }
    // Comes before the value is checked, so a refused call may still draw the kept strips, but it
    // changes no state.
    DrawKept();
    switch (state) {
    case RenderState::CullMode:
        if (value == CullNone) {
            gl_.glDisable(GL_CULL_FACE);
        } else if (value == CullClockwise || value == CullCounterClockwise) {
            gl_.glEnable(GL_CULL_FACE);
            // GL_BACK stays the culled side and only the winding of the front changes: to cull
            // counter-clockwise triangles, clockwise ones become the front.
            gl_.glFrontFace(value == CullCounterClockwise ? GL_CW : GL_CCW);
        } else {
            return D3DResult::InvalidCall;
        }
        return D3DResult::Ok;
    case RenderState::ZEnable:
        // Turning the test on needs a depth buffer; turning it off is accepted with or without
        // one.
        if (value > 1 || (value == 1 && !hasDepth_)) {
            return D3DResult::InvalidCall;
        }
        // While the test is off, GL writes no depth either.
        value == 1 ? gl_.glEnable(GL_DEPTH_TEST) : gl_.glDisable(GL_DEPTH_TEST);
        return D3DResult::Ok;
    case RenderState::FillMode:
        // A value outside the known range is a bad call; a known mode other than solid is merely
        // not available.
        if (value < FillPoint || value > FillSolid) {
            return D3DResult::InvalidCall;
        }
        // OpenGL ES fills its triangles and knows no other way to draw them.
        return value == FillSolid ? D3DResult::Ok : D3DResult::NotAvailable;
    case RenderState::Lighting:
        if (value > 1) {
            return D3DResult::InvalidCall;
        }
        // glUniform1i writes to the program in use, so this one has to be chosen first.
        gl_.glUseProgram(program_.Name());
        gl_.glUniform1i(program_.Lighting(), value == 1 ? GL_TRUE : GL_FALSE);
        return D3DResult::Ok;
    }
    return D3DResult::InvalidCall;
}

// Usage and format are ignored: the storage is plain bytes, and SetStreamSource sets the layout.
// On failure `buffer` is left as it was.
D3DResult GLDevice::CreateVertexBuffer(std::uint32_t length, std::uint32_t, std::uint32_t,
                                       MemoryPool pool,
                                       std::unique_ptr<IDirect3DVertexBuffer8>& buffer) {
    if (length == 0 || pool != MemoryPool::Default) {
        return D3DResult::InvalidCall;
    }
    if (!shared_->context->MakeCurrent()) {
        shared_->context->ReportFailure("the GL context cannot draw");
        return D3DResult::DriverInternalError;
    }
    GLuint name = 0;
    gl_.glGenBuffers(1, &name);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, name);
    // A null source only reserves the storage; its contents are undefined until Fill writes them.
    gl_.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(length), nullptr, GL_STATIC_DRAW);
    // glBufferData reports a lack of memory only through glGetError. On failure the name is
    // deleted here, as no GLVertexBuffer owns it yet.
    const D3DResult result = shared_->Errors();
    if (result != D3DResult::Ok) {
        gl_.glDeleteBuffers(1, &name);
        shared_->context->ReportFailure("no vertex buffer of " + std::to_string(length) +
                                        " bytes can be made: " + ResultName(result));
        return result;
    }
    buffer = std::make_unique<GLVertexBuffer>(shared_, name, length);
    return D3DResult::Ok;
}

bool GLDevice::PrepareTarget() {
    // Asked for each time, so that the viewport follows a picture whose size has changed.
    const std::optional<PixelSize> size = shared_->context->BindTarget();
    if (!size) {
        return false;
    }
    gl_.glViewport(0, 0, size->width, size->height);
    return true;
}

D3DResult GLDevice::Clear(std::uint32_t rectCount, std::uint32_t flags, std::uint32_t colour,
                          float z, std::uint32_t) {
    // Only the whole picture can be cleared. Rectangles, flags other than these two, and a depth
    // clear without a depth buffer are refused before GL is touched.
    if (rectCount != 0 || (flags & ~(ClearTarget | ClearZBuffer)) != 0 ||
        ((flags & ClearZBuffer) != 0 && !hasDepth_)) {
        return D3DResult::InvalidCall;
    }
    if (!PrepareTarget()) {
        return D3DResult::DriverInternalError;
    }
    // The kept strips were asked for before this clear; made after it, they would show on the
    // cleared picture.
    DrawKept();
    // The back buffer is X8R8G8B8: it has no alpha, so the picture is opaque whatever the
    // colour's alpha byte says.
    const auto channel = [colour](int shift) { return float((colour >> shift) & 0xFF) / 255.0f; };
    // The colour is packed as ARGB: 0xFF336699 gives red 51 / 255 = 0.2, green 102 / 255 = 0.4 and
    // blue 153 / 255 = 0.6.
    gl_.glClearColor(channel(16), channel(8), channel(0), 1.0f);
    gl_.glClearDepthf(z);
    // glClear leaves the depth buffer alone while depth writing is masked off.
    gl_.glDepthMask(GL_TRUE);
    GLbitfield bits = 0;
    bits |= (flags & ClearTarget) != 0 ? GL_COLOR_BUFFER_BIT : 0;
    bits |= (flags & ClearZBuffer) != 0 ? GL_DEPTH_BUFFER_BIT : 0;
    gl_.glClear(bits);
    return shared_->FrameErrors();
}

D3DResult GLDevice::BeginScene() {
    if (draw_.InScene()) {
        return D3DResult::InvalidCall;
    }
    if (!PrepareTarget()) {
        return D3DResult::DriverInternalError;
    }
    // DrawPrimitive chooses neither a program nor a vertex array, so both must be current before
    // the scene's draws.
    gl_.glUseProgram(program_.Name());
    gl_.glBindVertexArray(vertexArray_);
    // Entered last, so a call that fails leaves the device outside a scene and BeginScene can be
    // tried again.
    draw_.EnterScene();
    return D3DResult::Ok;
}

D3DResult GLDevice::EndScene() {
    if (!draw_.InScene()) {
        return D3DResult::InvalidCall;
    }
    // On failure the scene stays open and the kept strips stay in the batch.
    if (!shared_->context->MakeCurrent()) {
        return D3DResult::DriverInternalError;
    }
    // Without this the strips still waiting would miss the frame that Present shows.
    DrawKept();
    draw_.LeaveScene();
    return shared_->FrameErrors();
}

D3DResult GLDevice::Present() {
    if (!shared_->context->Present()) {
        return D3DResult::DriverInternalError;
    }
    return shared_->FrameErrors();
}

D3DResult GLDevice::SetStreamSource(std::uint32_t stream, IDirect3DVertexBuffer8* buffer,
                                    std::uint32_t stride) {
    // The cast gives null for a null buffer and for one of another class. The test below accepts
    // the first, which unbinds the stream, and refuses the second.
    auto* glBuffer = dynamic_cast<GLVertexBuffer*>(buffer);
    if (stream != 0 ||
        (buffer != nullptr && (glBuffer == nullptr || !glBuffer->BelongsTo(*shared_))) ||
        (buffer != nullptr && stride != PuzzleVertexSize)) {
        return D3DResult::InvalidCall;
    }
    if (!shared_->context->MakeCurrent()) {
        return D3DResult::DriverInternalError;
    }
    // Division drops a partial vertex at the end, and no buffer counts as 0 vertices.
    draw_.SetStreamVertices(glBuffer ? glBuffer->Length() / stride : 0);
    if (glBuffer == shared_->stream) {
        return D3DResult::Ok; // the vertex array reads it already
    }
    // The waiting strips index the old buffer, so they are made before the pointers move to the
    // new one.
    DrawKept();
    shared_->stream = glBuffer;
    // The old attribute pointers stay in the vertex array; DrawPrimitive does not use them while
    // stream is null.
    if (glBuffer == nullptr) {
        return D3DResult::Ok;
    }
    // Position at bytes 0-11, the colour at 24-27 (an ARGB number: in memory B, G, R, A,
    // which the vertex shader puts in order).
    gl_.glBindVertexArray(vertexArray_);
    // glVertexAttribPointer records the buffer bound at that moment, so the binding has to come
    // first.
    gl_.glBindBuffer(GL_ARRAY_BUFFER, glBuffer->Name());
    gl_.glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, GLsizei(stride), nullptr);
    // GL_TRUE scales each byte to the range 0 to 1, so 255 reaches the shader as 1.0.
    gl_.glVertexAttribPointer(ColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(stride),
                              reinterpret_cast<const void*>(ColourOffset));
    gl_.glEnableVertexAttribArray(PositionAttribute);
    gl_.glEnableVertexAttribArray(ColourAttribute);
    return D3DResult::Ok;
}

D3DResult GLDevice::SetVertexShader(std::uint32_t format) {
    return draw_.SetVertexShader(format);
}

// The kept strips need not be drawn first: each has its own copy of its transform, and a new
// matrix takes effect at the next DrawPrimitive.
D3DResult GLDevice::SetTransform(TransformState state, const D3DMatrix& matrix) {
    return draw_.SetTransform(state, matrix);
}

D3DResult GLDevice::MultiplyTransform(TransformState state, const D3DMatrix& matrix) {
    return draw_.MultiplyTransform(state, matrix);
}

D3DResult GLDevice::DrawPrimitive(PrimitiveType type, std::uint32_t start, std::uint32_t count) {
    // The type is not looked at again and every draw below is a triangle strip, so CanDraw has to
    // refuse other types.
    if (shared_->stream == nullptr || !draw_.CanDraw(type, start, count)) {
        return D3DResult::InvalidCall;
    }
    if (!shared_->context->MakeCurrent()) {
        return D3DResult::DriverInternalError;
    }
    if (const std::optional<D3DMatrix> all = draw_.TakeChangedWorldViewProjection()) {
        transform_ = *all;
        // Without a batch the matrix goes into the program's own uniform, where it stays for later
        // draws. GL_FALSE means no transposing: GL takes each row of m as a column.
        if (!batch_) {
            gl_.glUniformMatrix4fv(program_.WorldViewProjection(), 1, GL_FALSE,
                                   &transform_.m[0][0]);
        }
    }
    // A strip of n triangles has n + 2 vertices: a count of 2 reads 4 vertices from start.
    if (batch_) {
        batch_->Add(GLint(start), GLsizei(count + 2), transform_);
    } else {
        gl_.glDrawArrays(GL_TRIANGLE_STRIP, GLint(start), GLsizei(count + 2));
    }
    return D3DResult::Ok;
}

} // namespace

D3DResult CreateGLDevice(std::uint32_t adapter, DeviceType type, const DeviceWindow* window,
                         const PresentParameters& parameters, const MakeGLContext& makeContext,
                         std::unique_ptr<IDirect3DDevice8>& device) {
    // A back buffer count of 0 or 1 is accepted.
    if (adapter != 0 || window == nullptr || parameters.backBufferCount > 1) {
        return D3DResult::InvalidCall;
    }
    if (type != DeviceType::Hardware || !parameters.windowed) {
        return D3DResult::NotAvailable; // a window's device is all a GL front end makes
    }
    bool depth = false;
    if (parameters.enableAutoDepthStencil) {
        // D16 is the one depth format taken; makeContext is told only whether depth is wanted.
        if (parameters.autoDepthStencilFormat != FormatD16) {
            return D3DResult::InvalidCall;
        }
        depth = true;
    }
    std::unique_ptr<GLContext> context;
    if (const D3DResult made = makeContext(depth, context); made != D3DResult::Ok) {
        return made;
    }
    if (!context->MakeCurrent()) {
        context->ReportFailure("the GL context cannot draw");
        return D3DResult::NotAvailable;
    }
    auto made = std::make_unique<GLDevice>(std::make_shared<GLShared>(std::move(context)), depth);
    // The device already owns the context, so when this fails, the destructor of `made` cleans up
    // and the context goes with it; the caller's `device` is not touched.
    const D3DResult result = made->Initialise();
    if (result == D3DResult::Ok) {
        device = std::move(made);
    }
    return result;
}

// Gives null for a null device or one of another class. The pointer is borrowed: it lasts as long
// as the device or one of its vertex buffers.
GLContext* ContextOf(IDirect3DDevice8* device) {
    auto* glDevice = dynamic_cast<GLDevice*>(device);
    return glDevice ? &glDevice->Context() : nullptr;
}

} // namespace kelmory
