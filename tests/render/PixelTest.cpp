// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The OpenGL backend's pictures, read back pixel by pixel. Where a colour should be is
// worked out here from the camera's matrices, never taken from a screenshot.

#include "DeviceStates.h"
#include "Frames.h"
#include "render/MatrixBuilders.h"
#include "render/PuzzleRenderer.h"
#include "render/opengl/OffscreenTarget.h"
#include "render/opengl/OpenGLDirect3D.h"
#include "render/opengl/PuzzleWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace kelmory {
namespace {

using testing::SolvedFrame;
using testing::TileAt;

constexpr int Width = 480;
constexpr int Height = 360;
constexpr QRgb Background = 0x7F7F7F;

// A point of a tile's own geometry (face at z = 1, centred at height 0) on cell (column,
// row), lifted towards the viewer by `lift`, as it lands on the picture.
QPoint OnScreen(Vector3 local, int column, int row, float lift, std::int16_t hsb,
                std::int16_t vsb) {
    const double P = 3.1415;
    const CameraTransforms camera = CameraFor(ViewValues{hsb, vsb});
    const D3DMatrix place = MatrixMultiply(MatrixTranslation(0, float(3 - 2 * row), lift),
                                           MatrixRotationY(float(-column * P / 2)));
    const D3DMatrix world = MatrixMultiply(place, camera.world);
    const Vector4 clip = TransformPoint(
        local, MatrixMultiply(MatrixMultiply(world, camera.view), camera.projection));
    // Normalised device coordinates to pixels, y downwards from the top row.
    return QPoint(int(std::floor((clip.x / clip.w + 1) / 2 * Width)),
                  int(std::floor((1 - clip.y / clip.w) / 2 * Height)));
}

class Pixels : public ::testing::Test {
protected:
    QImage Draw(const Frame& frame) {
        const std::optional<std::string> failure = renderer_.RenderPuzzle(frame);
        EXPECT_EQ(failure, std::nullopt);
        return GrabFrame(renderer_.Device().D3DDevice());
    }

    void SetUp() override {
        ASSERT_TRUE(renderer_.Device().InitDirect3D(&target_)) << "no OpenGL 3.3 device";
        ASSERT_TRUE(renderer_.Device().BuildVertexBuffer());
    }

    OffscreenTarget target_{QSize(Width, Height)};
    PuzzleRenderer renderer_{[] { return std::make_unique<OpenGLDirectX8>(); }};
};

struct PixelCase {
    const char* name;
    PuzzleMode mode;
    std::int16_t hsb;
    std::int16_t vsb;
    int column; // the cell the point lies on
    int row;
    Vector3 local; // on the plate (z = 1), or on a snake's face (z = 1.25)
    QRgb colour;
};

// Plate points at x = +-0.85 lie clear of every snake piece on their tile.
const PixelCase pixelCases[] = {
    {"column 0's plate, white", PuzzleMode::Asps, 0, 0, 0, 2, {0.85f, 0, 1}, 0xFFFFFF},
    {"a quarter turn brings column 1 to the front, red",
     PuzzleMode::Asps,
     157,
     0,
     1,
     2,
     {0.85f, 0, 1},
     0xFF0000},
    {"half a turn brings column 2, yellow",
     PuzzleMode::Asps,
     314,
     0,
     2,
     1,
     {0.85f, 0, 1},
     0xFFFF00},
    {"a quarter turn back brings column 3, green",
     PuzzleMode::Asps,
     -157,
     0,
     3,
     3,
     {0.85f, 0, 1},
     0x00BF00},
    {"seen from above, still column 0",
     PuzzleMode::Asps,
     0,
     105,
     0,
     3,
     {-0.85f, 0.3f, 1},
     0xFFFFFF},
    {"the face of a body piece, black",
     PuzzleMode::Asps,
     0,
     0,
     0,
     2,
     {-0.25f, 0.5f, 1.25f},
     0x000000},
    {"Boa plates, magenta", PuzzleMode::Boa, 0, 0, 0, 2, {-0.85f, -0.3f, 1}, 0xFF00FF},
    {"the face of Boa piece 2", PuzzleMode::Boa, 0, 0, 0, 2, {0.0625f, 0, 1.25f}, 0x7F5F00},
};

TEST_F(Pixels, ShowEachColourWhereTheCameraPutsIt) {
    for (const PixelCase& c : pixelCases) {
        SCOPED_TRACE(c.name);
        const QImage image =
            Draw(SolvedFrame(c.mode, MovingPart::Nothing(), 0, ViewValues{c.hsb, c.vsb}));
        ASSERT_EQ(image.size(), QSize(Width, Height));
        const float lift = c.local.z > 1 ? 0.03f : 0.02f;
        const QPoint at = OnScreen(c.local, c.column, c.row, lift, c.hsb, c.vsb);
        ASSERT_TRUE(image.rect().contains(at)) << at.x() << ", " << at.y();
        EXPECT_EQ(image.pixel(at) & 0xFFFFFF, c.colour)
            << "at " << at.x() << ", " << at.y() << ": " << std::hex << image.pixel(at);
        EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, Background);
    }
}

