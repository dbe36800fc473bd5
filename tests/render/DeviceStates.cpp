// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "DeviceStates.h"

#include "geometry/PuzzleVertex.h"
#include "render/MatrixBuilders.h"

#include <array>
#include <cstdio>
#include <memory>

namespace kelmory::testing {

namespace {

// Draws small coloured quads under different render states and compares the pixels shown with
// those expected, to tell whether a device obeys the states the game relies on. Each entry of the
// table gets one cell of a grid, by its index, and changes one state for its own draws.
// DeviceStateFaults fills a vertex buffer, draws the cells in one scene, presents it and then
// reads the middle of each cell through the caller's function. Failed calls and wrong colours are
// gathered as texts, so an empty list means that everything matched.
constexpr std::uint32_t Background = 0x7F7F7F;
constexpr int Columns = 4;
constexpr int Rows = 3;

// The quads of the vertex buffer: each colour twice, turning clockwise on screen and
// counter-clockwise.
enum class Colour { Red, Green, Blue, Yellow };
// Indexed by Colour and so in the same order. The top byte is alpha, which the comparison leaves
// out.
constexpr std::array<std::uint32_t, 4> Argb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};

// The defaults describe a quad that the game's own states would show, so a case spells out only
// what differs.
struct Quad {
    Colour colour;
    bool clockwise = true;
    float depth = 0.5f; // after the projection, which is none: 0 nearest, 1 farthest
};

struct StateCase {
    const char* name;
    RenderState state; // set for the case's draws, and set back to the game's value after
    std::uint32_t value;
    std::vector<Quad> quads; // drawn in this order
    // The colour in the middle of the cell after all the case's quads. Background means that none
    // of them may show.
    std::uint32_t shows;     // 0xRRGGBB
};

// The place in the table decides the cell: entry 5 is in the second row, second column. Pairs of
// cases use the same quads with another state value, so a device that ignores the state fails one
// of them.
const StateCase cases[] = {
    {"culling counter-clockwise triangles keeps a clockwise one",
     RenderState::CullMode,
     CullCounterClockwise,
     {{Colour::Red}},
     0xFF0000},
    {"culling counter-clockwise triangles drops a counter-clockwise one",
     RenderState::CullMode,
     CullCounterClockwise,
     {{Colour::Red, false}},
     Background},
    {"culling clockwise triangles drops a clockwise one",
     RenderState::CullMode,
     CullClockwise,
     {{Colour::Red}},
     Background},
    {"culling clockwise triangles keeps a counter-clockwise one",
     RenderState::CullMode,
     CullClockwise,
     {{Colour::Green, false}},
     0x00FF00},
    {"without culling a counter-clockwise triangle shows",
     RenderState::CullMode,
     CullNone,
     {{Colour::Blue, false}},
     0x0000FF},
    {"the depth test keeps the nearer of two",
     RenderState::ZEnable,
     1,
     {{Colour::Green, true, 0.3f}, {Colour::Red, true, 0.7f}},
     0x00FF00},
    {"the depth test lets the later of two at the same depth through",
     RenderState::ZEnable,
     1,
     {{Colour::Red}, {Colour::Yellow}},
     0xFFFF00},
    {"without the depth test the later of two shows",
     RenderState::ZEnable,
     0,
     {{Colour::Green, true, 0.3f}, {Colour::Red, true, 0.7f}},
     0xFF0000},
    {"lit, a vertex is black: there are no lights",
     RenderState::Lighting,
     1,
     {{Colour::Yellow}},
     0x000000},
    {"what lies nearer than depth 0 is clipped",
     RenderState::ZEnable,
     1,
     {{Colour::Green, true, -0.25f}},
     Background},
    {"what lies just beyond depth 0 shows",
     RenderState::ZEnable,
     1,
     {{Colour::Blue, true, 0.05f}},
     0x0000FF},
};
// Strictly less, so at least one cell is never drawn on and shows whether the clear worked and
// nothing spilled over.
static_assert(std::size(cases) < Columns * Rows, "the last cell stays clear");

// The state the game draws in, which each case changes one of.
std::uint32_t GameValue(RenderState state) {
    // A new state used in the table needs its own case here; otherwise it would be set back to the
    // value for solid filling.
    switch (state) {
    case RenderState::CullMode:
        return CullCounterClockwise;
    case RenderState::ZEnable:
        return 1;
    case RenderState::Lighting:
        return 0;
    case RenderState::FillMode:
        break;
    }
    return FillSolid;
}

// Gives 4 colours * 2 directions * 4 corners = 32 vertices, the clockwise four before the others
// for each colour. FirstVertex counts on this order.
std::vector<PuzzleVertex> QuadVertices() {
    std::vector<PuzzleVertex> vertices;
    for (const std::uint32_t colour : Argb) {
        // As a strip: its first triangle goes up the left side and across to the bottom
        // right, clockwise on the screen (x to the right, y up); the other way round,
        // counter-clockwise.
        for (const bool clockwise : {true, false}) {
            const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
            for (const auto& corner : corners) {
                // Swapping x and y mirrors the quad on its diagonal. It covers the same square,
                // but its corners run the other way round.
                const float x = clockwise ? corner[0] : corner[1];
                const float y = clockwise ? corner[1] : corner[0];
                vertices.emplace_back();
                MakeVertex(vertices.back(), MakeVector(x, y, 0), 0, colour);
            }
        }
    }
    return vertices;
}

std::uint32_t FirstVertex(const Quad& quad) {
    // Eight vertices a colour, four a direction: the counter-clockwise blue quad starts at 2 * 8 +
    // 4 = 20.
    return std::uint32_t(quad.colour) * 8 + (quad.clockwise ? 0 : 4);
}

// Cell `index` row by row from the top left, in clip space and in pixels.
float CellX(int index) {
    // The middle of the column, with -1 at the left edge and 1 at the right: index 5 is in column
    // 1, so -1 + 3 / 4 = -0.25.
    return -1 + float(2 * (index % Columns) + 1) / Columns;
}
float CellY(int index) {
    // Subtracted from 1 because clip space has y upwards while the rows count downwards.
    return 1 - float(2 * (index / Columns) + 1) / Rows;
}
int CellPixelX(int index) {
    // The same middle as CellX, in pixels: column 1 gives 3/8 of the width. Multiplying before
    // dividing keeps the whole-number division from losing the fraction early.
    return (2 * (index % Columns) + 1) * DeviceStatesWidth / (2 * Columns);
}
int CellPixelY(int index) {
    return (2 * (index / Columns) + 1) * DeviceStatesHeight / (2 * Rows);
}

// The quad scaled to half its cell and moved there, at its depth: a row-vector transform,
// scale first.
D3DMatrix PlaceInCell(int index, float depth) {
    D3DMatrix scale = MatrixIdentity();
    // The quad is 2 wide, so it becomes 0.25 wide in a cell of 0.5. The margin keeps neighbouring
    // cells apart.
    scale.m[0][0] = 0.5f / Columns;
    scale.m[1][1] = 0.5f / Rows;
    return MatrixMultiply(scale, MatrixTranslation(CellX(index), CellY(index), depth));
}

std::string Hex(std::uint32_t colour) {
    // The mask limits the number to six digits, which fit with the closing null.
    char text[8];
    std::snprintf(text, sizeof text, "%06X", colour & 0xFFFFFF);
    return text;
}

// Collects what failed.
class Faults {
public:
    void Check(D3DResult result, const char* call) {
        if (result != D3DResult::Ok) {
            faults_.push_back(std::string(call) + " failed: " + ResultName(result));
        }
    }
    void Add(std::string fault) { faults_.push_back(std::move(fault)); }
    // Moves the list out, so it is called once, as the last step before returning.
    std::vector<std::string> Take() { return std::move(faults_); }

private:
    std::vector<std::string> faults_;
};

} // namespace

