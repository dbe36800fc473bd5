// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Where the searches get their tables: made once per mode on a thread of their own, taken
// from the player's cache folder when an earlier run left them there, otherwise built and
// left there for the next run. Building the game's tables takes a few seconds, so meanwhile
// a second thread builds weaker first tables in a fraction of a second, for the searches to
// read until the strong ones are there. The game has the threads run at idle priority (see
// RunAtIdlePriority). Tables kept in files are read straight from them (mapped into memory),
// so that their memory can be given back while no search reads them. Standard library only,
// with the operating system's help behind OperatingSystem.h.

#include "solver/OperatingSystem.h"
#include "solver/SolverTables.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace kelmory {

// A table kept in a file: "KELMORY-TABLE1", the pattern's mode and codes, the number of
// entries, a checksum of the packed entries, then the entries. A file that does not match
// in every part is not taken. The table reads its entries from the file, mapped into memory.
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

    // `planner`: the tables the searches read. `folder`: where those are kept between runs;
    // none when empty. `threads`: how many threads build one of them. `first`: tables to
    // read until the planner's are made, when they are not in the folder; none: wait.
    TableShelf(Planner planner, std::filesystem::path folder, unsigned threads, Planner first = {});
    // Stops the tables on their way.
    ~TableShelf();

    // Starts making the mode's tables unless they are made or on their way.
    void Prepare(PuzzleMode mode);
    // Nothing is made from Pause until Resume (the tables asked for meanwhile are made
    // then, and the threads that make them are started no sooner), so that the solver does
    // not compete with the game's start.
    void Pause();
    void Resume();
    // No search reads the tables for now: lets the system take back the memory of those
    // read from files. It comes back from the files as the next search reads them.
    void ReleaseMemory() const;
    // From now on the threads that make the tables, and the searches that read them (see
    // BackgroundAdvisor), run at idle priority: only when nothing else wants the processor.
    // (A busy system can then hold them off for as long as it is busy.)
    void WorkAtIdlePriority() { idle_ = true; }
    bool AtIdlePriority() const { return idle_; }
    // The mode's best tables made so far, once there are any (Prepare first); none when
    // `stop` comes first.
    std::shared_ptr<const ModeTables> Wait(PuzzleMode mode, std::stop_token stop);
    // The planner's tables for the mode, once they are made.
    std::shared_ptr<const ModeTables> WaitStrongest(PuzzleMode mode, std::stop_token stop);
    // The mode's best tables made so far, if any.
    std::shared_ptr<const ModeTables> Ready(PuzzleMode mode) const;

private:
    enum class Kind { First, Strongest };
    struct Shelf {
        std::shared_ptr<const ModeTables> made;
        bool strongest = false;
    };

    // Under mutex_: starts the threads that make the tables, unless they run already.
    void StartMakers();
    void MakeTables(Kind kind, std::stop_token stop);
    // Read from the folder or built, and kept there when `keep`; none when stopped. The
    // files the tables are read from go to `files`.
    std::shared_ptr<const ModeTables>
    Make(const TablePlan& plan, unsigned threads, bool keep, std::stop_token stop,
         std::vector<std::shared_ptr<const MappedFile>>& files) const;
    // Whether the folder holds a file for each of the planner's tables for the mode.
    bool Kept(PuzzleMode mode) const;

    Planner planner_;
    Planner first_;
    std::filesystem::path folder_;
    unsigned threads_;

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::array<std::deque<PuzzleMode>, 2> wanted_; // by Kind, under mutex_
    std::array<bool, 2> asked_{};                  // by mode, under mutex_
    std::array<Shelf, 2> shelves_;                 // by mode, under mutex_
    bool paused_ = false;                          // under mutex_
    std::atomic<bool> idle_{false};
    std::vector<std::shared_ptr<const MappedFile>> files_; // read from, under mutex_
    // Last: stopped and joined before the rest goes; started under mutex_ with the first
    // tables asked for while the shelf is not paused.
    std::jthread firstMaker_;
    std::jthread maker_;
};

} // namespace kelmory
