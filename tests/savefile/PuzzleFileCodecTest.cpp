// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "savefile/PuzzleFileCodec.h"

#include "tests/model/BoardHelpers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace kelmory {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Four signature bytes, the mode as two bytes with the low one first, then one code for each of
// the 16 cells: 22 in all. The changed files below rely on these offsets: 4 and 5 are the mode, 6
// the empty first cell and 21 the last code.
const Bytes boaSolvedFile = {0xAF, 0x7A, 0x0F, 0x00, 0x01, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04,
                             0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};

TEST(PuzzleFileCodec, EncodesTheSolvedBoaAsItsKnownBytes) {
    SliderHandling model;
    model.ResetPuzzle(PuzzleMode::Boa);
    const PuzzleFileBytes bytes = EncodePuzzle(PuzzleMode::Boa, model.Grid());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), boaSolvedFile);
}

// Seeds 1 to 20 alternate between the modes, so boards with repeated codes, as Asps has, are
// covered too. The file has no field for the gap; the decoder has to find it from the code 0.
TEST(PuzzleFileCodec, DecodingGivesBackWhatWasEncoded) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        StandardRandom random;
        random.Seed(seed);
        SliderHandling model(random);
        const PuzzleMode mode = seed % 2 == 0 ? PuzzleMode::Asps : PuzzleMode::Boa;
        model.ResetPuzzle(mode);
        model.ScramblePuzzle();

        const PuzzleFileBytes bytes = EncodePuzzle(mode, model.Grid());
        const DecodeResult decoded = DecodePuzzle(bytes);
        ASSERT_EQ(decoded.outcome, DecodeOutcome::Puzzle);
        EXPECT_EQ(decoded.puzzle.mode, mode);
        EXPECT_EQ(decoded.puzzle.grid, model.Grid());
        EXPECT_EQ(decoded.puzzle.gap, model.Gap());
    }
}

TEST(PuzzleFileCodec, StoresTheGridColumnByColumn) {
    const TileGrid grid =
        testing::FromRows({{{4, 8, 12, 0}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}}});
    const PuzzleFileBytes bytes = EncodePuzzle(PuzzleMode::Asps, grid);
    // The rows are read downwards: column 0 of the grid gives 4, 1, 2, 3. The two leading zeros
    // are the Asps mode, which follows the four signature bytes skipped here.
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.end()),
              (Bytes{0, 0, 4, 1, 2, 3, 8, 5, 6, 7, 12, 9, 10, 11, 0, 13, 14, 15}));
    const DecodeResult decoded = DecodePuzzle(bytes);
    ASSERT_EQ(decoded.outcome, DecodeOutcome::Puzzle);
    EXPECT_EQ(decoded.puzzle.gap, (Cell{3, 0}));
}

// Works on a copy, so boaSolvedFile stays whole for the next case; at() throws for an offset past
// the end instead of writing there.
Bytes Changed(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

TEST(PuzzleFileCodec, SortsEveryFileIntoPuzzleNotAPuzzleOrCorrupt) {
    Bytes longer = boaSolvedFile;
    longer.push_back(0x42);
    struct Case {
        const char* name;
        Bytes bytes;
        DecodeOutcome outcome;
    };
    // Without the whole signature a file is not a puzzle file, whatever follows; with it, a bad
    // length, mode or code makes it corrupt. Repeated codes are accepted: offset 10 set to 5 gives
    // two 5s and still decodes.
    const Case cases[] = {
        {"empty file", {}, DecodeOutcome::NotAPuzzleFile},
        {"three bytes of the signature", {0xAF, 0x7A, 0x0F}, DecodeOutcome::NotAPuzzleFile},
        {"wrong signature, valid rest", Changed(boaSolvedFile, 3, 0x01),
         DecodeOutcome::NotAPuzzleFile},
        {"signature alone", Bytes(boaSolvedFile.begin(), boaSolvedFile.begin() + 4),
         DecodeOutcome::Corrupt},
        {"mode 02 00", Changed(boaSolvedFile, 4, 0x02), DecodeOutcome::Corrupt},
        {"mode FF FF", Changed(Changed(boaSolvedFile, 4, 0xFF), 5, 0xFF), DecodeOutcome::Corrupt},
        {"mode 01 01", Changed(boaSolvedFile, 5, 0x01), DecodeOutcome::Corrupt},
        {"21 bytes", Bytes(boaSolvedFile.begin(), boaSolvedFile.end() - 1), DecodeOutcome::Corrupt},
        {"a code of 16", Changed(boaSolvedFile, 21, 16), DecodeOutcome::Corrupt},
        {"a code of 255", Changed(boaSolvedFile, 10, 0xFF), DecodeOutcome::Corrupt},
        {"two empty cells", Changed(boaSolvedFile, 21, 0), DecodeOutcome::Corrupt},
        {"no empty cell", Changed(boaSolvedFile, 6, 1), DecodeOutcome::Corrupt},
        {"23 bytes, valid", longer, DecodeOutcome::Puzzle},
        {"Asps codes in Boa mode are taken as they stand", Changed(boaSolvedFile, 10, 5),
         DecodeOutcome::Puzzle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Decode from a heap copy of exactly the file's size, so that AddressSanitizer
        // catches any read past its end.
        const auto copy = std::make_unique<std::uint8_t[]>(c.bytes.size());
        std::copy(c.bytes.begin(), c.bytes.end(), copy.get());
        // For the empty file the pointer is still not null, as an array of size zero is allocated.
        const DecodeResult decoded = DecodePuzzle({copy.get(), c.bytes.size()});
        EXPECT_EQ(decoded.outcome, c.outcome);
    }
}

TEST(PuzzleFileCodec, ALongerFileDecodesAsItsFirst22Bytes) {
    Bytes longer = boaSolvedFile;
    // Read as codes, these would be a second empty cell and two values above 15, so the file
    // decodes only if they are ignored.
    longer.insert(longer.end(), {0x00, 0x10, 0xFF});
    const DecodeResult decoded = DecodePuzzle(longer);
    ASSERT_EQ(decoded.outcome, DecodeOutcome::Puzzle);
    EXPECT_EQ(decoded.puzzle.mode, PuzzleMode::Boa);
    EXPECT_EQ(decoded.puzzle.grid, testing::FromRows(testing::BoaSolvedRows));
    EXPECT_EQ(decoded.puzzle.gap, (Cell{0, 0}));
}

} // namespace
} // namespace kelmory
