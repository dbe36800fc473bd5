// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "RecordsFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace kelmory {

namespace {

// Far more than any puzzle takes; a larger figure is damage, not a record.
constexpr int MostMoves = 1'000'000;
// A hundred years of 365 days, 3,153,600,000 seconds. The LL makes the product a long long, since
// a 32-bit int could not hold it, and the thousandfold in ParseSeconds still fits.
constexpr long long MostSeconds = 100LL * 365 * 24 * 3600;

// Pads to the two digits ParseLine demands of hours, minutes and seconds: 9 becomes "09". A longer
// figure is not cut, so the width holds only for 0 to 99.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Zeros fill the widths 4, 2 and 2 that ParseDate asks for: 5 March 2026 is "2026-03-05".
std::string DateText(CalendarDate date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string StartText(const PuzzleStart& start) {
    switch (start.origin) {
    case PuzzleOrigin::Scrambled:
        return "new";
    case PuzzleOrigin::Level:
        // Levels count from 0 in memory and from 1 in the text: level 2 is written "level:3", and
        // ParseStart takes the 1 off again.
        return "level:" + std::to_string(start.level + 1);
    case PuzzleOrigin::Daily:
        return "day:" + DateText(start.day);
    case PuzzleOrigin::Loaded:
        break;
    }
    return "loaded";
}

// Digits only (no sign, no space), from `lowest` to `highest`.
std::optional<long long> Number(std::string_view text, long long lowest, long long highest) {
    // Eighteen digits stay below the long long limit of about 9.2e18, so the sum cannot overflow
    // before the range is checked. Leading zeros pass, as the "03" of a date must.
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// `text` split at `separator` into exactly `count` parts of fixed widths, as numbers.
template <std::size_t Count>
std::optional<std::array<int, Count>> Fields(std::string_view text, char separator,
                                             const std::array<std::size_t, Count>& widths) {
    std::array<int, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) {
        // The length is checked before the separator's place is read. Each part but the last needs
        // a separator after it. With widths 4, 2 and 2, "2026-12-18" gives 2026 and leaves
        // "12-18", then gives 12 and leaves "18", then gives 18 and leaves nothing.
        if (text.size() < widths[i] || (i + 1 < Count && text.size() == widths[i]) ||
            (i + 1 < Count && text[widths[i]] != separator)) {
            return std::nullopt;
        }
        const std::optional<long long> value = Number(text.substr(0, widths[i]), 0, 9999);
        if (!value) {
            return std::nullopt;
        }
        values[i] = static_cast<int>(*value);
        text.remove_prefix(i + 1 < Count ? widths[i] + 1 : widths[i]);
    }
    // Text beyond the last part, such as a third digit of the day, refuses the whole.
    if (!text.empty()) {
        return std::nullopt;
    }
    return values;
}

std::optional<CalendarDate> ParseDate(std::string_view text) {
    const auto fields = Fields<3>(text, '-', {4, 2, 2});
    if (!fields) {
        return std::nullopt;
    }
    const CalendarDate date{(*fields)[0], (*fields)[1], (*fields)[2]};
    // The right shape is not enough: 2026-02-30 fits the widths and is refused here.
    return IsRealDate(date) ? std::optional(date) : std::nullopt;
}

std::optional<PuzzleStart> ParseStart(std::string_view text) {
    if (text == "new") {
        return PuzzleStart{};
    }
    if (text == "loaded") {
        return PuzzleStart{PuzzleOrigin::Loaded};
    }
    if (text.starts_with("level:")) {
        // A level outside 1 to LevelCount falls through to the refusal at the end, as does a day
        // that is no date.
        const std::optional<long long> level = Number(text.substr(6), 1, LevelCount);
        if (level) {
            return PuzzleStart{PuzzleOrigin::Level, static_cast<int>(*level) - 1};
        }
    } else if (text.starts_with("day:")) {
        if (const std::optional<CalendarDate> day = ParseDate(text.substr(4))) {
            return PuzzleStart{PuzzleOrigin::Daily, 0, *day};
        }
    }
    return std::nullopt;
}

// The value after `key`, as in "moves=34".
std::optional<std::string_view> Value(std::string_view field, std::string_view key) {
    // The size test comes first so that the character after the key exists. "moves=" passes with
    // an empty value, which Number then refuses.
    if (field.size() <= key.size() || !field.starts_with(key) || field[key.size()] != '=') {
        return std::nullopt;
    }
    return field.substr(key.size() + 1);
}

// Seconds with exactly three decimals: "93.412".
std::optional<std::chrono::milliseconds> ParseSeconds(std::string_view text) {
    const std::size_t point = text.find('.');
    // The point and three decimals make four characters: in "93.412" the point is at 2 and the
    // size is 6. A second point is caught by Number, which takes digits only.
    if (point == std::string_view::npos || text.size() != point + 4) {
        return std::nullopt;
    }
    const std::optional<long long> seconds = Number(text.substr(0, point), 0, MostSeconds);
    const std::optional<long long> thousandths = Number(text.substr(point + 1), 0, 999);
    if (!seconds || !thousandths) {
        return std::nullopt;
    }
    // "93.412" becomes 93 * 1000 + 412 = 93412 milliseconds.
    return std::chrono::milliseconds(*seconds * 1000 + *thousandths);
}

std::optional<RecordEntry> ParseLine(std::string_view line) {
    std::array<std::string_view, 8> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t space = line.find(' ');
        const bool last = i + 1 == fields.size();
        // The first seven fields must have a space after them and the eighth must not, so a
        // doubled space makes one field too many.
        if ((space == std::string_view::npos) != last) {
            return std::nullopt; // too few fields, or too many
        }
        fields[i] = line.substr(0, space);
        line.remove_prefix(last ? line.size() : space + 1);
    }
    RecordEntry entry;
    const std::optional<CalendarDate> date = ParseDate(fields[0]);
    const auto time = Fields<3>(fields[1], ':', {2, 2, 2});
    // Upper limits are enough, because Fields takes no sign and so gives nothing below zero.
    if (!date || !time || (*time)[0] > 23 || (*time)[1] > 59 || (*time)[2] > 60) {
        return std::nullopt;
    }
    entry.solvedAt = DateTime{*date, (*time)[0], (*time)[1], (*time)[2]};
    if (fields[2] == "Asps" || fields[2] == "Boa") {
        entry.mode = fields[2] == "Asps" ? PuzzleMode::Asps : PuzzleMode::Boa;
    } else {
        return std::nullopt;
    }
    const std::optional<PuzzleStart> start = ParseStart(fields[3]);
    const std::optional<std::string_view> moves = Value(fields[4], "moves");
    const std::optional<std::string_view> par = Value(fields[5], "par");
    const std::optional<std::string_view> help = Value(fields[6], "help");
    const std::optional<std::string_view> taken = Value(fields[7], "time");
    // The fields are known by place as well as by key, so a line with par before moves is refused.
    if (!start || !moves || !par || !help || !taken) {
        return std::nullopt;
    }
    entry.start = *start;
    const std::optional<long long> moveCount = Number(*moves, 0, MostMoves);
    // The 0 for "-" only gets an unproven par past the check below; entry.par then stays empty. A
    // written "par=0" is kept as a proven par of 0.
    const std::optional<long long> parMoves = *par == "-" ? 0 : Number(*par, 0, MostMoves);
    const std::optional<std::chrono::milliseconds> takenTime = ParseSeconds(*taken);
    if (!moveCount || !parMoves || (*help != "yes" && *help != "no") || !takenTime) {
        return std::nullopt;
    }
    entry.moves = static_cast<int>(*moveCount);
    if (*par != "-") {
        entry.par = static_cast<int>(*parMoves);
    }
    entry.helped = *help == "yes";
    entry.taken = *takenTime;
    return entry;
}

} // namespace

