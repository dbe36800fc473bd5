// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The record as text, for a file or a browser's storage: a heading that names the format and
// its version, then one line for each puzzle solved, the oldest first, each line ended by a
// line feed:
//
//   Kelmory records 1
//   2026-12-18 14:03:22 Asps day:2026-12-18 moves=34 par=31 help=no time=93.412
//   2026-12-18 14:09:40 Boa level:3 moves=27 par=- help=yes time=301.050
//
// The start is "new" (scrambled), "level:1" to "level:5", "day:" and the day, or "loaded";
// par is "-" when it was not proven; time is in seconds. A text is read whole or not at all:
// one line that is not such an entry, or a text that does not end with its line feed (cut
// short), makes it damaged, and nothing of it is taken.

#pragma once

#include "records/Records.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelmory {

inline constexpr std::string_view RecordsFormatName = "Kelmory records";
inline constexpr int RecordsFormatVersion = 1;

enum class RecordsReading {
    Whole,          // every entry read
    Damaged,        // not a record of this game, or cut short, or a line that is no entry
    UnknownVersion, // a record of this game in another version of the format
};

struct ReadRecords {
    RecordsReading outcome = RecordsReading::Whole;
    std::vector<RecordEntry> entries; // all of them, or none unless Whole
    int badLine = 0;                  // the first line not read (1: the heading), if any
};

// The whole text of a record holding `entries`.
std::string RecordsText(const std::vector<RecordEntry>& entries);
// One entry's line, without its line feed.
std::string RecordLine(const RecordEntry& entry);

ReadRecords ParseRecords(std::string_view text);

} // namespace kelmory
