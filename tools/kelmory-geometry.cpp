// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// kelmory-geometry: the game's geometry seen from outside.
//   --svg FILE       the Asps pieces stacked as one snake (head, body, body, tail) and the
//                    fifteen Boa pieces in their solved places, as the player sees them
//   --vertices FILE  the whole vertex array as the 3D device receives it: 6639 records of
//                    28 bytes, little-endian, nothing else

#include "geometry/Segments.h"
#include "geometry/SliderConstruct.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kelmory::Vector3;

constexpr double TileSize = 100; // pixels per tile
constexpr double Margin = 30;
constexpr double Gutter = 60; // between the Asps column and the Boa board

// The closed outline of a strip: even points down one edge, odd points back up the other.
template <std::size_t N> std::vector<Vector3> ClosedOutline(const std::array<Vector3, N>& strip) {
    std::vector<Vector3> outline;
    for (std::size_t i = 0; i < N; i += 2) {
        outline.push_back(strip[i]);
    }
    for (int i = static_cast<int>(N) - 1 - static_cast<int>(N % 2); i >= 1; i -= 2) {
        outline.push_back(strip[static_cast<std::size_t>(i)]);
    }
    return outline;
}

// Draws a tile at `left`, `top` with the outline on it. The camera sees a tile face from
// the front, where the face's +x points to the screen's left: mirror x to show the piece
// as the player does.
void Tile(std::ostream& svg, double left, double top, const std::vector<Vector3>& outline,
          const char* fill) {
    svg << "<rect x='" << left << "' y='" << top << "' width='" << TileSize << "' height='"
        << TileSize << "' fill='#f4f0e6' stroke='#999' stroke-width='1'/>\n";
    svg << "<polygon fill='" << fill << "' stroke='#000' stroke-width='0.6' points='";
    for (const Vector3& p : outline) {
        svg << left + (1 - p.x) / 2 * TileSize << ',' << top + (1 - p.y) / 2 * TileSize << ' ';
    }
    svg << "'/>\n";
}

bool WriteSvg(const std::string& path) {
    kelmory::SliderConstruct tables;
    tables.BuildBodyShape();
    tables.BuildTailShape();
    tables.BuildHeadShape();
    tables.BuildBoaShapes();

    const double boaLeft = Margin + TileSize + Gutter;
    const double width = boaLeft + 4 * TileSize + Margin;
    const double height = Margin * 2 + 4 * TileSize;
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height
        << "' font-family='sans-serif' font-size='13'>\n"
        << "<rect width='100%' height='100%' fill='white'/>\n"
        << "<text x='" << Margin << "' y='20'>Asps</text>\n"
        << "<text x='" << boaLeft << "' y='20'>Boa, solved, columns 0 to 3</text>\n";
    const std::vector<Vector3> asps[] = {
        ClosedOutline(tables.HeadShape), ClosedOutline(tables.BodyShape),
        ClosedOutline(tables.BodyShape), ClosedOutline(tables.TailShape)};
    for (int row = 0; row < 4; ++row) {
        Tile(svg, Margin, Margin + row * TileSize, asps[row], "#333");
    }
    for (int piece = 1; piece <= kelmory::BoaPieceCount; ++piece) {
        const int column = piece / 4;
        const int row = piece % 4;
        Tile(svg, boaLeft + column * TileSize, Margin + row * TileSize,
             ClosedOutline(tables.BoaPiece(piece)), "#7f5f00");
    }
    svg << "</svg>\n";

    std::ofstream file(path);
    file << svg.str();
    return static_cast<bool>(file);
}

void PutLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    }
}

bool WriteVertices(const std::string& path) {
    kelmory::SliderConstruct tables;
    std::string bytes;
    for (const kelmory::PuzzleVertex& v : tables.AssembleVertices()) {
        for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz}) {
            PutLittleEndian(bytes, std::bit_cast<std::uint32_t>(f));
        }
        PutLittleEndian(bytes, v.colour);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 ||
        (std::strcmp(argv[1], "--svg") != 0 && std::strcmp(argv[1], "--vertices") != 0)) {
        std::cerr << "usage: kelmory-geometry --svg FILE | --vertices FILE\n";
        return 2;
    }
    const std::string path = argv[2];
    const bool written = std::strcmp(argv[1], "--svg") == 0 ? WriteSvg(path) : WriteVertices(path);
    if (!written) {
        std::cerr << "kelmory-geometry: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}
