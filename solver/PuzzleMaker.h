// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Puzzles of a chosen difficulty, graded by their exact par. A walk from a solved board
// draws its moves from its own small generator (SplitMix64, whole numbers only), so that a
// seed gives the same walk on every machine and in every build; the optimal search then
// proves the board's par, and a board outside the band is drawn again. Pure logic.

#include "solver/Levels.h"
#include "solver/Search.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelmory {

// SplitMix64: the same numbers from the same seed everywhere.
class PuzzleRandom {
public:
    explicit PuzzleRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A whole number from 0 to count - 1 (count > 0).
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

private:
    std::uint64_t state_;
};

// A walk of `length` moves from a solved board of the mode, turned to a side drawn from
// `random`, never passing a board twice (shorter only when it is boxed in): its moves taken
// back in turn solve the board, so its par is at most their number.
struct Walk {
    PackedBoard board;
    std::vector<Move> back; // the way back to the solved board
};
Walk WalkFromSolved(PuzzleMode mode, int length, PuzzleRandom& random);

struct MadePuzzle {
    TileGrid grid;
    std::vector<Move> way; // a shortest way to solve it: par is its length
    int tries = 0;         // boards drawn until one was in the band, for the benchmarks
};

// A board of `bound`'s mode whose par lies in `band`, drawn from `seed`, its empty cell
// anywhere: the walk goes outwards as the tables' estimate sees it (so the boards drawn
// depend on the tables too), stops near a par drawn in the band, and the board is kept when
// its par lies in the band. Nothing when stopped.
std::optional<MadePuzzle> MakePuzzle(const LowerBound& bound, ParBand band, std::uint64_t seed,
                                     StopToken stop = {});

// The puzzle of the day: one board a mode for each calendar date, the same everywhere and in
// every later version. Its walk depends on nothing but the date and the mode (no table's
// estimate), and a board is kept by its exact par alone, so whichever tables prove par, the
// same board comes out. Its par lies in the middle level's band, kept here on its own so that
// the levels' bands can change and the days' boards not.
inline constexpr ParBand DailyBand = {20, 26};
std::optional<MadePuzzle> DailyPuzzle(const LowerBound& bound, CalendarDate date,
                                      StopToken stop = {});

} // namespace kelmory
