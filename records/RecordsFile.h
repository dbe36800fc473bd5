// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The record in a file of the player's data folder, written whole or not at all as saved
// puzzles are, under a lock file so that several games of one player may add at once. A
// file that cannot be read as a record is renamed beside it, with the date and time in its
// name (TextRecordStore says the rest).

#include "records/TextRecordStore.h"

#include <QString>
#include <memory>

class QLockFile;

namespace kelmory {

class RecordsFile final : public RecordStore {
public:
    explicit RecordsFile(QString path);
    ~RecordsFile() override;
    // The player's record: records.txt in the game's data folder; empty where there is none.
    static QString PlayerRecordsFile();

    void Add(const RecordEntry& entry) override { store_.Add(entry); }
    std::vector<RecordEntry> Entries() override { return store_.Entries(); }
    std::optional<RecordNotice> TakeNotice() override { return store_.TakeNotice(); }
    // Tries again to write the entries that wait: before the game ends.
    void WriteWaiting() { store_.WriteWaiting(); }
    // Entries not written yet, the oldest first.
    const std::vector<RecordEntry>& Waiting() const { return store_.Waiting(); }

private:
    class File final : public RecordPlace {
    public:
        explicit File(QString path);
        ~File() override;
        std::optional<std::string> Hold() override;
        void Release() override;
        Text Read() override;
        std::optional<std::string> Write(const std::string& text) override;
        std::optional<std::string> KeepAside() override;

    private:
        QString path_;
        std::unique_ptr<QLockFile> lock_;
    };

    File file_;
    TextRecordStore store_;
};

} // namespace kelmory
