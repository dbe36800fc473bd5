// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "FrameDrawer.h"

#include "geometry/Segments.h"
#include "geometry/SliderConstruct.h"
#include "geometry/TileMarks.h"
#include "render/MatrixBuilders.h"
#include "render/Placement.h"

#include <stdexcept>

namespace kelmory {

namespace {

constexpr std::uint32_t ClearColour = 0x007F7F7F;

// A device call that failed inside a frame; caught where the frame began.
class DeviceCallFailed : public std::runtime_error {
public:
    DeviceCallFailed(const char* call, D3DResult result)
        : std::runtime_error(std::string(call) + " failed: " + ResultName(result)) {}
};

void Check(D3DResult result, const char* call) {
    if (result != D3DResult::Ok) {
        throw DeviceCallFailed(call, result);
    }
}

std::uint32_t Unsigned(int value) {
    return static_cast<std::uint32_t>(value);
}

// Draws the parts of one frame. Every drawer places its part with TransformWorld and takes
// the placement back by the inverse steps in reverse order, so that the world transform is
// the camera's again for the next one.
class FrameDrawer {
public:
    FrameDrawer(IDirect3DDevice8& device, IDirect3DVertexBuffer8* buffer,
                IDirect3DVertexBuffer8* marks)
        : device_(device), buffer_(buffer), marks_(marks) {}

    void Draw(const Frame& frame);

private:
    void DrawTile(PuzzleMode mode, int tile, CellPlace place);
    // Each Asps tile's dots, from the marks' buffer, drawn at the tile's place.
    void DrawMarks(const BoardFrame& board);
    void TransformWorld(float x, float y, float z, float pitch, float yaw, float roll);
    void DrawCore(float angle);
    void DrawCap(bool top, float angle);
    void DrawPlate(float height, float angle, int plate);
    // A snake piece of any kind: heads, bodies, tails and Boa pieces differ in their strips.
    void DrawPiece(float height, float angle, Strip wall, Strip face);
    void DrawStrip(int start, int quads);
    void DrawQuads(int start, int count);
    void DrawTriangles(int start, int triangles);
    // Places a tile part (plate or piece) at its cell, draws it and takes the placement back.
    template <typename DrawPart> void AtCell(float height, float angle, float lift, DrawPart draw);

    IDirect3DDevice8& device_;
    IDirect3DVertexBuffer8* buffer_;
    IDirect3DVertexBuffer8* marks_;
};

void FrameDrawer::Draw(const Frame& frame) {
    const BoardFrame& board = frame.board;
    Check(device_.Clear(0, ClearTarget | ClearZBuffer, ClearColour, 1.0f, 0), "Clear");
    Check(device_.BeginScene(), "BeginScene");
    Check(SetupCamera(device_, frame.view), "SetTransform");
    Check(device_.SetStreamSource(0, buffer_, PuzzleVertexSize), "SetStreamSource");
    Check(device_.SetVertexShader(PuzzleVertexFormat), "SetVertexShader");

    DrawCore(0);
    DrawCap(true, CapTurn(board, Layer::Top));
    DrawCap(false, CapTurn(board, Layer::Bottom));

    // Down each column in turn.
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            const int tile = board.grid(column, row);
            if (tile != 0) {
                DrawTile(board.mode, tile, PlaceOfCell(board, column, row));
            }
        }
    }
    if (frame.marks && marks_ != nullptr && board.mode == PuzzleMode::Asps) {
        DrawMarks(board);
    }

    Check(device_.EndScene(), "EndScene");
    Check(device_.Present(), "Present");
}

void FrameDrawer::DrawTile(PuzzleMode mode, int tile, CellPlace place) {
    const TileLook look = LookOfTile(mode, tile);
    DrawPlate(place.height, place.angle, look.plate);
    DrawPiece(place.height, place.angle, look.wall, look.face);
}

