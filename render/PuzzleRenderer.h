// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game's drawing: the device's set-up and release, the one vertex buffer, the camera
// and the frame. Written once against the 3D interface; the backend decides where the
// pixels go.

#include "model/SliderHandling.h"
#include "render/Direct3D8.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kelmory {

// What a frame reads from the game each time it is drawn.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    virtual const TileGrid& Grid() const = 0;
    virtual PuzzleMode Mode() const = 0;
    virtual std::int16_t RotateValue() const = 0; // hsbRotate: the turn, in 1/100 radian
    virtual std::int16_t ViewValue() const = 0;   // vsbView: the eye's height, in 1/15
};

// The moving part of a frame: a cell 0-15 (column * 4 + row) lifted by an offset, or one
// of these layers turned by an offset in radians.
inline constexpr std::int16_t NothingMoves = -1;
inline constexpr std::int16_t TopLayerMoves = 16;
inline constexpr std::int16_t BottomLayerMoves = 32;

class PuzzleRenderer {
public:
    using RootFactory = std::function<std::unique_ptr<DirectX8>()>;
    // Reports a device call that failed while a frame was drawn, by a text naming it.
    using FailureHandler = std::function<void(const std::string&)>;

    PuzzleRenderer(RootFactory makeRoot, const FrameSource& source);
    ~PuzzleRenderer();
    PuzzleRenderer(const PuzzleRenderer&) = delete;
    PuzzleRenderer& operator=(const PuzzleRenderer&) = delete;

    // Makes the device that draws into `window`; false when no usable device can be made.
    bool InitDirect3D(DeviceWindow* window);
    // Drops the vertex buffer, the device and the Direct3D object, in that order.
    void ReleaseDirect3D();
    // Lays out all the scene's vertices into one buffer on the device.
    bool BuildVertexBuffer();
    // Draws one whole frame and presents it, with the moving part displaced by `offset`.
    // Without a device, or after a device failure, draws nothing.
    void RenderPuzzle(std::int16_t code, float offset);
    // Sets world, view and projection from the two view scroll bars.
    void SetupCamera();

    void SetFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

    DirectX8* DX() const { return dx_.get(); }
    IDirect3D8* D3D() const { return d3d_.get(); }
    IDirect3DDevice8* D3DDevice() const { return device_.get(); }
    IDirect3DVertexBuffer8* VertexBuffer() const { return vertexBuffer_.get(); }
    // Empties the device and the Direct3D object, as when the vertex buffer cannot be made.
    void DropDevice();

private:
    void DrawFrame(std::int16_t code, float offset);
    void TransformWorld(float x, float y, float z, float pitch, float yaw, float roll);
    void DrawCore(float angle);
    void DrawCap(bool top, float angle);
    void DrawPlate(float height, float angle, int plate);
    void DrawBodyPiece(float height, float angle);
    void DrawHeadPiece(float height, float angle);
    void DrawTailPiece(float height, float angle);
    void DrawBoaPiece(float height, float angle, int piece);
    void DrawStrip(int start, int quads);
    void DrawQuads(int start, int count);
    void DrawTriangles(int start, int triangles);
    // Places a tile part (plate or piece) at its cell, draws it and takes the placement back.
    template <typename Draw> void AtCell(float height, float angle, float lift, Draw draw);

    RootFactory makeRoot_;
    const FrameSource& source_;
    FailureHandler onFailure_;
    bool failed_ = false;

    std::unique_ptr<DirectX8> dx_;
    std::unique_ptr<IDirect3D8> d3d_;
    std::unique_ptr<IDirect3DDevice8> device_;
    std::unique_ptr<IDirect3DVertexBuffer8> vertexBuffer_;
};

} // namespace kelmory