std::string RecordLine(const RecordEntry& entry) {
    // A negative time is written as 0, since ParseSeconds takes no sign and one such line would
    // make the whole record damaged.
    const long long taken = std::max<long long>(0, entry.taken.count());
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%lld.%03lld", taken / 1000, taken % 1000);
    // ParseLine splits at single spaces and expects this order, so a value must hold no space, and
    // a change here needs the same change there.
    return DateText(entry.solvedAt.date) + ' ' + TwoDigits(entry.solvedAt.hour) + ':' +
           TwoDigits(entry.solvedAt.minute) + ':' + TwoDigits(entry.solvedAt.second) + ' ' +
           (entry.mode == PuzzleMode::Asps ? "Asps" : "Boa") + ' ' + StartText(entry.start) +
           " moves=" + std::to_string(entry.moves) +
           " par=" + (entry.par ? std::to_string(*entry.par) : "-") +
           " help=" + (entry.helped ? "yes" : "no") + " time=" + seconds;
}

// With no entries the text is the heading alone, which ParseRecords reads as Whole.
std::string RecordsText(const std::vector<RecordEntry>& entries) {
    std::string text =
        std::string(RecordsFormatName) + ' ' + std::to_string(RecordsFormatVersion) + '\n';
    for (const RecordEntry& entry : entries) {
        text += RecordLine(entry);
        text += '\n';
    }
    return text;
}

ReadRecords ParseRecords(std::string_view text) {
    ReadRecords read;
    // Drops the entries read so far, so that a caller never gets part of a record, and returns a
    // copy of the result.
    const auto fail = [&read](RecordsReading outcome, int line) {
        read.outcome = outcome;
        read.entries.clear();
        read.badLine = line;
        return read;
    };
    int lineNumber = 1;
    std::optional<std::string_view> heading;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return fail(RecordsReading::Damaged, lineNumber); // cut short
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!heading) {
            heading = line;
            const std::string_view name = RecordsFormatName;
            // The space must follow the name at once, so a longer word that merely begins with it
            // is no heading. The version is what stands after that space.
            if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ' ') {
                return fail(RecordsReading::Damaged, lineNumber);
            }
            const std::optional<long long> version =
                Number(line.substr(name.size() + 1), 1, 999'999);
            if (!version) {
                return fail(RecordsReading::Damaged, lineNumber);
            }
            // Settled at the heading, before any entry is read, so lines of another version are
            // not called damaged by this version's rules.
            if (*version != RecordsFormatVersion) {
                return fail(RecordsReading::UnknownVersion, lineNumber);
            }
        } else if (const std::optional<RecordEntry> entry = ParseLine(line)) {
            read.entries.push_back(*entry);
        } else {
            return fail(RecordsReading::Damaged, lineNumber);
        }
        ++lineNumber;
    }
    // Only a text of no characters gets here without a heading; it counts as damaged, not as a
    // record with no entries.
    if (!heading) {
        return fail(RecordsReading::Damaged, 1); // empty
    }
    return read;
}

} // namespace kelmory
