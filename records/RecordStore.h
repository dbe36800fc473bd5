// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// Where the record lives: a file on the desktop, the browser's storage in the page, memory
// in tests. The game hands each entry to its store; the Records window reads them back.

#include "records/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace kelmory {

// What a store has to tell the player once, about the record rather than the game.
struct RecordNotice {
    enum class Kind {
        KeptAside,  // the record could not be read: kept aside under `detail`, a new one begun
        NotWritten, // an entry could not be written (`detail` says why): kept until it can be
        NotKept,    // this place keeps nothing: the record lasts as long as the game
    };
    Kind kind = Kind::NotWritten;
    std::string detail;
    friend bool operator==(const RecordNotice&, const RecordNotice&) = default;
};

class RecordStore {
public:
    virtual ~RecordStore() = default;
    // Keeps one more puzzle solved.
    virtual void Add(const RecordEntry& entry) = 0;
    // Every entry kept, the oldest first, those added by other games meanwhile among them.
    virtual std::vector<RecordEntry> Entries() = 0;
    // What the player should be told, once; none when all is well.
    virtual std::optional<RecordNotice> TakeNotice() { return std::nullopt; }
};

// A record kept in memory only.
class MemoryRecordStore final : public RecordStore {
public:
    void Add(const RecordEntry& entry) override { entries.push_back(entry); }
    std::vector<RecordEntry> Entries() override { return entries; }
    std::vector<RecordEntry> entries;
};

} // namespace kelmory
