// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The levels a puzzle can be asked for, each a band of exact par. Pure logic.

#include <algorithm>
#include <array>

namespace kelmory {

// Par from `lowest` to `highest` moves, both counted in.
struct ParBand {
    int lowest = 0;
    int highest = 0;
    bool Holds(int par) const { return par >= lowest && par <= highest; }
    friend bool operator==(const ParBand&, const ParBand&) = default;
};

// Five levels, a beginner's (0) to an expert's (4), the same in both modes. Chosen from the
// par of made puzzles (see level_bench): the bands lie apart, each can be made in both modes
// (in "Boa", whose par has its board's parity, with either parity), and the expert's, which
// takes longest, is made within a second.
inline constexpr int LevelCount = 5;
inline constexpr std::array<ParBand, LevelCount> LevelBands = {{
    {6, 10},
    {12, 18},
    {20, 26},
    {30, 36},
    {40, 46},
}};

inline ParBand LevelBand(int level) {
    return LevelBands[static_cast<std::size_t>(std::clamp(level, 0, LevelCount - 1))];
}

// A day of the calendar, for the puzzle of the day.
struct CalendarDate {
    int year = 2026;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

} // namespace kelmory
