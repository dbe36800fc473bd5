// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The player's record: one entry for each puzzle solved, and what the Records window shows
// of them for each mode. Pure logic: the date and time come in as values, from whatever
// clock the front end reads.

#include "model/SliderHandling.h"
#include "solver/Levels.h"

#include <chrono>
#include <optional>
#include <vector>

namespace kelmory {

// A moment on the player's own calendar and wall clock.
struct DateTime {
    CalendarDate date;
    int hour = 0;   // 0 to 23
    int minute = 0; // 0 to 59
    int second = 0; // 0 to 59 (60 for a leap second)
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Whether the date exists on the calendar (a leap year's 29 February does).
bool IsRealDate(CalendarDate date);
// The days since 1970-01-01 (negative before it), for counting days in a row.
long long DayNumber(CalendarDate date);

// How a puzzle came onto the board.
enum class PuzzleOrigin {
    Scrambled, // New Puzzle, the puzzle at start-up, the next one after a solution, a new mode
    Level,     // a puzzle made for a level of difficulty
    Daily,     // the puzzle of a day
    Loaded,    // a saved file, a link, or a puzzle continued from when the game last ended
};

struct PuzzleStart {
    PuzzleOrigin origin = PuzzleOrigin::Scrambled;
    int level = 0;      // Level: 0 (a beginner's) to LevelCount - 1
    CalendarDate day{}; // Daily: the day whose puzzle it is
    friend bool operator==(const PuzzleStart&, const PuzzleStart&) = default;
};

// One puzzle solved.
struct RecordEntry {
    DateTime solvedAt;
    PuzzleMode mode = PuzzleMode::Asps;
    PuzzleStart start;
    int moves = 0;          // the moves made, less those taken back
    std::optional<int> par; // the fewest moves from its start, when the solver proved it
    bool helped = false;    // a hint or Solve made a move of it
    std::chrono::milliseconds taken{0}; // from the puzzle on the board to solved
    friend bool operator==(const RecordEntry&, const RecordEntry&) = default;
};

// One puzzle of the chart: its moves against its par, if known.
struct ChartPoint {
    int moves = 0;
    std::optional<int> par;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// How many of the last puzzles solved the chart shows.
inline constexpr std::size_t ChartLength = 30;

// What the record says of one mode.
struct ModeStats {
    int solved = 0; // puzzles solved
    // Moves over par of the puzzles whose par was proven: the fewest, and the average.
    std::optional<int> bestOverPar;
    std::optional<double> averageOverPar;
    int dailySolved = 0; // days whose puzzle was solved (each day once)
    int longestRun = 0;  // the most days in a row whose puzzle was solved
    // The days in a row up to today's puzzle, or up to yesterday's while today's waits.
    int presentRun = 0;
    std::vector<ChartPoint> lastSolved; // up to ChartLength, the oldest first
    friend bool operator==(const ModeStats&, const ModeStats&) = default;
};

// The entries of `mode` summed up, `today` by the player's calendar. Entries are taken in
// the order given, the oldest first.
ModeStats StatsFor(const std::vector<RecordEntry>& entries, PuzzleMode mode, CalendarDate today);

} // namespace kelmory
