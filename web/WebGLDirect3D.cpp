// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WebGLDirect3D.h"

#include "render/gl/GLDevice.h"

#include <GLES3/gl3.h>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

// WEBGL_multi_draw's call, as Emscripten's WebGL library provides it.
extern "C" void glMultiDrawArraysWEBGL(GLenum mode, const GLint* firsts, const GLsizei* counts,
                                       GLsizei drawCount);

namespace kelmory {

namespace {

// The canvas's WebGL 2 context for the shared 3D device; it goes with the device and the
// last of its buffers. The canvas outlives every device on it.
class WebGLContext final : public GLContext {
public:
    // Owns `handle`; draws many draws a call where `manyDraws` says WEBGL_multi_draw is on.
    WebGLContext(const WebCanvas& canvas, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle, bool manyDraws)
        : canvas_(canvas), handle_(handle) {
#define KELMORY_GL_LINKED(name) functions_.name = &::name;
        KELMORY_GL_FUNCTIONS(KELMORY_GL_LINKED)
#undef KELMORY_GL_LINKED
        if (manyDraws) {
            functions_.glMultiDrawArrays = &glMultiDrawArraysWEBGL;
        }
    }
    ~WebGLContext() override {
        emscripten_webgl_destroy_context(handle_);
    }
    WebGLContext(const WebGLContext&) = delete;
    WebGLContext& operator=(const WebGLContext&) = delete;

    // The page has one context, current since it was made: only a lost one cannot draw.
    bool MakeCurrent() override {
        return !Lost();
    }
    // The whole canvas, at the size it has now (it follows the display's pixel ratio).
    std::optional<PixelSize> BindTarget() override {
        if (Lost()) {
            return std::nullopt;
        }
        PixelSize size;
        emscripten_webgl_get_drawing_buffer_size(handle_, &size.width, &size.height);
        return size;
    }
    // The browser shows the canvas once the page's code returns.
    bool Present() override {
        return !Lost();
    }
    bool Lost() const override {
        return canvas_.ContextLost();
    }
    const GLFunctions& Functions() const override {
        return functions_;
    }
    const char* ShaderVersionLine() const override {
        return "#version 300 es";
    }
    const char* DrawIdExtensionLine() const override {
        return "#extension GL_ANGLE_multi_draw : require";
    }
    // The page shows the game's own message about the device and says no more.
    void ReportFailure(const std::string&) override {}
    // Each question for WebGL's errors waits for the GPU process (see WebGLDirect3D.h).
    bool ChecksEachFrame() const override {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }

private:
    const WebCanvas& canvas_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle_;
    GLFunctions functions_;
};

// A WebGL 2 context on `canvas` as the device asks for it, current; nothing where the
// browser will not make one.
std::unique_ptr<WebGLContext> MakeContext(const WebCanvas& canvas, bool depth) {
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
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle =
        emscripten_webgl_create_context(canvas.Selector().c_str(), &attributes);
    if (handle <= 0) {
        return nullptr;
    }
    if (emscripten_webgl_make_context_current(handle) != EMSCRIPTEN_RESULT_SUCCESS) {
        emscripten_webgl_destroy_context(handle);
        return nullptr;
    }
    // Emscripten enables an extension on the current context.
    const bool manyDraws = emscripten_webgl_enable_extension(handle, "WEBGL_multi_draw");
    return std::make_unique<WebGLContext>(canvas, handle, manyDraws);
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
        return CreateGLDevice(
            adapter, type, canvas, parameters,
            [canvas](bool depth, std::unique_ptr<GLContext>& context) {
                canvas->FitToDisplay();
                context = MakeContext(*canvas, depth);
                return context ? D3DResult::Ok : D3DResult::NotAvailable;
            },
            device);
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