// The device must already be in the game's states, since each case sets just one of them. The
// picture is taken to be DeviceStatesWidth by DeviceStatesHeight, from which the pixels to read
// are worked out.
std::vector<std::string> DeviceStateFaults(IDirect3DDevice8& device, const ReadPixel& read) {
    Faults faults;
    const std::vector<PuzzleVertex> vertices = QuadVertices();
    const auto bytes = std::uint32_t(vertices.size() * sizeof(PuzzleVertex));
    std::unique_ptr<IDirect3DVertexBuffer8> buffer;
    faults.Check(
        device.CreateVertexBuffer(bytes, 0, PuzzleVertexFormat, MemoryPool::Default, buffer),
        "CreateVertexBuffer");
    // Without a buffer there is nothing to draw, and the colours would only add faults that follow
    // from this one. Other failed calls are noted and the run goes on.
    if (!buffer) {
        return faults.Take();
    }
    faults.Check(buffer->Fill(0, bytes, 0, vertices.data()), "Fill");

    // The depth is cleared to 1, the farthest, so the first quad in a cell passes the depth test.
    faults.Check(device.Clear(0, ClearTarget | ClearZBuffer, Background, 1, 0), "Clear");
    faults.Check(device.BeginScene(), "BeginScene");
    // With view and projection as the identity, the world matrix alone places a quad, and the
    // depth given in the table reaches the clipping unchanged.
    faults.Check(device.SetTransform(TransformState::View, MatrixIdentity()), "SetTransform");
    faults.Check(device.SetTransform(TransformState::Projection, MatrixIdentity()), "SetTransform");
    faults.Check(device.SetStreamSource(0, buffer.get(), PuzzleVertexSize), "SetStreamSource");
    faults.Check(device.SetVertexShader(PuzzleVertexFormat), "SetVertexShader");
    for (int index = 0; index < int(std::size(cases)); ++index) {
        const StateCase& c = cases[index];
        faults.Check(device.SetRenderState(c.state, c.value), "SetRenderState");
        for (const Quad& quad : c.quads) {
            faults.Check(device.SetTransform(TransformState::World, PlaceInCell(index, quad.depth)),
                         "SetTransform");
            // Four vertices as a strip make two triangles.
            faults.Check(device.DrawPrimitive(PrimitiveType::TriangleStrip, FirstVertex(quad), 2),
                         "DrawPrimitive");
        }
        // Set back before the next case, which would otherwise be drawn with two states changed.
        faults.Check(device.SetRenderState(c.state, GameValue(c.state)), "SetRenderState");
    }
    faults.Check(device.EndScene(), "EndScene");
    faults.Check(device.Present(), "Present");

    // Goes over all twelve cells, not just the cases, so the undrawn one is checked against the
    // background too.
    for (int index = 0; index < Columns * Rows; ++index) {
        const bool drawn = index < int(std::size(cases));
        const std::uint32_t expected = drawn ? cases[index].shows : Background;
        const std::uint32_t shown = read(CellPixelX(index), CellPixelY(index)) & 0xFFFFFF;
        if (shown != expected) {
            faults.Add(std::string(drawn ? cases[index].name : "where nothing is drawn") +
                       ": shows " + Hex(shown) + ", not " + Hex(expected));
        }
    }
    return faults.Take();
}

} // namespace kelmory::testing
