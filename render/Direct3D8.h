// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game's 3D interface: the handful of Direct3D 8 operations the game draws with, as our
// own abstract classes. Conventions are Direct3D's, whatever backend sits underneath:
// left-handed coordinates, points as row vectors (point x matrix), clip depth 0 to 1,
// counter-clockwise triangles culled, ARGB vertex colours. Two backends implement it:
// OpenGL (the game) and a recorder (tests).
//
// Every operation returns a D3DResult; nothing throws.

#include <cstdint>
#include <memory>

namespace kelmory {

enum class D3DResult {
    Ok,
    InvalidCall,         // an argument or the call's moment is wrong
    NotAvailable,        // the machine cannot do what was asked
    OutOfVideoMemory,    // the device could not hold a resource
    DriverInternalError, // the layer underneath reported an error
};

// "InvalidCall", ... for messages to the player.
const char* ResultName(D3DResult result);

// A 4 x 4 matrix of single-precision values, m[row][column], for row vectors: the bottom
// row holds a translation.
struct D3DMatrix {
    float m[4][4] = {};
    friend bool operator==(const D3DMatrix&, const D3DMatrix&) = default;
};

// Numbers as the device knows them.
enum class RenderState : std::uint32_t { ZEnable = 7, FillMode = 8, CullMode = 22, Lighting = 137 };
inline constexpr std::uint32_t CullNone = 1, CullClockwise = 2, CullCounterClockwise = 3;
inline constexpr std::uint32_t FillPoint = 1, FillWireframe = 2, FillSolid = 3;

enum class TransformState : std::uint32_t { View = 2, Projection = 3, World = 256 };
enum class PrimitiveType : std::uint32_t { TriangleStrip = 5 };
enum class DeviceType : std::uint32_t { Hardware = 1 };
enum class MemoryPool : std::uint32_t { Default = 0 };

inline constexpr std::uint32_t ClearTarget = 1, ClearZBuffer = 2;
inline constexpr std::uint32_t SoftwareVertexProcessing = 0x20;
inline constexpr std::uint32_t SwapEffectDiscard = 1;
inline constexpr std::uint32_t FormatX8R8G8B8 = 22, FormatR5G6B5 = 23, FormatD16 = 80;

struct DisplayMode {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refreshRate = 0;
    std::uint32_t format = 0;
};

// How a device presents: a windowed, double-buffered surface and its depth buffer.
struct PresentParameters {
    std::uint32_t backBufferWidth = 0; // 0: the window's
    std::uint32_t backBufferHeight = 0;
    std::uint32_t backBufferFormat = 0;
    std::uint32_t backBufferCount = 0;
    std::uint32_t multiSampleType = 0;
    std::uint32_t swapEffect = 0;
    class DeviceWindow* deviceWindow = nullptr; // null: the focus window
    bool windowed = false;
    bool enableAutoDepthStencil = false;
    std::uint32_t autoDepthStencilFormat = 0;
    std::uint32_t flags = 0;
    std::uint32_t fullScreenRefreshRate = 0;
    std::uint32_t fullScreenPresentationInterval = 0;
};

// What a device draws into. Each backend says which windows it can draw into.
class DeviceWindow {
public:
    virtual ~DeviceWindow() = default;
};

class IDirect3DVertexBuffer8 {
public:
    virtual ~IDirect3DVertexBuffer8() = default;
    // Copies `size` bytes of `source` into the buffer at `offset`.
    virtual D3DResult Fill(std::uint32_t offset, std::uint32_t size, std::uint32_t flags,
                           const void* source) = 0;
};

class IDirect3DDevice8 {
public:
    virtual ~IDirect3DDevice8() = default;
    virtual D3DResult SetRenderState(RenderState state, std::uint32_t value) = 0;
    virtual D3DResult CreateVertexBuffer(std::uint32_t length, std::uint32_t usage,
                                         std::uint32_t vertexFormat, MemoryPool pool,
                                         std::unique_ptr<IDirect3DVertexBuffer8>& buffer) = 0;
    // Clears the whole target (`flags` ClearTarget | ClearZBuffer) to an ARGB colour and a
    // depth. Only whole-target clears are offered: `rectCount` must be 0.
    virtual D3DResult Clear(std::uint32_t rectCount, std::uint32_t flags, std::uint32_t colour,
                            float z, std::uint32_t stencil) = 0;
    virtual D3DResult BeginScene() = 0;
    virtual D3DResult EndScene() = 0;
    // Shows the frame drawn since the last Present.
    virtual D3DResult Present() = 0;
    virtual D3DResult SetStreamSource(std::uint32_t stream, IDirect3DVertexBuffer8* buffer,
                                      std::uint32_t stride) = 0;
    virtual D3DResult SetVertexShader(std::uint32_t vertexFormat) = 0;
    virtual D3DResult SetTransform(TransformState state, const D3DMatrix& matrix) = 0;
    // The transform becomes matrix x transform: the matrix acts on a point first.
    virtual D3DResult MultiplyTransform(TransformState state, const D3DMatrix& matrix) = 0;
    // Draws `primitiveCount` triangles of a strip starting at `startVertex`.
    virtual D3DResult DrawPrimitive(PrimitiveType type, std::uint32_t startVertex,
                                    std::uint32_t primitiveCount) = 0;
};

class IDirect3D8 {
public:
    virtual ~IDirect3D8() = default;
    virtual D3DResult GetAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) = 0;
    virtual D3DResult CreateDevice(std::uint32_t adapter, DeviceType type,
                                   DeviceWindow* focusWindow, std::uint32_t behaviourFlags,
                                   PresentParameters& parameters,
                                   std::unique_ptr<IDirect3DDevice8>& device) = 0;
};

// The root object: makes the Direct3D object, or nothing when there is no 3D at all.
class DirectX8 {
public:
    virtual ~DirectX8() = default;
    virtual std::unique_ptr<IDirect3D8> Direct3DCreate() = 0;
};

} // namespace kelmory