void FrameDrawer::DrawMarks(const BoardFrame& board) {
    Check(device_.SetStreamSource(0, marks_, PuzzleVertexSize), "SetStreamSource");
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            const int tile = board.grid(column, row);
            if (tile != 0) {
                const CellPlace place = PlaceOfCell(board, column, row);
                const Segment mark = MarkSegment(LookOfTile(board.mode, tile).plate);
                AtCell(place.height, place.angle, PlateLift,
                       [&] { DrawTriangles(mark.first, mark.count - 2); });
            }
        }
    }
}

// Translation first, then the rotation, then whatever the world transform already does.
void FrameDrawer::TransformWorld(float x, float y, float z, float pitch, float yaw, float roll) {
    const D3DMatrix placement =
        MatrixMultiply(MatrixTranslation(x, y, z), MatrixRotationYawPitchRoll(yaw, pitch, roll));
    Check(device_.MultiplyTransform(TransformState::World, placement), "MultiplyTransform");
}

void FrameDrawer::DrawCore(float angle) {
    TransformWorld(0, 0, 0, 0, angle, 0);
    DrawQuads(CoreSegment.first, CoreSegment.count / QuadVertices);
    TransformWorld(0, 0, 0, 0, -angle, 0);
}

void FrameDrawer::DrawCap(bool top, float angle) {
    const auto halfTurn = static_cast<float>(P);
    TransformWorld(0, 0, 0, 0, angle, 0);
    if (!top) { // the same cap, turned over, closes the bottom
        TransformWorld(0, 0, 0, halfTurn, 0, 0);
    }
    DrawQuads(CapEndsSegment.first, CapEndsSegment.count / QuadVertices);
    for (int side = 0; side < CapSidesSegment.count / CapSideVertices; ++side) {
        DrawStrip(CapSidesSegment.first + side * CapSideVertices, 3);
    }
    if (!top) {
        TransformWorld(0, 0, 0, -halfTurn, 0, 0);
    }
    TransformWorld(0, 0, 0, 0, -angle, 0);
}

template <typename DrawPart>
void FrameDrawer::AtCell(float height, float angle, float lift, DrawPart draw) {
    TransformWorld(0, 0, 0, 0, angle, 0);
    TransformWorld(0, height, lift, 0, 0, 0);
    draw();
    TransformWorld(0, -height, -lift, 0, 0, 0);
    TransformWorld(0, 0, 0, 0, -angle, 0);
}

void FrameDrawer::DrawPlate(float height, float angle, int plate) {
    AtCell(height, angle, PlateLift,
           [&] { DrawQuads(PlateSegment(plate).first, PlateSegment(plate).count / QuadVertices); });
}

void FrameDrawer::DrawPiece(float height, float angle, Strip wall, Strip face) {
    AtCell(height, angle, PieceLift, [&] {
        DrawTriangles(wall.first, wall.triangles);
        DrawTriangles(face.first, face.triangles);
    });
}

// `quads` quads of a strip: 2 * quads triangles from `start`.
void FrameDrawer::DrawStrip(int start, int quads) {
    DrawTriangles(start, 2 * quads);
}

// `count` separate quads, one strip of two triangles every four vertices.
void FrameDrawer::DrawQuads(int start, int count) {
    for (int i = 0; i < count; ++i) {
        DrawTriangles(start + QuadVertices * i, 2);
    }
}

void FrameDrawer::DrawTriangles(int start, int triangles) {
    Check(device_.DrawPrimitive(PrimitiveType::TriangleStrip, Unsigned(start), Unsigned(triangles)),
          "DrawPrimitive");
}

} // namespace

std::optional<std::string> DrawFrame(IDirect3DDevice8& device, IDirect3DVertexBuffer8* buffer,
                                     const Frame& frame, IDirect3DVertexBuffer8* marks) {
    try {
        FrameDrawer(device, buffer, marks).Draw(frame);
    } catch (const DeviceCallFailed& failure) {
        return failure.what();
    }
    return std::nullopt;
}

} // namespace kelmory
