// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "OpenGLDirect3D.h"

#include "render/gl/GLDevice.h"
#include "render/opengl/GLTarget.h"
#include "render/opengl/QtGLContext.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelmory {

namespace {

// Joins the Direct3D entry points to Qt's OpenGL. The factory passes its required version to the
// interface it makes, which hands CreateGLDevice a callback that makes a context of at least that
// version. GrabFrame goes the other way, from a device to its context and the picture there. The
// context refers to the target without owning it, so the window must outlive the device.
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
        // Qt counts in device-independent pixels: 3840 x 2160 at a scale of 2 gives 1920 x 1080.
        mode.width = std::uint32_t(screen->size().width());
        mode.height = std::uint32_t(screen->size().height());
        mode.refreshRate = std::uint32_t(screen->refreshRate());
        mode.format = screen->depth() == 16 ? FormatR5G6B5 : FormatX8R8G8B8;
        return D3DResult::Ok;
    }

    D3DResult CreateDevice(std::uint32_t adapter, DeviceType type, DeviceWindow* focusWindow,
                           std::uint32_t, PresentParameters& parameters,
                           std::unique_ptr<IDirect3DDevice8>& device) override {
        // The device's own window goes before the focus window. No window and one that is no
        // GLTarget both end as null here.
        auto* target = dynamic_cast<GLTarget*>(parameters.deviceWindow ? parameters.deviceWindow
                                                                       : focusWindow);
        return CreateGLDevice(
            adapter, type, target, parameters,
            [this, target](bool depth, std::unique_ptr<GLContext>& context) {
                // Dereferences `target`, so this may run only once the window has been checked for
                // null.
                return QtGLContext::Create(*target, depth ? 16 : 0, required_, context);
            },
            device);
    }

private:
    std::pair<int, int> required_;
};

} // namespace

std::unique_ptr<IDirect3D8> OpenGLDirectX8::Direct3DCreate() {
    if (QGuiApplication::instance() == nullptr) {
        ReportDeviceFailure("there is no windowing system to draw with");
        return nullptr;
    }
    return std::make_unique<OpenGLDirect3D8>(requiredVersion_);
}

QImage GrabFrame(IDirect3DDevice8* device) {
    auto* context = dynamic_cast<QtGLContext*>(ContextOf(device));
    return context ? context->Grab() : QImage();
}

} // namespace kelmory
