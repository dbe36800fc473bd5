// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// libFuzzer target: any bytes, read as a saved puzzle file and taken over by the board as a
// load does. Whatever the bytes, nothing crashes, no tile code above 15 reaches the board and
// the empty cell is always where the board says.

#include "model/SliderHandling.h"
#include "savefile/PuzzleFileCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelmory;
    const DecodeResult decoded = DecodePuzzle({data, size});
    if (decoded.outcome != DecodeOutcome::Puzzle) {
        return 0;
    }
    SliderHandling board;
    board.ResetPuzzle(PuzzleMode::Asps);
    if (!board.SetBoard(decoded.puzzle.grid) || !(board.Gap() == decoded.puzzle.gap)) {
        std::abort();
    }
    int empty = 0;
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            const std::uint8_t code = board.Grid()(column, row);
            if (code > 15) {
                std::abort();
            }
            empty += code == 0;
        }
    }
    if (empty != 1 || board.Grid()(board.Gap().column, board.Gap().row) != 0) {
        std::abort();
    }
    // The board must stay sound through play as well.
    board.ScramblePuzzle();
    (void)board.IsSolved(decoded.puzzle.mode);
    return 0;
}
