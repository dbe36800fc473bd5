// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "FrameDrawer.h"

#include "geometry/Segments.h"
#include "geometry/SliderConstruct.h"
#include "render/MatrixBuilders.h"

#include <stdexcept>

namespace kelmory {

namespace {

constexpr std::uint32_t ClearColour = 0x007F7F7F;
constexpr float PlateLift = 0.02f; // a plate stands this far out on its tile...
constexpr float PieceLift = 0.03f; // ...and its snake piece a little further, in front of it
constexpr int BoaPlate = 4;        // every Boa tile; an Asps tile has its snake's plate, 0-3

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

// Where column c stands round the axis: column 0 faces the camera at rest.
float ColumnAngle(int column) {
    return static_cast<float>(-column * P / 2);
}
float RowHeight(int row) {
    return static_cast<float>(3 - 2 * row);
}

std::uint32_t Unsigned(int value) {
    return static_cast<std::uint32_t>(value);
}

// Draws the parts of one frame. Every drawer places its part with TransformWorld and takes
// the placement back by the inverse steps in reverse order, so that the world transform is
// the camera's again for the next one.
class FrameDrawer {
public:
    FrameDrawer(IDirect3DDevice8& device, IDirect3DVertexBuffer8* buffer)
        : device_(device), buffer_(buffer) {}

    void Draw(const Frame& frame);

private:
    void DrawTile(PuzzleMode mode, int tile, float height, float angle);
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
    template <typename DrawPart> void AtCell(float height, float angle, float lift, DrawPart draw);

    IDirect3DDevice8& device_;
    IDirect3DVertexBuffer8* buffer_;
};

void FrameDrawer::Draw(const Frame& frame) {
    const BoardFrame& board = frame.board;
    Check(device_.Clear(0, ClearTarget | ClearZBuffer, ClearColour, 1.0f, 0), "Clear");
    Check(device_.BeginScene(), "BeginScene");
    Check(SetupCamera(device_, frame.view), "SetTransform");
    Check(device_.SetStreamSource(0, buffer_, PuzzleVertexSize), "SetStreamSource");
    Check(device_.SetVertexShader(PuzzleVertexFormat), "SetVertexShader");

    DrawCore(0);
    DrawCap(true, board.moving.TurnsRow(TopRow) ? board.offset : 0);
    DrawCap(false, board.moving.TurnsRow(BottomRow) ? board.offset : 0);

    // Down each column in turn.
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            float angle = ColumnAngle(column);
            float height = RowHeight(row);
            if (board.moving.MovesTileAt(Cell{std::int16_t(column), std::int16_t(row)})) {
                height += board.offset;
            } else if (board.moving.TurnsRow(row)) {
                angle += board.offset;
            }
            const int tile = board.grid(column, row);
            if (tile != 0) {
                DrawTile(board.mode, tile, height, angle);
            }
        }
    }

    Check(device_.EndScene(), "EndScene");
    Check(device_.Present(), "Present");
}

void FrameDrawer::DrawTile(PuzzleMode mode, int tile, float height, float angle) {
    switch (mode) {
    case PuzzleMode::Asps:
        DrawPlate(height, angle, tile / 4); // the snake's number
        switch (tile % 4) {                 // the kind of piece
        case 1:
            DrawHeadPiece(height, angle);
            break;
        case 3:
            DrawTailPiece(height, angle);
            break;
        default:
            DrawBodyPiece(height, angle);
        }
        break;
    case PuzzleMode::Boa:
        DrawPlate(height, angle, BoaPlate);
        DrawBoaPiece(height, angle, tile);
        break;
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

void FrameDrawer::DrawBodyPiece(float height, float angle) {
    AtCell(height, angle, PieceLift, [&] {
        DrawStrip(BodyWallSegment.first, (BodyWallSegment.count - 2) / 2);
        DrawStrip(BodyFaceSegment.first, (BodyFaceSegment.count - 2) / 2);
    });
}

void FrameDrawer::DrawHeadPiece(float height, float angle) {
    AtCell(height, angle, PieceLift, [&] {
        DrawStrip(HeadWallSegment.first, (HeadWallSegment.count - 2) / 2);
        DrawTriangles(HeadFaceSegment.first, HeadFaceSegment.count - 2);
    });
}

void FrameDrawer::DrawTailPiece(float height, float angle) {
    AtCell(height, angle, PieceLift, [&] {
        DrawStrip(TailWallSegment.first, (TailWallSegment.count - 2) / 2);
        DrawTriangles(TailFaceSegment.first, TailFaceSegment.count - 2);
    });
}

void FrameDrawer::DrawBoaPiece(float height, float angle, int piece) {
    AtCell(height, angle, PieceLift, [&] {
        DrawStrip(BoaWallSegment(piece).first, (BoaWallSegment(piece).count - 2) / 2);
        DrawStrip(BoaFaceSegment(piece).first, (BoaFaceSegment(piece).count - 2) / 2);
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
                                     const Frame& frame) {
    try {
        FrameDrawer(device, buffer).Draw(frame);
    } catch (const DeviceCallFailed& failure) {
        return failure.what();
    }
    return std::nullopt;
}

} // namespace kelmory
