// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleRenderer.h"

#include "geometry/Segments.h"
#include "geometry/SliderConstruct.h"
#include "render/MatrixBuilders.h"

#include <cmath>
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

} // namespace

PuzzleRenderer::PuzzleRenderer(RootFactory makeRoot, const FrameSource& source)
    : makeRoot_(std::move(makeRoot)), source_(source) {}

PuzzleRenderer::~PuzzleRenderer() {
    ReleaseDirect3D();
}

bool PuzzleRenderer::InitDirect3D(DeviceWindow* window) {
    if (!dx_) {
        dx_ = makeRoot_();
    }
    if (dx_) {
        d3d_ = dx_->Direct3DCreate();
    }
    if (!d3d_) {
        return false;
    }
    // A failed query leaves the mode zeroed; whether the device can do without the desktop's
    // pixel format is for CreateDevice to say.
    DisplayMode mode;
    (void)d3d_->GetAdapterDisplayMode(0, mode);

    PresentParameters parameters;
    parameters.backBufferFormat = mode.format;
    parameters.backBufferCount = 1;
    parameters.swapEffect = SwapEffectDiscard;
    parameters.windowed = true;
    parameters.enableAutoDepthStencil = true;
    parameters.autoDepthStencilFormat = FormatD16;
    std::unique_ptr<IDirect3DDevice8> device;
    (void)d3d_->CreateDevice(0, DeviceType::Hardware, window, SoftwareVertexProcessing, parameters,
                             device);
    if (!device) {
        d3d_.reset();
        return false;
    }
    device_ = std::move(device);
    failed_ = false;
    // A state the device refuses leaves its default; the game can still be drawn.
    (void)device_->SetRenderState(RenderState::CullMode, CullCounterClockwise);
    (void)device_->SetRenderState(RenderState::ZEnable, 1);
    (void)device_->SetRenderState(RenderState::FillMode, FillSolid);
    (void)device_->SetRenderState(RenderState::Lighting, 0);
    return true;
}

void PuzzleRenderer::ReleaseDirect3D() {
    vertexBuffer_.reset();
    device_.reset();
    d3d_.reset();
}

void PuzzleRenderer::DropDevice() {
    device_.reset();
    d3d_.reset();
}

bool PuzzleRenderer::BuildVertexBuffer() {
    if (!device_) {
        return false;
    }
    SliderConstruct construct;
    const std::vector<PuzzleVertex> vertices = construct.AssembleVertices();
    const auto length = static_cast<std::uint32_t>(vertices.size() * sizeof(PuzzleVertex));
    std::unique_ptr<IDirect3DVertexBuffer8> buffer;
    if (device_->CreateVertexBuffer(length, 0, PuzzleVertexFormat, MemoryPool::Default, buffer) !=
            D3DResult::Ok ||
        !buffer) {
        return false;
    }
    vertexBuffer_ = std::move(buffer);
    // As ever with this fill, its status goes unexamined: the buffer exists, so the game
    // goes on, and a frame will report what is wrong with the device.
    (void)FillVertexBuffer(*vertexBuffer_, 0, length, 0, vertices.data());
    return true;
}

void PuzzleRenderer::RenderPuzzle(std::int16_t code, float offset) {
    if (!device_ || failed_) {
        return;
    }
    try {
        DrawFrame(code, offset);
    } catch (const DeviceCallFailed& failure) {
        // A device that failed once is not trusted again: no further frame is drawn.
        failed_ = true;
        if (onFailure_) {
            onFailure_(failure.what());
        }
    }
}

void PuzzleRenderer::SetupCamera() {
    const float turn = static_cast<float>(source_.RotateValue() / 100.0);
    Check(device_->SetTransform(TransformState::World, MatrixRotationY(turn)), "SetTransform");

    // The eye rises or sinks with the scroll bar and comes closer as it does.
    const int v = source_.ViewValue();
    const Vector3 eye =
        MakeVector(0, static_cast<float>(v / 15.0),
                   static_cast<float>(16 - (1 - std::abs(std::cos(v * P / 240))) * 8));
    const D3DMatrix view = MatrixLookAtLH(eye, MakeVector(0, 0, 0), MakeVector(0, 1, 0));
    Check(device_->SetTransform(TransformState::View, view), "SetTransform");

    const D3DMatrix projection = MatrixPerspectiveFovLH(static_cast<float>(P / 4), 0.75f, 1, 1000);
    Check(device_->SetTransform(TransformState::Projection, projection), "SetTransform");
}

