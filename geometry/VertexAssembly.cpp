// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Lays every part of the scene into one array in the segment layout of Segments.h.
// A snake piece becomes a side wall (a strip zig-zagging between the outline at z = 1 and
// the same outline raised to z = 1.25) and a front face (the outline's own strip, raised).

#include "Segments.h"
#include "SliderConstruct.h"

namespace kelmory {

namespace {

constexpr float Raise = 0.25f;       // how far a snake piece stands proud of its tile
constexpr NormalCode WallNormal = 4; // walls carry +y, faces +z
constexpr NormalCode FaceNormal = 0;
constexpr std::uint32_t PlateColours[PlateCount] = {WhiteColour, RedColour, YellowColour,
                                                    GreenColour, MagentaColour};

// Writes vertices by number into an array of VertexCount.
class VertexWriter {
public:
    explicit VertexWriter(std::vector<PuzzleVertex>& vertices) : vertices_(vertices) {}

    PuzzleVertex& operator[](int v) { return vertices_[static_cast<std::size_t>(v)]; }

    void Lay(int v, const Vector3& point, NormalCode code, std::uint32_t colour) {
        MakeVertex((*this)[v], point, code, colour);
    }
    void Copy(int from, int to) { (*this)[to] = (*this)[from]; }

    // The point at v and, raised, at v + 1.
    void WallPair(int v, const Vector3& point, std::uint32_t colour) {
        Lay(v, point, WallNormal, colour);
        Copy(v, v + 1);
        (*this)[v + 1].z += Raise;
    }
    void FaceVertex(int v, const Vector3& point, std::uint32_t colour) {
        Lay(v, point, FaceNormal, colour);
        (*this)[v].z += Raise;
    }

private:
    std::vector<PuzzleVertex>& vertices_;
};

template <std::size_t N> const Vector3& At(const std::array<Vector3, N>& table, int index) {
    return table[static_cast<std::size_t>(index)];
}

std::size_t Index(int value) {
    return static_cast<std::size_t>(value);
}

void LayBlocks(VertexWriter& out, const SliderConstruct& tables) {
    for (int f = 0; f < 6; ++f) {
        const auto& core = tables.CoreFaces[Index(f)];
        const auto& cap = tables.CapFaces[Index(f)];
        const auto& plate = tables.PlateFaces[Index(f)];
        for (int j = 0; j < 4; ++j) {
            out.Lay(CoreSegment.first + 4 * f + j, At(tables.CorePoints, core[Index(j)]), core[4],
                    BlackColour);
            if (f < 2) {
                out.Lay(CapEndsSegment.first + 4 * f + j, At(tables.CapPoints, cap[Index(j)]),
                        cap[8], BlackColour);
            } else {
                const int side = CapSidesSegment.first + CapSideVertices * (f - 2);
                out.Lay(side + j, At(tables.CapPoints, cap[Index(j)]), cap[8], BlackColour);
                out.Lay(side + 4 + j, At(tables.CapPoints, cap[Index(j + 4)]), cap[8], BlackColour);
            }
            for (int c = 0; c < PlateCount; ++c) {
                out.Lay(PlateSegment(c).first + 4 * f + j, At(tables.PlatePoints, plate[Index(j)]),
                        plate[4], PlateColours[c]);
            }
        }
    }
}

// A piece whose outline is 61 cross-section pairs: the wall runs down the even points, back
// up the odd ones and closes on its first pair; the face is the outline's own strip.
template <std::size_t N>
void LayPairedPiece(VertexWriter& out, const std::array<Vector3, N>& outline, Segment wall,
                    Segment face, std::uint32_t wallColour, std::uint32_t faceColour) {
    static_assert(N == 122);
    for (int a = 0; a <= 60; ++a) {
        out.WallPair(wall.first + 2 * a, At(outline, 2 * a), wallColour);
        out.WallPair(wall.first + 122 + 2 * a, At(outline, 121 - 2 * a), wallColour);
        out.FaceVertex(face.first + 2 * a, At(outline, 2 * a), faceColour);
        out.FaceVertex(face.first + 2 * a + 1, At(outline, 2 * a + 1), faceColour);
    }
    out.Copy(wall.first, wall.first + 244);
    out.Copy(wall.first + 1, wall.first + 245);
}

void LayTail(VertexWriter& out, const TailOutline& tail) {
    const int wall = TailWallSegment.first;
    const int face = TailFaceSegment.first;
    for (int b = 0; b <= 45; ++b) {
        out.WallPair(wall + 2 * b, At(tail, 2 * b), WallColour);
        out.FaceVertex(face + 2 * b, At(tail, 2 * b), BlackColour);
        if (b < 45) {
            out.WallPair(wall + 92 + 2 * b, At(tail, 89 - 2 * b), WallColour);
            out.FaceVertex(face + 2 * b + 1, At(tail, 2 * b + 1), BlackColour);
        }
    }
    out.Copy(wall, wall + 182);
    out.Copy(wall + 1, wall + 183);
}

// The head's outline starts with a single snout point. Its wall's closing pair doubles as
// the first vertex of the face strip, which therefore keeps the wall's colour and normal.
void LayHead(VertexWriter& out, const HeadOutline& head) {
    const int wall = HeadWallSegment.first;
    const int face = HeadFaceSegment.first;
    out.WallPair(wall, At(head, 0), WallColour);
    out.Copy(wall, wall + 194);
    out.Copy(wall + 1, wall + 195);
    for (int c = 1; c <= 48; ++c) {
        out.WallPair(wall + 2 * c, At(head, 2 * c), WallColour);
        out.WallPair(wall + 96 + 2 * c, At(head, 97 - 2 * c), WallColour);
        out.FaceVertex(face - 1 + 2 * c, At(head, 2 * c - 1), BlackColour);
        out.FaceVertex(face + 2 * c, At(head, 2 * c), BlackColour);
    }
}

// Where a Boa piece ends on a side edge the snake turns the puzzle's corner. The raised edge
// of that end reaches 0.25 beyond the face, as far out as the piece stands proud, so that
// it meets the piece on the neighbouring side.
void ExtendAroundCorner(VertexWriter& out, int piece) {
    float shift = 0;
    if (piece == 3 || piece == 4 || piece == 11) {
        shift = -Raise;
    } else if (piece == 7 || piece == 8 || piece == 15) {
        shift = Raise;
    } else {
        return;
    }
    const int wall = BoaWallSegment(piece).first;
    const int face = BoaFaceSegment(piece).first;
    for (int v : {wall + 121, wall + 123, face + 120, face + 121}) {
        out[v].x += shift;
    }
}

} // namespace

std::vector<PuzzleVertex> SliderConstruct::AssembleVertices() {
    std::vector<PuzzleVertex> vertices(VertexCount);
    VertexWriter out(vertices);

    MakeBlockPoints();
    MakeBlockFaces();
    LayBlocks(out, *this);

    BuildBodyShape();
    LayPairedPiece(out, BodyShape, BodyWallSegment, BodyFaceSegment, WallColour, BlackColour);
    BuildTailShape();
    LayTail(out, TailShape);
    BuildHeadShape();
    LayHead(out, HeadShape);

    BuildBoaShapes();
    for (int piece = 1; piece <= BoaPieceCount; ++piece) {
        LayPairedPiece(out, BoaPiece(piece), BoaWallSegment(piece), BoaFaceSegment(piece),
                       BoaWallColour, BoaFaceColour);
        ExtendAroundCorner(out, piece);
    }
    return vertices;
}

} // namespace kelmory
