// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "TileMarks.h"

#include <cassert>
#include <cmath>

namespace kelmory {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr float OuterRadius = 0.17f; // the ring's outer edge
constexpr float InnerRadius = 0.11f; // the ring's inner edge and the disc's
constexpr float DotX = 0.8f;         // the dots' columns, clear of every Asps piece
constexpr float DotSpacing = 0.5f;   // four dots fill the plate's height
constexpr NormalCode FaceNormal = 0;

// One strip made of several: each part joined to the next by repeating the part's last vertex
// and the next one's first, so that the triangles between have no area. Every part starts
// at an even place, where a strip's triangles keep the winding they were laid with: turning
// the way the plate's front face turns, which is the side the device draws.
class StripWriter {
public:
    explicit StripWriter(std::vector<PuzzleVertex>& out) : out_(out) {}

    void BeginPart() {
        if (partStarted_) {
            joinFrom_ = out_.back();
        }
        joining_ = partStarted_;
        partStarted_ = true;
    }
    void Add(float x, float y, std::uint32_t colour) {
        PuzzleVertex vertex;
        MakeVertex(vertex, MakeVector(x, y, 1 + MarkRise), FaceNormal, colour);
        if (joining_) {
            out_.push_back(joinFrom_);
            out_.push_back(vertex);
            joining_ = false;
        }
        out_.push_back(vertex);
    }

private:
    std::vector<PuzzleVertex>& out_;
    PuzzleVertex joinFrom_;
    bool partStarted_ = false;
    bool joining_ = false;
};

float Cos(int step) {
    return static_cast<float>(std::cos(2 * Pi * step / MarkRingSteps));
}
float Sin(int step) {
    return static_cast<float>(std::sin(2 * Pi * step / MarkRingSteps));
}

void LayDot(StripWriter& strip, float x, float y) {
    // The ring: inner and outer edge in turn, all the way round.
    strip.BeginPart();
    for (int step = 0; step <= MarkRingSteps; ++step) {
        strip.Add(x + InnerRadius * Cos(step), y + InnerRadius * Sin(step), WhiteColour);
        strip.Add(x + OuterRadius * Cos(step), y + OuterRadius * Sin(step), WhiteColour);
    }
    // The disc: from its top down to its bottom, zig-zagging between its left and right.
    strip.BeginPart();
    const int quarter = MarkRingSteps / 4;
    strip.Add(x + InnerRadius * Cos(quarter), y + InnerRadius * Sin(quarter), BlackColour);
    for (int step = 1; step < MarkRingSteps / 2; ++step) {
        strip.Add(x + InnerRadius * Cos(quarter + step), y + InnerRadius * Sin(quarter + step),
                  BlackColour);
        strip.Add(x + InnerRadius * Cos(quarter - step), y + InnerRadius * Sin(quarter - step),
                  BlackColour);
    }
    strip.Add(x + InnerRadius * Cos(3 * quarter), y + InnerRadius * Sin(3 * quarter), BlackColour);
}

} // namespace

std::vector<PuzzleVertex> AssembleMarks() {
    std::vector<PuzzleVertex> vertices;
    vertices.reserve(MarkVertexCount);
    for (int mark = 0; mark < MarkCount; ++mark) {
        StripWriter strip(vertices);
        const int perSide = MarkDots(mark) / 2;
        for (const float x : {-DotX, DotX}) {
            for (int dot = 0; dot < perSide; ++dot) {
                LayDot(strip, x,
                       (static_cast<float>(perSide - 1) / 2 - static_cast<float>(dot)) *
                           DotSpacing);
            }
        }
        assert(static_cast<int>(vertices.size()) == MarkSegment(mark).Last() + 1);
    }
    return vertices;
}

} // namespace kelmory
