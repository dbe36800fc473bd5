// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Picking against the picture: each frame is drawn on the real OpenGL device with every
// cell's tile in a colour of its own (an ID drawing), and every pixel of it is picked. Where
// a tile is drawn, the pick must name that tile's cell, but for a few pixels on its edges.

#include "render/Picking.h"

#include "Frames.h"
#include "geometry/SliderConstruct.h"
#include "render/PuzzleRenderer.h"
#include "render/opengl/OffscreenTarget.h"
#include "render/opengl/OpenGLDirect3D.h"

#include <QImage>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace kelmory {
namespace {

using testing::TileAt;

constexpr int CellCount = BoardSize * BoardSize;
constexpr int Axle = CellCount; // the column and the caps
constexpr int Background = Axle + 1;
constexpr int Unknown = Axle + 2;

// A cell's own colour: its number in red, with a green and blue no other colour has.
std::uint32_t IdColour(int owner) {
    if (owner == Axle) {
        return 0xFF00FF00;
    }
    return 0xFF000000 | std::uint32_t(10 + 15 * owner) << 16 | 0x40C0;
}

int OwnerOf(QRgb pixel) {
    const int red = qRed(pixel);
    if (qGreen(pixel) == 0x40 && qBlue(pixel) == 0xC0 && (red - 10) % 15 == 0) {
        return (red - 10) / 15;
    }
    if ((pixel & 0xFFFFFF) == 0x00FF00) {
        return Axle;
    }
    return (pixel & 0xFFFFFF) == 0x7F7F7F ? Background : Unknown;
}

int CellNumber(Cell cell) {
    return 4 * cell.column + cell.row;
}

// Hands the device every call of a frame, but draws each part of the puzzle from a copy of
// the vertex buffer painted in its owner's colour. The frame draws the column and the two
// caps first (six strips each), then each tile, column by column down the rows: its plate
// (six quads) and its piece (a wall and a face).
class IdPainter final : public IDirect3DDevice8 {
public:
    IdPainter(IDirect3DDevice8& device, const std::vector<IDirect3DVertexBuffer8*>& buffers,
              const TileGrid& grid)
        : device_(device), buffers_(buffers) {
        owners_.assign(18, Axle);
        for (int column = 0; column < BoardSize; ++column) {
            for (int row = 0; row < BoardSize; ++row) {
                if (grid(column, row) != 0) {
                    owners_.insert(owners_.end(), 8, 4 * column + row);
                }
            }
        }
    }
    bool DrewEveryPart() const { return draws_ == owners_.size(); }

    D3DResult SetRenderState(RenderState state, std::uint32_t value) override {
        return device_.SetRenderState(state, value);
    }
    D3DResult CreateVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t format,
                                 MemoryPool pool,
                                 std::unique_ptr<IDirect3DVertexBuffer8>& buffer) override {
        return device_.CreateVertexBuffer(length, usage, format, pool, buffer);
    }
    D3DResult Clear(std::uint32_t rects, std::uint32_t flags, std::uint32_t colour, float z,
                    std::uint32_t stencil) override {
        return device_.Clear(rects, flags, colour, z, stencil);
    }
    D3DResult BeginScene() override { return device_.BeginScene(); }
    D3DResult EndScene() override { return device_.EndScene(); }
    D3DResult Present() override { return device_.Present(); }
    D3DResult SetStreamSource(std::uint32_t stream, IDirect3DVertexBuffer8* buffer,
                              std::uint32_t stride) override {
        return device_.SetStreamSource(stream, buffer, stride);
    }
    D3DResult SetVertexShader(std::uint32_t format) override {
        return device_.SetVertexShader(format);
    }
    D3DResult SetTransform(TransformState state, const D3DMatrix& matrix) override {
        return device_.SetTransform(state, matrix);
    }
    D3DResult MultiplyTransform(TransformState state, const D3DMatrix& matrix) override {
        return device_.MultiplyTransform(state, matrix);
    }
    D3DResult DrawPrimitive(PrimitiveType type, std::uint32_t start, std::uint32_t count) override {
        if (draws_ >= owners_.size()) {
            return D3DResult::InvalidCall;
        }
        const auto owner = static_cast<std::size_t>(owners_[draws_++]);
        const D3DResult streamed = device_.SetStreamSource(0, buffers_[owner], PuzzleVertexSize);
        return streamed != D3DResult::Ok ? streamed : device_.DrawPrimitive(type, start, count);
    }

private:
    IDirect3DDevice8& device_;
    const std::vector<IDirect3DVertexBuffer8*>& buffers_;
    std::vector<int> owners_;
    std::size_t draws_ = 0;
};

