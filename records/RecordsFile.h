// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The record in a file of the player's data folder, written whole or not at all as saved
// puzzles are. Several games of one player may run at once: each entry is added under a lock,
// to the file as it then stands, so that every game keeps what it adds. A file that cannot be
// read as a record is kept aside, renamed, and a new one begun; an entry that cannot be
// written (a full disk) stays in memory and goes with the next one. The player is told of
// each once (TakeNotice).

#include "records/RecordStore.h"

#include <QString>
#include <deque>

namespace kelmory {

class RecordsFile final : public RecordStore {
public:
    explicit RecordsFile(QString path);
    // The player's record: records.txt in the game's data folder; empty where there is none.
    static QString PlayerRecordsFile();

    void Add(const RecordEntry& entry) override;
    std::vector<RecordEntry> Entries() override;
    std::optional<RecordNotice> TakeNotice() override;

    const QString& Path() const { return path_; }
    // Tries again to write the entries that wait, as the next Add would: before the game ends.
    void WriteWaiting();
    // Entries not written yet, the oldest first.
    const std::vector<RecordEntry>& Waiting() const { return waiting_; }

private:
    struct Read {
        std::vector<RecordEntry> entries;
        std::optional<std::string> error; // the file is there but could not be read
    };
    // The file's entries; one that is no whole record is kept aside (only while `locked`).
    Read ReadFile(bool locked);
    void KeepAside();
    // What went wrong, if anything.
    std::optional<std::string> WriteFile(const std::vector<RecordEntry>& entries);
    void NotWritten(const std::string& reason);

    QString path_;
    std::vector<RecordEntry> waiting_;
    std::deque<RecordNotice> notices_; // not taken yet
    bool toldNotWritten_ = false;      // since the last entry written
};

} // namespace kelmory
