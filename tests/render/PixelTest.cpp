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
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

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

// The tiles' marks, seen as a player who cannot tell the plates apart by colour sees them.
// A board with one tile of each snake in column 0, which faces the camera: white, red,
// yellow and green plates from the top down.
TileGrid FourSnakesInFront() {
    const std::array<std::uint8_t, 16> codes = {1, 6, 11, 15, 0,  2,  3,  4,
                                                5, 7, 8,  9,  10, 12, 13, 14};
    TileGrid grid{};
    for (int i = 0; i < 16; ++i) {
        grid(i / 4, i % 4) = codes[static_cast<std::size_t>(i)];
    }
    return grid;
}

using Matrix3 = std::array<std::array<double, 3>, 3>;

// A way of seeing colours: from linear RGB to what reaches the eye, in linear RGB.
struct Vision {
    const char* name;
    Matrix3 matrix;
};

// Full dichromacy after Machado, Oliveira and Fernandes (2009), on linear RGB; and greyscale,
// the luminance alone.
const Vision visions[] = {
    {"greyscale", {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB (D65) of a pixel as `vision` sees it.
std::array<double, 3> SeenLab(QRgb pixel, const Vision& vision) {
    const std::array<double, 3> rgb = {Linear(qRed(pixel)), Linear(qGreen(pixel)),
                                       Linear(qBlue(pixel))};
    std::array<double, 3> seen{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            seen[i] += vision.matrix[i][j] * rgb[j];
        }
        seen[i] = std::clamp(seen[i], 0.0, 1.0);
    }
    const Matrix3 toXyz = {
        {{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};
    const std::array<double, 3> white = {0.95047, 1.0, 1.08883};
    std::array<double, 3> f{};
    for (std::size_t i = 0; i < 3; ++i) {
        double xyz = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            xyz += toXyz[i][j] * seen[j];
        }
        const double t = xyz / white[i];
        f[i] = t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

double DeltaE(QRgb a, QRgb b, const Vision& vision) {
    const std::array<double, 3> p = SeenLab(a, vision);
    const std::array<double, 3> q = SeenLab(b, vision);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The separate spots in which `marked` differs visibly from `plain` for `vision`, inside
// the rectangle: the marks a player sees on that part of the picture.
int VisibleSpots(const QImage& plain, const QImage& marked, const Vision& vision, QRect area) {
    constexpr double Visible = 15; // CIELAB units: far more than a just noticeable difference
    const int w = area.width();
    std::vector<char> spot(static_cast<std::size_t>(w * area.height()), 0);
    const auto at = [&](int x, int y) -> char& {
        return spot[static_cast<std::size_t>((y - area.top()) * w + (x - area.left()))];
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            at(x, y) = DeltaE(plain.pixel(x, y), marked.pixel(x, y), vision) > Visible ? 1 : 0;
        }
    }
    int spots = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (at(x, y) != 1) {
                continue;
            }
            ++spots;
            std::vector<QPoint> open = {QPoint(x, y)};
            at(x, y) = 2;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (area.contains(q) && at(q.x(), q.y()) == 1) {
                        at(q.x(), q.y()) = 2;
                        open.push_back(q);
                    }
                }
            }
        }
    }
    return spots;
}

// Where the tile in column 0 and `row` lies on the picture, its plate's edges included.
QRect TileOnScreen(int row) {
    const QPoint topLeft = OnScreen({-1, 1, 1}, 0, row, 0.02f, 0, 0);
    const QPoint bottomRight = OnScreen({1, -1, 1}, 0, row, 0.02f, 0, 0);
    return QRect(topLeft, bottomRight).normalized();
}

TEST_F(Pixels, MarksTellEachSnakesTilesApartWhereTheColoursDoNot) {
    Frame frame{BoardFrame{FourSnakesInFront(), PuzzleMode::Asps, MovingPart::Nothing(), 0}, {}};
    const QImage plain = Draw(frame);
    frame.marks = true;
    const QImage marked = Draw(frame);
    for (const Vision& vision : visions) {
        SCOPED_TRACE(vision.name);
        for (int row = 0; row < 4; ++row) { // snake `row` on this row
            EXPECT_EQ(VisibleSpots(plain, marked, vision, TileOnScreen(row)), 2 * (row + 1))
                << "row " << row;
        }
    }
}

TEST_F(Pixels, WithoutMarksThePictureIsAsItWas) {
    Frame asps{BoardFrame{FourSnakesInFront(), PuzzleMode::Asps, MovingPart::Nothing(), 0}, {}};
    const QImage before = Draw(asps);
    asps.marks = true;
    const QImage marked = Draw(asps);
    EXPECT_NE(marked, before);
    asps.marks = false;
    EXPECT_EQ(Draw(asps), before) << "the marks go again, and nothing of them stays";

    // Boa's tiles share one plate: there is no snake's colour to tell, and nothing is marked.
    Frame boa = SolvedFrame(PuzzleMode::Boa);
    const QImage boaPlain = Draw(boa);
    boa.marks = true;
    EXPECT_EQ(Draw(boa), boaPlain);
}

TEST_F(Pixels, MarksMoveWithTheirTile) {
    SliderHandling model;
    model.ResetPuzzle(PuzzleMode::Asps);
    model.SlideTile(SlideDirection::Up); // the empty cell is now column 0, row 1; row 2: tile 2
    Frame frame{BoardFrame{model.Grid(), PuzzleMode::Asps, MovingPart::Nothing(), 0}, {}, true};
    // Tile 2 is the white snake's: one dot down each side, at mid-height.
    const auto disc = [](int row) { return OnScreen({0.8f, 0, 1.04f}, 0, row, 0.02f, 0, 0); };
    const auto ring = [](int row) { return OnScreen({0.94f, 0, 1.04f}, 0, row, 0.02f, 0, 0); };

    const QImage atRest = Draw(frame);
    EXPECT_EQ(atRest.pixel(disc(2)) & 0xFFFFFF, 0u);
    EXPECT_NE(atRest.pixel(ring(1)) & 0xFFFFFF, 0xFFFFFFu);

    frame.board.moving = TileAt(0, 2); // all the way up into the empty cell
    frame.board.offset = 2.0f;
    const QImage lifted = Draw(frame);
    EXPECT_EQ(lifted.pixel(disc(1)) & 0xFFFFFF, 0u);
    EXPECT_EQ(lifted.pixel(ring(1)) & 0xFFFFFF, 0xFFFFFFu);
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
