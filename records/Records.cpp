// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Records.h"

#include <algorithm>
#include <set>

namespace kelmory {

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// How many days in a row among `days` end at `last`.
int RunEndingAt(const std::set<long long>& days, long long last) {
    int run = 0;
    for (long long day = last; days.contains(day); --day) {
        ++run;
    }
    return run;
}

} // namespace

bool IsRealDate(CalendarDate date) {
    // The month's range is tested before DaysInMonth is called, which keeps its table index in
    // bounds.
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

// Counted on the proleptic Gregorian calendar, from the March-based year so that the leap
// day falls at a year's end.
long long DayNumber(CalendarDate date) {
    // January and February count as months 10 and 11 of the year before.
    const long long year = date.year - (date.month <= 2 ? 1 : 0);
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long month = date.month > 2 ? date.month - 3 : date.month + 9;
    // The fraction gives the days before the month, counted from March: 0 for March, 31 for April,
    // 61 for May.
    const long long dayOfYear = (153 * month + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years hold 146097 days; the last term makes 1970-01-01 day 0.
    return era * 146097 + dayOfEra - 719468;
}

ModeStats StatsFor(const std::vector<RecordEntry>& entries, PuzzleMode mode, CalendarDate today) {
    ModeStats stats;
    // A set, so that several solves of one day's puzzle count once and the run loop below meets
    // the days in ascending order.
    std::set<long long> dailyDays;
    long long overParSum = 0;
    int withPar = 0;
    for (const RecordEntry& entry : entries) {
        if (entry.mode != mode) {
            continue;
        }
        ++stats.solved;
        if (entry.par) {
            const int over = entry.moves - *entry.par;
            // The first entry with a par is compared with itself, so the best needs no starting
            // value.
            stats.bestOverPar = std::min(stats.bestOverPar.value_or(over), over);
            overParSum += over;
            ++withPar;
        }
        if (entry.start.origin == PuzzleOrigin::Daily) {
            dailyDays.insert(DayNumber(entry.start.day));
        }
        stats.lastSolved.push_back(ChartPoint{entry.moves, entry.par});
    }
    if (withPar > 0) {
        stats.averageOverPar = static_cast<double>(overParSum) / withPar;
    }
    if (stats.lastSolved.size() > ChartLength) {
        // Drops the oldest from the front; the size test keeps the end of the range from falling
        // before begin.
        stats.lastSolved.erase(stats.lastSolved.begin(),
                               stats.lastSolved.end() - static_cast<std::ptrdiff_t>(ChartLength));
    }
    stats.dailySolved = static_cast<int>(dailyDays.size());
    int run = 0;
    std::optional<long long> previous;
    for (const long long day : dailyDays) {
        // Days 5, 6 and 8 give runs 1, 2 and 1, so the longest is 2.
        run = previous && day == *previous + 1 ? run + 1 : 1;
        stats.longestRun = std::max(stats.longestRun, run);
        previous = day;
    }
    const long long todayNumber = DayNumber(today);
    // A run that reaches yesterday still stands while today's puzzle is unsolved: days 5 and 6
    // give 2 on day 7, but 0 on day 8.
    stats.presentRun =
        RunEndingAt(dailyDays, dailyDays.contains(todayNumber) ? todayNumber : todayNumber - 1);
    return stats;
}

} // namespace kelmory
