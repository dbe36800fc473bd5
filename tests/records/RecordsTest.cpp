// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// What the record adds up to for each mode: moves over par where par was proven, and the
// days in a row whose puzzle was solved, across the ends of months and years.

#include "records/Records.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

// Checks the sums taken from a list of solved puzzles: how many were solved in a mode, the moves
// over par, the points of the chart, and the runs of days with a daily puzzle solved. Solved and
// DailySolved build the entries; a test hands a list of them to StatsFor with a mode and today's
// date, and compares the ModeStats that comes back. The calendar functions are checked by
// themselves, since runs go over the ends of months and years. Today is passed in, so the expected
// runs do not hang on the clock.
RecordEntry Solved(int moves, std::optional<int> par, PuzzleMode mode = PuzzleMode::Asps) {
    RecordEntry entry;
    entry.solvedAt = DateTime{{2026, 12, 18}, 12, 0, 0};
    entry.mode = mode;
    entry.moves = moves;
    entry.par = par;
    return entry;
}

// The day goes into both the moment of solving and the puzzle's start, so the two agree in these
// entries. The origin Daily sets them apart from what Solved alone makes.
RecordEntry DailySolved(CalendarDate day, PuzzleMode mode = PuzzleMode::Asps) {
    RecordEntry entry = Solved(30, 28, mode);
    entry.solvedAt.date = day;
    entry.start = PuzzleStart{PuzzleOrigin::Daily, 0, day};
    return entry;
}

// Day 0 is 1 January 1970. The differences pin the Gregorian leap rule: 2100 divides by 100 but
// not by 400, so 1 March follows 28 February directly.
TEST(DayNumber, CountsAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(DayNumber({2026, 12, 18}), 20805);
    EXPECT_EQ(DayNumber({2025, 1, 1}) - DayNumber({2024, 12, 31}), 1);
    EXPECT_EQ(DayNumber({2024, 3, 1}) - DayNumber({2024, 2, 28}), 2) << "a leap year";
    EXPECT_EQ(DayNumber({2100, 3, 1}) - DayNumber({2100, 2, 28}), 1) << "a century, no leap";
    EXPECT_EQ(DayNumber({2000, 3, 1}) - DayNumber({2000, 2, 28}), 2) << "every 400 years, a leap";
    EXPECT_TRUE(IsRealDate({2024, 2, 29}));
    EXPECT_FALSE(IsRealDate({2026, 2, 29}));
    EXPECT_FALSE(IsRealDate({2026, 4, 31}));
    EXPECT_FALSE(IsRealDate({2026, 13, 1}));
}

TEST(ModeStats, MovesOverParCountOnlyPuzzlesWithProvenParAndOnlyOfTheMode) {
    // The four Asps entries are 3, unknown, 0 and 7 over par. All four count as solved, but the
    // average divides by the three that have a par: 10 / 3.
    const std::vector<RecordEntry> entries = {Solved(34, 31), Solved(50, std::nullopt),
                                              Solved(20, 20), Solved(12, 10, PuzzleMode::Boa),
                                              Solved(45, 38)};
    const ModeStats asps = StatsFor(entries, PuzzleMode::Asps, {2026, 12, 18});
    EXPECT_EQ(asps.solved, 4);
    EXPECT_EQ(asps.bestOverPar, 0);
    ASSERT_TRUE(asps.averageOverPar.has_value());
    EXPECT_DOUBLE_EQ(*asps.averageOverPar, (3 + 0 + 7) / 3.0);
    // The chart keeps the entry without a par, in its place, and passes over the Boa entry that
    // stood between 20 and 45.
    EXPECT_EQ(asps.lastSolved,
              (std::vector<ChartPoint>{{34, 31}, {50, std::nullopt}, {20, 20}, {45, 38}}));
    const ModeStats boa = StatsFor(entries, PuzzleMode::Boa, {2026, 12, 18});
    EXPECT_EQ(boa.solved, 1);
    EXPECT_EQ(boa.bestOverPar, 2);

    // Without any par, best and average must be empty rather than 0, because 0 means solved
    // exactly at par.
    const ModeStats withoutPar =
        StatsFor({Solved(50, std::nullopt)}, PuzzleMode::Asps, {2026, 12, 18});
    EXPECT_EQ(withoutPar.solved, 1);
    EXPECT_EQ(withoutPar.bestOverPar, std::nullopt);
    EXPECT_EQ(withoutPar.averageOverPar, std::nullopt);
    EXPECT_EQ(StatsFor({}, PuzzleMode::Asps, {2026, 12, 18}), ModeStats{});
}

