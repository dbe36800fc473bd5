// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The 3D interface on OpenGL ES 3.0-level calls, for every front end: desktop OpenGL 3.3
// core and WebGL 2 draw alike through it. Its conventions are the interface's own
// (Direct3D's); the shaders turn them into GL's. What a front end adds is the context
// (GLContext) and, on its own side, the Direct3D object that makes devices.

#include "render/Direct3D8.h"
#include "render/gl/GLContext.h"

#include <functional>
#include <memory>
#include <string>

namespace kelmory {

// How a front end makes the GL context of a window's device, with a depth buffer or none.
using MakeGLContext = std::function<D3DResult(bool depth, std::unique_ptr<GLContext>& context)>;

// IDirect3D8::CreateDevice for a GL front end: checks that the arguments ask for the one
// kind of device it makes (on adapter 0, drawing into a window of the front end's own,
// `window`, null when it is not one; with a 16-bit depth buffer or none), has `makeContext`
// make its context and makes the device on that, set up as Direct3D's devices start. The
// context says why when the device cannot be made (GLContext::ReportFailure).
D3DResult CreateGLDevice(std::uint32_t adapter, DeviceType type, const DeviceWindow* window,
                         const PresentParameters& parameters, const MakeGLContext& makeContext,
                         std::unique_ptr<IDirect3DDevice8>& device);

// The context a device of CreateGLDevice draws with; null for any other device.
GLContext* ContextOf(IDirect3DDevice8* device);

} // namespace kelmory
