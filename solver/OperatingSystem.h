// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The solver's few requests to the operating system, each with a plain fallback where the
// system has no such thing: tables read straight from their files and given back when the
// searches rest, threads that take only the time nothing else wants, and a heap that gives
// its free memory back. Everything else in the solver is standard C++.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace kelmory {

// A file's bytes, mapped read-only into memory (where the system cannot map files, read
// into memory whole). The file must not be changed in place while it is mapped: the game
// replaces its table files whole, by renaming.
class MappedFile {
public:
    // None when the file cannot be opened or is not a plain file.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::uint8_t> Bytes() const { return {data_, size_}; }
    // Whether the bytes come from a mapping, which ReleaseMemory can give back.
    bool Mapped() const { return mapped_; }
    // Lets the system take back the memory the bytes fill in this process: they stay in
    // the system's file cache, and come back from there (or from the file) as they are read
    // again. Safe while other threads read them.
    void ReleaseMemory() const;

private:
    MappedFile() = default;

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::vector<std::uint8_t> read_; // the bytes, where the file could not be mapped
};

// The calling thread runs at the lowest priority there is: only when no other thread of any
// program wants the processor (SCHED_IDLE on Linux, or nice 19 where that is refused).
// Threads it starts afterwards inherit it. Nothing where the system has no such priority.
void RunAtIdlePriority();

// Gives the memory that the heap holds free back to the system (glibc keeps what freed
// threads leave in their own arenas); nothing where the C library cannot.
void ReturnFreeHeap();
// From now on, every large block (a search's boards, a table being built) is given back to
// the system as soon as it is freed, whichever thread frees it. By default glibc raises that
// limit to the largest block freed so far and keeps up to twice as much free in each
// thread's arena, where ReturnFreeHeap cannot reach all of it. Nothing where the C library
// has no such setting.
void ReturnLargeBlocksWhenFreed();

} // namespace kelmory
