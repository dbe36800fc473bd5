// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Numbering the places of a pattern, and the tables built over them.

#include "SolverHelpers.h"
#include "solver/PatternTable.h"
#include "solver/SolverTables.h"
#include "solver/TableShelf.h"

#include <gtest/gtest.h>
#include <set>

namespace kelmory::testing {
namespace {

Pattern Boa(std::vector<std::uint8_t> codes) {
    return Pattern{PuzzleMode::Boa, std::move(codes)};
}
Pattern Asps(std::vector<std::uint8_t> codes) {
    return Pattern{PuzzleMode::Asps, std::move(codes)};
}

std::array<std::uint8_t, 16> SameCodes() {
    std::array<std::uint8_t, 16> codes{};
    for (std::size_t code = 0; code < codes.size(); ++code) {
        codes[code] = static_cast<std::uint8_t>(code);
    }
    return codes;
}

TEST(PatternIndexer, CountsEveryPlaceOnce) {
    struct Case {
        const char* name;
        Pattern pattern;
        std::uint64_t places;
    };
    const Case cases[] = {
        {"six Boa tiles: 4 rows x 15 x 14 x ... x 10", Boa({2, 6, 10, 3, 7, 11}), 14414400},
        {"the short Asps snake and a long one, upright only", Asps({1, 2, 3, 5, 6, 7}), 32432400},
        {"a long Asps snake: a pair of look-alikes", Asps({5, 6, 7}), 2 * 15 * 91 * 12},
        {"a head and a long snake: no upside-down twin", Asps({1, 5, 6, 7}), 4 * 15 * 14 * 78 * 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PatternIndexer(c.pattern).Size(), c.places);
    }
}

TEST(PatternIndexer, EveryNumberIsThePlaceItNames) {
    for (const Pattern& pattern : {Boa({1, 2, 3}), Asps({5, 6, 7}), Asps({1, 5, 6, 7})}) {
        SCOPED_TRACE(TableFileName(pattern));
        const PatternIndexer indexer(pattern);
        for (std::uint64_t index = 0; index < indexer.Size(); ++index) {
            const PatternPlace place = indexer.PlaceAt(index);
            ASSERT_EQ(indexer.Index(place), index);
            ASSERT_EQ(place.cells[0] % 4, 0) << "the empty cell turned to column 0";
            const auto cells = static_cast<std::size_t>(indexer.TileCells()) + 1;
            const std::set<int> distinct(place.cells.begin(), place.cells.begin() + cells);
            ASSERT_EQ(distinct.size(), cells);
        }
    }
}

// The same board turned whole, or in Asps turned upside down with every snake read from
// its other end, is as far from solved: it gets the same number.
TEST(PatternIndexer, TwinBoardsShareTheirNumber) {
    StandardRandom random;
    random.Seed(5);
    SliderHandling scrambled(random);
    scrambled.ResetPuzzle(PuzzleMode::Asps);
    scrambled.ScramblePuzzle();
    const PackedBoard board = PackedBoard::From(scrambled.Grid());
    PackedBoard upsideDown{};
    for (int cell = 0; cell < 16; ++cell) {
        const int code = board.Code(cell);
        const int twin = code % 4 == 1 ? code + 2 : code % 4 == 3 ? code - 2 : code;
        const int flipped = cell % 4 + 4 * (3 - cell / 4);
        upsideDown.cells |= std::uint64_t(twin) << (4 * flipped);
    }
    upsideDown = PackedBoard::From(upsideDown.Grid());
    for (const Pattern& pattern : {Asps({5, 6, 7}), Asps({1, 2, 3, 5, 6, 7})}) {
        const PatternIndexer indexer(pattern);
        const std::uint64_t index = indexer.Index(indexer.PlaceOn(board, SameCodes(), false));
        EXPECT_EQ(indexer.Index(indexer.PlaceOn(upsideDown, SameCodes(), false)), index);
        EXPECT_EQ(indexer.Index(indexer.PlaceOn(TurnedWhole(board, 1), SameCodes(), false)), index);
    }
}

// The tables kept in the cache folder are read by these numbers: a change to the numbering
// needs new file names, or old files would be misread. Scrambled boards with the empty cell
// in each row, read by every reading of the game's tables (Boa: the mirrored ones too).
TEST(PatternIndexer, NumbersStayAsTheKeptTablesHaveThem) {
    struct Case {
        PuzzleMode mode;
        std::uint64_t cells;
        std::vector<std::uint64_t> indices; // by reading
    };
    const Case cases[] = {
        {PuzzleMode::Asps, 0x6a6023ebde9a715full, {5862302, 5858391, 5861526}},
        {PuzzleMode::Asps, 0x66f2b5d97e01ea3aull, {23710000, 23710514, 23709057}},
        {PuzzleMode::Asps, 0xfa3ee5a06972d6b1ull, {17817421, 17818556, 17815112}},
        {PuzzleMode::Asps, 0xfab52a63de7e6910ull, {734726, 731005, 733175}},
        {PuzzleMode::Boa, 0xcb029f374ae8d561ull, {11619148, 11258683, 11560452, 11079774}},
        {PuzzleMode::Boa, 0x65f2b4c87e01da39ull, {5179275, 4670725, 5239071, 4601221}},
        {PuzzleMode::Boa, 0xfa3ed4906872c5b1ull, {7346291, 7215625, 7232548, 7338288}},
        {PuzzleMode::Boa, 0xf9b42a63cd7e5810ull, {173013, 536127, 32626, 564325}},
    };
    for (const Case& c : cases) {
        const PackedBoard board = PackedBoard::From(PackedBoard{c.cells, 0}.Grid());
        SCOPED_TRACE(::testing::Message() << board.Grid());
        const TablePlan plan = GameTablePlan(c.mode);
        ASSERT_EQ(plan.readings.size(), c.indices.size());
        for (std::size_t i = 0; i < plan.readings.size(); ++i) {
            const TablePlan::Reading& r = plan.readings[i];
            const PatternIndexer indexer(plan.patterns[r.table]);
            EXPECT_EQ(indexer.Index(indexer.PlaceOn(board, r.codeFor, r.mirrored)), c.indices[i])
                << "reading " << i;
        }
    }
}

// Near solved, a table never says more moves than there are, and where its tiles alone
// are out of place it says exactly how many.
TEST(PatternTable, NeverOverestimatesAndKnowsItsOwnTilesMoves) {
    for (PuzzleMode mode : {PuzzleMode::Boa, PuzzleMode::Asps}) {
        SCOPED_TRACE(ModeCode(mode));
        const TablePlan plan = SmallTablePlan(mode);
        std::vector<PatternTable> tables;
        for (const Pattern& pattern : plan.patterns) {
            tables.push_back(*PatternTable::Build(pattern, 2));
        }
        const ModeTables made(plan, std::move(tables));
        const BoardsByDistance near = SearchOutFrom(ModelSolvedBoards(mode), 5);
        int exact = 0;
        for (const auto& [cells, distance] : near.distance) {
            const PackedBoard board = PackedBoard::From(PackedBoard{cells, 0}.Grid());
            const int estimate = made.Bound().Estimate(made.Bound().Exact(board),
                                                       mode == PuzzleMode::Boa && OddBoa(board));
            ASSERT_LE(estimate, distance) << board.Grid();
            exact += estimate == distance;
        }
        // Every board one move from solved has a followed tile moved, or the empty cell.
        for (const PackedBoard& board : near.atDistance[1]) {
            EXPECT_EQ(made.Bound().Estimate(made.Bound().Exact(board), true), 1) << board.Grid();
        }
        EXPECT_GT(exact, static_cast<int>(near.distance.size()) / 4);
    }
}

// A table read as the mirror image of the board, with the tiles renamed to match, is the
// table of the mirrored tiles; an Asps table read with two snakes swapped is the table of
// the other snake.
TEST(PatternTable, ReadingsStandForTheirTwinPatterns) {
    std::array<std::uint8_t, 16> mirror{};
    std::array<std::uint8_t, 16> thirdSnake = SameCodes();
    for (int code = 0; code < 16; ++code) {
        mirror[static_cast<std::size_t>(code)] =
            static_cast<std::uint8_t>(4 * ((4 - code / 4) % 4) + code % 4);
    }
    for (int part = 1; part < 4; ++part) {
        std::swap(thirdSnake[static_cast<std::size_t>(4 + part)],
                  thirdSnake[static_cast<std::size_t>(12 + part)]);
    }
    struct Case {
        const char* name;
        Pattern read;
        Pattern twin;
        std::array<std::uint8_t, 16> codeFor;
        bool mirrored;
    };
    const Case cases[] = {
        {"Boa mirrored", Boa({1, 4, 5, 9}), Boa({1, 12, 13, 9}), mirror, true},
        {"Asps snakes swapped", Asps({1, 5, 6, 7}), Asps({1, 13, 14, 15}), thirdSnake, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PatternTable read = *PatternTable::Build(c.read, 1);
        const PatternTable twin = *PatternTable::Build(c.twin, 1);
        StandardRandom random;
        random.Seed(11);
        SliderHandling model(random);
        model.ResetPuzzle(c.read.mode);
        for (int i = 0; i < 20; ++i) {
            model.ScramblePuzzle();
            const PackedBoard board = PackedBoard::From(model.Grid());
            EXPECT_EQ(ExactMoves(read, board, c.codeFor, c.mirrored),
                      ExactMoves(twin, board, SameCodes(), false))
                << model.Grid();
        }
    }
}

TEST(PatternTable, TakesPackedEntriesOfTheRightSizeOnly) {
    const Pattern pattern = Boa({1, 2, 3});
    EXPECT_TRUE(PatternTable::FromBytes(pattern, std::vector<std::uint8_t>(10920 / 4)));
    EXPECT_FALSE(PatternTable::FromBytes(pattern, std::vector<std::uint8_t>(10920 / 4 - 1)));
    EXPECT_FALSE(PatternTable::FromBytes(pattern, {}));
}

TEST(PatternTable, BuildingStopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(PatternTable::Build(Boa({1, 2, 3}), 2, stop.get_token()));
}

} // namespace
} // namespace kelmory::testing