struct View {
    std::string name;
    Frame frame;
    QSize size{476, 356}; // the 3D view of the window and of the page
};

TileGrid Scrambled(PuzzleMode mode, std::uint64_t seed) {
    StandardRandom random;
    random.Seed(seed);
    SliderHandling model(random);
    model.ResetPuzzle(mode);
    model.ScramblePuzzle();
    return model.Grid();
}

Frame FrameOf(PuzzleMode mode, const TileGrid& grid, ViewValues view,
              MovingPart moving = MovingPart::Nothing(), float offset = 0) {
    return Frame{BoardFrame{grid, mode, moving, offset}, view};
}

// Twelve views round and over the puzzle in both modes, then turned layers, lifted tiles and
// other sizes.
std::vector<View> Views() {
    using M = PuzzleMode;
    const TileGrid asps = testing::SolvedFrame(M::Asps).board.grid;
    const TileGrid boa = testing::SolvedFrame(M::Boa).board.grid;
    const TileGrid aspsScrambled = Scrambled(M::Asps, 7);
    const TileGrid boaScrambled = Scrambled(M::Boa, 11);
    Cell gap;
    FindGap(boaScrambled, gap);
    const MovingPart lifted = TileAt(gap.column, gap.row == 3 ? 2 : gap.row + 1);
    return {
        {"Asps at rest", FrameOf(M::Asps, asps, {0, 0})},
        {"Asps a quarter turned", FrameOf(M::Asps, asps, {157, 0})},
        {"Asps half turned", FrameOf(M::Asps, asps, {314, 0})},
        {"Asps a quarter back", FrameOf(M::Asps, asps, {-157, 0})},
        {"Asps from above", FrameOf(M::Asps, asps, {0, 105})},
        {"Asps from below", FrameOf(M::Asps, asps, {0, -105})},
        {"Boa at rest", FrameOf(M::Boa, boa, {0, 0})},
        {"Boa turned and raised", FrameOf(M::Boa, boa, {78, 52})},
        {"Boa scrambled, turned back and lowered", FrameOf(M::Boa, boaScrambled, {-200, -80})},
        {"Asps scrambled, a little turned", FrameOf(M::Asps, aspsScrambled, {45, 30})},
        {"Boa scrambled from above at the back", FrameOf(M::Boa, boaScrambled, {-314, 105})},
        {"Asps scrambled from below", FrameOf(M::Asps, aspsScrambled, {250, -60})},
        {"the top layer part of a turn",
         FrameOf(M::Asps, aspsScrambled, {30, 40}, MovingPart::TurningLayer(Layer::Top), 0.7f)},
        {"the bottom layer part of a turn",
         FrameOf(M::Boa, boaScrambled, {-60, -90}, MovingPart::TurningLayer(Layer::Bottom), -0.4f)},
        {"a tile part of the way up", FrameOf(M::Boa, boaScrambled, {100, 20}, lifted, 1.0f)},
        {"a tall view", FrameOf(M::Asps, aspsScrambled, {120, 70}), QSize(300, 400)},
        {"twice the density", FrameOf(M::Boa, boa, {-90, 35}), QSize(952, 712)},
    };
}