void PuzzleRenderer::DrawFrame(std::int16_t code, float offset) {
    Check(device_->Clear(0, ClearTarget | ClearZBuffer, ClearColour, 1.0f, 0), "Clear");
    Check(device_->BeginScene(), "BeginScene");
    SetupCamera();
    Check(device_->SetStreamSource(0, vertexBuffer_.get(), PuzzleVertexSize), "SetStreamSource");
    Check(device_->SetVertexShader(PuzzleVertexFormat), "SetVertexShader");

    DrawCore(0);
    DrawCap(true, code == TopLayerMoves ? offset : 0);
    DrawCap(false, code == BottomLayerMoves ? offset : 0);

    const TileGrid& grid = source_.Grid();
    const PuzzleMode mode = source_.Mode();
    for (int cell = 0; cell < 16; ++cell) {
        const int column = cell / 4;
        const int row = cell % 4;
        float angle = ColumnAngle(column);
        float height = RowHeight(row);
        if (cell == code) {
            height += offset;
        } else if ((row == 0 && code == TopLayerMoves) || (row == 3 && code == BottomLayerMoves)) {
            angle += offset;
        }
        const int tile = grid(column, row);
        if (tile == 0) {
            continue;
        }
        if (mode == AspsMode) {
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
        } else if (mode == BoaMode) {
            DrawPlate(height, angle, BoaPlate);
            DrawBoaPiece(height, angle, tile);
        }
    }

    Check(device_->EndScene(), "EndScene");
    Check(device_->Present(), "Present");
}

// Translation first, then the rotation, then whatever the world transform already does.
void PuzzleRenderer::TransformWorld(float x, float y, float z, float pitch, float yaw, float roll) {
    const D3DMatrix placement =
        MatrixMultiply(MatrixTranslation(x, y, z), MatrixRotationYawPitchRoll(yaw, pitch, roll));
    Check(device_->MultiplyTransform(TransformState::World, placement), "MultiplyTransform");
}

// Every drawer takes its placement back by the inverse steps in reverse order, so that the
// world transform is the camera's again for the next one.
void PuzzleRenderer::DrawCore(float angle) {
    TransformWorld(0, 0, 0, 0, angle, 0);
    DrawQuads(CoreSegment.first, CoreSegment.count / QuadVertices);
    TransformWorld(0, 0, 0, 0, -angle, 0);
}

void PuzzleRenderer::DrawCap(bool top, float angle) {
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

template <typename Draw>
void PuzzleRenderer::AtCell(float height, float angle, float lift, Draw draw) {
    TransformWorld(0, 0, 0, 0, angle, 0);
    TransformWorld(0, height, lift, 0, 0, 0);
    draw();
    TransformWorld(0, -height, -lift, 0, 0, 0);
    TransformWorld(0, 0, 0, 0, -angle, 0);
}

void PuzzleRenderer::DrawPlate(float height, float angle, int plate) {
    AtCell(height, angle, PlateLift,
           [&] { DrawQuads(PlateSegment(plate).first, PlateSegment(plate).count / QuadVertices); });
}

void PuzzleRenderer::DrawBodyPiece(float height, float angle) {
    AtCell(height, angle, PieceLift, [&] {
        DrawStrip(BodyWallSegment.first, (BodyWallSegment.count - 2) / 2);
        DrawStrip(BodyFaceSegment.first, (BodyFaceSegment.count - 2) / 2);
    });
}

void PuzzleRenderer::DrawHeadPiece(float height, float angle) {
    AtCell(height, angle, PieceLift, [&] {
        DrawStrip(HeadWallSegment.first, (HeadWallSegment.count - 2) / 2);
        DrawTriangles(HeadFaceSegment.first, HeadFaceSegment.count - 2);
    });
}

void PuzzleRenderer::DrawTailPiece(float height, float angle) {
    AtCell(height, angle, PieceLift, [&] {
        DrawStrip(TailWallSegment.first, (TailWallSegment.count - 2) / 2);
        DrawTriangles(TailFaceSegment.first, TailFaceSegment.count - 2);
    });
}

void PuzzleRenderer::DrawBoaPiece(float height, float angle, int piece) {
    AtCell(height, angle, PieceLift, [&] {
        DrawStrip(BoaWallSegment(piece).first, (BoaWallSegment(piece).count - 2) / 2);
        DrawStrip(BoaFaceSegment(piece).first, (BoaFaceSegment(piece).count - 2) / 2);
    });
}

// `quads` quads of a strip: 2 * quads triangles from `start`.
void PuzzleRenderer::DrawStrip(int start, int quads) {
    DrawTriangles(start, 2 * quads);
}

// `count` separate quads, one strip of two triangles every four vertices.
void PuzzleRenderer::DrawQuads(int start, int count) {
    for (int i = 0; i < count; ++i) {
        DrawTriangles(start + QuadVertices * i, 2);
    }
}

void PuzzleRenderer::DrawTriangles(int start, int triangles) {
    Check(
        device_->DrawPrimitive(PrimitiveType::TriangleStrip, Unsigned(start), Unsigned(triangles)),
        "DrawPrimitive");
}

} // namespace kelmory
