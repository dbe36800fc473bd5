// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The 3D device the game draws with, and the one vertex buffer holding all its geometry:
// made at start-up, released when the game ends, never made again.

#include "render/Direct3D8.h"

#include <functional>
#include <memory>

namespace kelmory {

class PuzzleDevice {
public:
    using RootFactory = std::function<std::unique_ptr<DirectX8>()>;

    explicit PuzzleDevice(RootFactory makeRoot) : makeRoot_(std::move(makeRoot)) {}
    ~PuzzleDevice() { ReleaseDirect3D(); }
    PuzzleDevice(const PuzzleDevice&) = delete;
    PuzzleDevice& operator=(const PuzzleDevice&) = delete;

    // Makes a windowed device with a 16-bit depth buffer that draws into `window`, with
    // counter-clockwise triangles culled and lighting off. False when no usable device can
    // be made.
    bool InitDirect3D(DeviceWindow* window);
    // Lays out all the scene's vertices into one buffer on the device.
    bool BuildVertexBuffer();
    // The tiles' marks' own vertex buffer, made the first time they are wanted; null when it
    // cannot be made, and the puzzle is then drawn without them.
    IDirect3DVertexBuffer8* MarkBuffer();
    // Drops the vertex buffer, the device and the Direct3D object, in that order. The root
    // object stays.
    void ReleaseDirect3D();
    // Drops the device and the Direct3D object, as when the vertex buffer cannot be made.
    void DropDevice();

    DirectX8* DX() const { return dx_.get(); }
    IDirect3D8* D3D() const { return d3d_.get(); }
    IDirect3DDevice8* D3DDevice() const { return device_.get(); }
    IDirect3DVertexBuffer8* VertexBuffer() const { return vertexBuffer_.get(); }

private:
    RootFactory makeRoot_;
    std::unique_ptr<DirectX8> dx_;
    std::unique_ptr<IDirect3D8> d3d_;
    std::unique_ptr<IDirect3DDevice8> device_;
    std::unique_ptr<IDirect3DVertexBuffer8> vertexBuffer_;
    std::unique_ptr<IDirect3DVertexBuffer8> markBuffer_;
    bool markBufferTried_ = false;
};

} // namespace kelmory