class Picking : public ::testing::Test {
protected:
    // The frame's ID drawing at `size`.
    QImage IdDrawing(const Frame& frame, QSize size) {
        OffscreenTarget target(size);
        PuzzleDevice device([] { return std::make_unique<OpenGLDirectX8>(); });
        EXPECT_TRUE(device.InitDirect3D(&target)) << "no OpenGL 3.3 device";
        EXPECT_TRUE(device.BuildVertexBuffer());
        if (device.D3DDevice() == nullptr) {
            return {};
        }
        std::vector<std::unique_ptr<IDirect3DVertexBuffer8>> owned;
        std::vector<IDirect3DVertexBuffer8*> buffers;
        const std::vector<PuzzleVertex> vertices = SliderConstruct{}.AssembleVertices();
        for (int owner = 0; owner <= Axle; ++owner) {
            std::vector<PuzzleVertex> painted = vertices;
            for (PuzzleVertex& vertex : painted) {
                vertex.colour = IdColour(owner);
            }
            const auto bytes = static_cast<std::uint32_t>(painted.size() * PuzzleVertexSize);
            owned.emplace_back();
            EXPECT_EQ(device.D3DDevice()->CreateVertexBuffer(bytes, 0, PuzzleVertexFormat,
                                                             MemoryPool::Default, owned.back()),
                      D3DResult::Ok);
            EXPECT_EQ(owned.back()->Fill(0, bytes, 0, painted.data()), D3DResult::Ok);
            buffers.push_back(owned.back().get());
        }
        IdPainter painter(*device.D3DDevice(), buffers, frame.board.grid);
        EXPECT_EQ(DrawFrame(painter, device.VertexBuffer(), frame), std::nullopt);
        EXPECT_TRUE(painter.DrewEveryPart());
        return GrabFrame(device.D3DDevice());
    }
};

// Whether a pixel lies on an edge of what is drawn: a neighbour shows another owner.
bool OnEdge(const QImage& image, int x, int y) {
    const int owner = OwnerOf(image.pixel(x, y));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint near(x + dx, y + dy);
            if (image.rect().contains(near) && OwnerOf(image.pixel(near)) != owner) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(Picking, NamesTheTileDrawnUnderEveryPixelButOnSomeEdges) {
    for (const View& view : Views()) {
        SCOPED_TRACE(view.name);
        const QImage drawing = IdDrawing(view.frame, view.size);
        ASSERT_EQ(drawing.size(), view.size);
        const PickScene scene(view.frame,
                              ViewSize{double(view.size.width()), double(view.size.height())});
        int tilePixels = 0;
        int named = 0;
        std::ostringstream farFromEdges;
        int farCount = 0;
        for (int y = 0; y < drawing.height(); ++y) {
            for (int x = 0; x < drawing.width(); ++x) {
                const int owner = OwnerOf(drawing.pixel(x, y));
                ASSERT_NE(owner, Unknown) << "a colour of no part at " << x << ", " << y;
                const Pick pick = scene.At(ViewPoint{x + 0.5, y + 0.5});
                const bool pickedTile = pick.kind == Pick::Kind::Tile;
                const bool agrees =
                    owner < CellCount ? pickedTile && CellNumber(pick.cell) == owner : !pickedTile;
                tilePixels += owner < CellCount ? 1 : 0;
                named += owner < CellCount && agrees ? 1 : 0;
                if (!agrees && !OnEdge(drawing, x, y)) {
                    if (++farCount <= 5) {
                        farFromEdges << " (" << x << ", " << y << ": drawn " << owner << ", picked "
                                     << int(pick.kind) << " " << CellNumber(pick.cell) << ")";
                    }
                }
            }
        }
        ASSERT_GT(tilePixels, 0);
        const double share = double(named) / tilePixels;
        std::cout << view.name << ": " << named << " of " << tilePixels << " tile pixels named ("
                  << 100 * share << " %)\n";
        EXPECT_GE(share, 0.995) << named << " of " << tilePixels;
        EXPECT_EQ(farCount, 0) << "disagreements away from every edge:" << farFromEdges.str();
    }
}

// Through the hole of the empty cell the black column shows: the pick names the empty cell,
// and beyond the puzzle nothing.
TEST_F(Picking, NamesTheEmptyCellWhereTheColumnShowsThroughIt) {
    const Frame frame = testing::SolvedFrame(PuzzleMode::Asps); // empty cell: column 0, row 0
    const QImage drawing = IdDrawing(frame, QSize(476, 356));
    const ViewSize size{476, 356};
    const ViewPoint middle = Project(frame.view, size, MakeVector(0, 3, 1.02f));
    EXPECT_EQ(OwnerOf(drawing.pixel(int(middle.x), int(middle.y))), Axle);
    EXPECT_EQ(PickAt(frame, size, middle), (Pick{Pick::Kind::EmptyCell, Cell{0, 0}, {}}));
    EXPECT_EQ(PickAt(frame, size, ViewPoint{2, 2}).kind, Pick::Kind::Nothing);
}

} // namespace
} // namespace kelmory