TEST(ModeStats, TheChartHoldsTheLastThirtyOldestFirst) {
    std::vector<RecordEntry> entries;
    // The moves run from 10 to 49, so each value tells its place in the list: the last thirty
    // begin at 20.
    for (int i = 0; i < 40; ++i) {
        entries.push_back(Solved(10 + i, 10));
    }
    const ModeStats stats = StatsFor(entries, PuzzleMode::Asps, {2026, 12, 18});
    ASSERT_EQ(stats.lastSolved.size(), ChartLength);
    EXPECT_EQ(stats.lastSolved.front().moves, 20);
    EXPECT_EQ(stats.lastSolved.back().moves, 49);
    EXPECT_EQ(stats.solved, 40);
}

struct RunCase {
    const char* name;
    std::vector<CalendarDate> days; // days whose puzzle was solved, in the order solved
    CalendarDate today;
    // Counts distinct days, not entries: 17, 17 and 18 December give 2.
    int dailySolved;
    int longest;
    // The run that reaches today or yesterday. One that ended on the 16th counts as 0 on the 18th,
    // though it can still be the longest.
    int present;
};

class DaysInARow : public ::testing::TestWithParam<RunCase> {};

TEST_P(DaysInARow, CountDailyPuzzlesByTheirDay) {
    const RunCase& c = GetParam();
    std::vector<RecordEntry> entries;
    for (const CalendarDate day : c.days) {
        entries.push_back(DailySolved(day));
    }
    entries.push_back(Solved(20, 18));                               // not a daily puzzle
    // Were this entry counted, the case None would show one daily puzzle instead of none.
    entries.push_back(DailySolved({2026, 12, 17}, PuzzleMode::Boa)); // the other mode's
    const ModeStats stats = StatsFor(entries, PuzzleMode::Asps, c.today);
    EXPECT_EQ(stats.dailySolved, c.dailySolved);
    EXPECT_EQ(stats.longestRun, c.longest);
    EXPECT_EQ(stats.presentRun, c.present);
}

// The case's name becomes part of the test's name, so it must be unique here and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Records, DaysInARow,
    ::testing::Values(
        RunCase{"None", {}, {2026, 12, 18}, 0, 0, 0},
        RunCase{"TodayOnly", {{2026, 12, 18}}, {2026, 12, 18}, 1, 1, 1},
        RunCase{
            "OverAMonthsEnd", {{2026, 1, 30}, {2026, 1, 31}, {2026, 2, 1}}, {2026, 2, 1}, 3, 3, 3},
        RunCase{"OverAYearsEndUpToYesterday",
                {{2025, 12, 30}, {2025, 12, 31}, {2026, 1, 1}},
                {2026, 1, 2},
                3,
                3,
                3},
        RunCase{
            "OverALeapDay", {{2024, 2, 28}, {2024, 2, 29}, {2024, 3, 1}}, {2024, 3, 1}, 3, 3, 3},
        RunCase{
            "AGapInFebruaryOfACommonYear", {{2026, 2, 28}, {2026, 3, 2}}, {2026, 3, 2}, 2, 1, 1},
        RunCase{"BrokenTwoDaysAgo",
                {{2026, 12, 10}, {2026, 12, 11}, {2026, 12, 16}},
                {2026, 12, 18},
                3,
                2,
                0},
        RunCase{"ALongerRunBeforeTheGap",
                {{2026, 11, 1}, {2026, 11, 2}, {2026, 11, 3}, {2026, 12, 17}, {2026, 12, 18}},
                {2026, 12, 18},
                5,
                3,
                2},
        RunCase{"ADaySolvedTwiceCountsOnce",
                {{2026, 12, 17}, {2026, 12, 17}, {2026, 12, 18}},
                {2026, 12, 18},
                2,
                2,
                2},
        RunCase{"SolvedOutOfOrder",
                {{2026, 12, 18}, {2026, 12, 16}, {2026, 12, 17}},
                {2026, 12, 19},
                3,
                3,
                3}),
    [](const ::testing::TestParamInfo<RunCase>& c) { return c.param.name; });

} // namespace
} // namespace kelmory