TEST_F(Pixels, TheEmptyCellShowsTheBlackColumnBehindIt) {
    // The empty cell is column 0, row 0.
    const QImage image = Draw(SolvedFrame(PuzzleMode::Asps));
    const QPoint at = OnScreen({0, 0, 1}, 0, 0, 0.02f, 0, 0);
    EXPECT_EQ(image.pixel(at) & 0xFFFFFF, 0x000000u);
}

TEST_F(Pixels, ALiftedTileMovesUpIntoTheEmptyCell) {
    SliderHandling model;
    model.ResetPuzzle(PuzzleMode::Asps);
    model.SlideTile(SlideDirection::Up); // the empty cell is now column 0, row 1; row 2: tile 2
    Frame frame{BoardFrame{model.Grid(), PuzzleMode::Asps, MovingPart::Nothing(), 0}, {}};
    // Half a unit below the middle of the empty cell, and the same height in row 2.
    const QPoint inEmptyCell = OnScreen({0.85f, -0.5f, 1}, 0, 1, 0.02f, 0, 0);
    const QPoint leftBehind = OnScreen({0.85f, -0.5f, 1}, 0, 2, 0.02f, 0, 0);

    const QImage atRest = Draw(frame);
    EXPECT_NE(atRest.pixel(inEmptyCell) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(atRest.pixel(leftBehind) & 0xFFFFFF, 0xFFFFFFu);

    frame.board.moving = TileAt(0, 2); // half way up
    frame.board.offset = 1.0f;
    const QImage lifted = Draw(frame);
    EXPECT_EQ(lifted.pixel(inEmptyCell) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(lifted.pixel(leftBehind) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(OpenGLDevice, CannotBeMadeWhenTheMachineLacksTheVersion) {
    OffscreenTarget target(QSize(64, 48));
    PuzzleDevice device([] { return std::make_unique<OpenGLDirectX8>(std::pair{9, 9}); });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(device.InitDirect3D(&target));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(device.D3DDevice(), nullptr);
    EXPECT_EQ(device.D3D(), nullptr);
    // The game's message box only says that there is no device; standard error says why.
    EXPECT_NE(said.find("kelmory: 3D: the system offers OpenGL "), std::string::npos) << said;
    EXPECT_NE(said.find(" only; OpenGL 9.9 core profile is needed\n"), std::string::npos) << said;
}

TEST(OpenGLDevice, RefusesWhatItCannotDraw) {
    OffscreenTarget target(QSize(64, 48));
    PuzzleDevice renderer([] { return std::make_unique<OpenGLDirectX8>(); });
    ASSERT_TRUE(renderer.InitDirect3D(&target));
    ASSERT_TRUE(renderer.BuildVertexBuffer());
    IDirect3DDevice8& device = *renderer.D3DDevice();
    EXPECT_EQ(device.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2), D3DResult::InvalidCall)
        << "outside a scene";
    ASSERT_EQ(device.BeginScene(), D3DResult::Ok);
    EXPECT_EQ(device.SetVertexShader(0x42), D3DResult::InvalidCall);
    EXPECT_EQ(device.SetStreamSource(0, renderer.VertexBuffer(), 28), D3DResult::Ok);
    EXPECT_EQ(device.SetVertexShader(0x52), D3DResult::Ok);
    EXPECT_EQ(device.DrawPrimitive(PrimitiveType::TriangleStrip, 6637, 1), D3DResult::InvalidCall)
        << "past the buffer's end";
    EXPECT_EQ(device.DrawPrimitive(PrimitiveType::TriangleStrip, 6636, 1), D3DResult::Ok);
    EXPECT_EQ(device.Clear(1, ClearTarget, 0, 1, 0), D3DResult::InvalidCall);
    EXPECT_EQ(device.EndScene(), D3DResult::Ok);
    EXPECT_EQ(device.EndScene(), D3DResult::InvalidCall);
    std::unique_ptr<IDirect3DVertexBuffer8> buffer;
    ASSERT_EQ(device.CreateVertexBuffer(56, 0, 0x52, MemoryPool::Default, buffer), D3DResult::Ok);
    const char bytes[57] = {};
    EXPECT_EQ(buffer->Fill(0, 57, 0, bytes), D3DResult::InvalidCall) << "more than it holds";
    EXPECT_EQ(buffer->Fill(28, 28, 0, bytes), D3DResult::Ok);
}

// Direct3D clips depth to 0 .. 1 after projection: anything nearer than the near plane
// is not drawn, though OpenGL's own -1 .. 1 would keep some of it.
TEST(OpenGLDevice, ClipsWhatLiesNearerThanTheNearPlane) {
    OffscreenTarget target(QSize(64, 48));
    PuzzleDevice renderer([] { return std::make_unique<OpenGLDirectX8>(); });
    ASSERT_TRUE(renderer.InitDirect3D(&target));
    IDirect3DDevice8& device = *renderer.D3DDevice();
    ASSERT_EQ(device.SetRenderState(RenderState::CullMode, CullNone), D3DResult::Ok);

    for (const float depth : {0.7f, 2.0f}) { // the near plane is at 1
        SCOPED_TRACE(depth);
        std::array<PuzzleVertex, 4> quad{};
        const float corners[4][2] = {{-5, -5}, {-5, 5}, {5, -5}, {5, 5}};
        for (std::size_t i = 0; i < quad.size(); ++i) {
            MakeVertex(quad[i], MakeVector(corners[i][0], corners[i][1], depth), 0, 0xFFFF0000);
        }
        std::unique_ptr<IDirect3DVertexBuffer8> buffer;
        ASSERT_EQ(device.CreateVertexBuffer(sizeof quad, 0, 0x52, MemoryPool::Default, buffer),
                  D3DResult::Ok);
        ASSERT_EQ(buffer->Fill(0, sizeof quad, 0, quad.data()), D3DResult::Ok);
        ASSERT_EQ(device.Clear(0, ClearTarget | ClearZBuffer, 0x7F7F7F, 1, 0), D3DResult::Ok);
        ASSERT_EQ(device.BeginScene(), D3DResult::Ok);
        ASSERT_EQ(device.SetTransform(TransformState::World, MatrixIdentity()), D3DResult::Ok);
        ASSERT_EQ(device.SetTransform(TransformState::View, MatrixIdentity()), D3DResult::Ok);
        ASSERT_EQ(device.SetTransform(TransformState::Projection,
                                      MatrixPerspectiveFovLH(0.785375f, 0.75f, 1, 1000)),
                  D3DResult::Ok);
        ASSERT_EQ(device.SetStreamSource(0, buffer.get(), 28), D3DResult::Ok);
        ASSERT_EQ(device.SetVertexShader(0x52), D3DResult::Ok);
        ASSERT_EQ(device.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2), D3DResult::Ok);
        ASSERT_EQ(device.EndScene(), D3DResult::Ok);
        ASSERT_EQ(device.Present(), D3DResult::Ok);
        const QImage image = GrabFrame(&device);
        EXPECT_EQ(image.pixel(32, 24) & 0xFFFFFF, depth < 1 ? Background : 0xFF0000u);
    }
}

// The same picture as the page's test draws in the browser, on the same device.
TEST(OpenGLDevice, MapsRenderStatesCullingAndDepthAsDirect3DDoes) {
    OffscreenTarget target(QSize(testing::DeviceStatesWidth, testing::DeviceStatesHeight));
    PuzzleDevice renderer([] { return std::make_unique<OpenGLDirectX8>(); });
    ASSERT_TRUE(renderer.InitDirect3D(&target));
    IDirect3DDevice8* device = renderer.D3DDevice();
    const std::vector<std::string> faults = testing::DeviceStateFaults(
        *device, [device](int x, int y) { return std::uint32_t(GrabFrame(device).pixel(x, y)); });
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST(PuzzleWindowOnScreen, PresentsEachFrameToTheWindow) {
    PuzzleWindow window;
    window.resize(Width, Height);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PuzzleRenderer renderer([] { return std::make_unique<OpenGLDirectX8>(); });
    ASSERT_TRUE(renderer.Device().InitDirect3D(&window));
    ASSERT_TRUE(renderer.Device().BuildVertexBuffer());
    ASSERT_EQ(renderer.RenderPuzzle(SolvedFrame(PuzzleMode::Asps)), std::nullopt);

    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    ASSERT_EQ(shown.size(), QSize(Width, Height) * window.devicePixelRatio());
    EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, Background);
    EXPECT_EQ(shown.pixel(OnScreen({0.85f, 0, 1}, 0, 2, 0.02f, 0, 0)) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
} // namespace kelmory
