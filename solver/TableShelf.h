// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Where the searches get their tables: made once per mode on a thread of their own, taken
// from the player's cache folder when an earlier run left them there, otherwise built and
// left there for the next run. Standard library only.

#include "solver/SolverTables.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace kelmory {

// A table kept in a file: "KELMORY-TABLE1", the pattern's mode and codes, the number of
// entries, a checksum of the packed entries, then the entries. A file that does not match
// in every part is not taken.
std::optional<PatternTable> ReadTableFile(const std::filesystem::path& file,
                                          const Pattern& pattern);
// Writes the whole file under another name, then renames it: a reader never sees half of
// it. False when it could not be written.
bool WriteTableFile(const std::filesystem::path& file, const PatternTable& table);
// The file name a pattern's table is kept under, such as "boa-2-6-10-3-7-11.table".
std::string TableFileName(const Pattern& pattern);

// Where the game keeps its tables on Linux, for the developer programs that share them:
// $XDG_CACHE_HOME/Kelmory/solver-tables, or ~/.cache/Kelmory/solver-tables; none when
// neither is set to a full path. (The window asks Qt for the cache folder, which is the
// same there and right elsewhere.)
std::filesystem::path SharedTableFolder();

class TableShelf {
public:
    using Planner = std::function<TablePlan(PuzzleMode)>;

    // `folder`: where tables are kept between runs; none when empty. `threads`: how many
    // threads build a table.
    TableShelf(Planner planner, std::filesystem::path folder, unsigned threads);
    // Stops a table on its way.
    ~TableShelf();

    // Starts making the mode's tables unless they are made or on their way.
    void Prepare(PuzzleMode mode);
    // The mode's tables once they are made (Prepare first); none when `stop` comes first.
    std::shared_ptr<const ModeTables> Wait(PuzzleMode mode, std::stop_token stop);
    // The mode's tables if they are made.
    std::shared_ptr<const ModeTables> Ready(PuzzleMode mode) const;

private:
    void MakeTables(std::stop_token stop);
    std::shared_ptr<const ModeTables> Make(PuzzleMode mode, std::stop_token stop) const;

    Planner planner_;
    std::filesystem::path folder_;
    unsigned threads_;

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<PuzzleMode> wanted_;                         // under mutex_
    std::array<bool, 2> asked_{};                           // under mutex_
    std::array<std::shared_ptr<const ModeTables>, 2> made_; // under mutex_
    std::jthread maker_; // last: stopped and joined before the rest goes
};

} // namespace kelmory
