// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "TextRecordStore.h"

#include "records/RecordsFormat.h"

namespace kelmory {

namespace {

// Releases the place when it goes, if it was held.
class Holding {
public:
    // Hold runs here and gives a reason only when it fails, so an empty refused_ means the place
    // is held. place_ is declared first and so is set first.
    explicit Holding(RecordPlace& place) : place_(place), refused_(place.Hold()) {}
    ~Holding() {
        if (!refused_) {
            place_.Release();
        }
    }
    // A copy would release the same place a second time.
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    bool Held() const { return !refused_; }
    const std::optional<std::string>& Refused() const { return refused_; }

private:
    RecordPlace& place_;
    std::optional<std::string> refused_;
};

} // namespace

void TextRecordStore::Add(const RecordEntry& entry) {
    // The entry joins the waiting ones before the write is tried, so a failure at any step leaves
    // it there for the next try.
    waiting_.push_back(entry);
    WriteWaiting();
}

void TextRecordStore::WriteWaiting() {
    if (waiting_.empty()) {
        return;
    }
    // Held from the read to the end of the write; otherwise an entry another game added in between
    // would be overwritten.
    const Holding holding(place_);
    if (!holding.Held()) {
        NotWritten(*holding.Refused());
        return;
    }
    Read read = ReadPlace(true);
    // Stops before Write, so a text that could not be read is not replaced by the waiting entries
    // alone.
    if (read.error) {
        NotWritten(*read.error);
        return;
    }
    read.entries.insert(read.entries.end(), waiting_.begin(), waiting_.end());
    if (const std::optional<std::string> error = place_.Write(RecordsText(read.entries))) {
        NotWritten(*error);
        return;
    }
    // Only after a write that succeeded: sooner could lose entries, and leaving them would add
    // them twice. The next failure is then told anew.
    waiting_.clear();
    toldNotWritten_ = false;
}

std::vector<RecordEntry> TextRecordStore::Entries() {
    const Holding holding(place_);
    // Reads even when the hold was refused. On an error the list is just the waiting entries, and
    // the error is not passed on.
    std::vector<RecordEntry> entries = ReadPlace(holding.Held()).entries;
    entries.insert(entries.end(), waiting_.begin(), waiting_.end());
    return entries;
}

std::optional<RecordNotice> TextRecordStore::TakeNotice() {
    if (notices_.empty()) {
        return std::nullopt;
    }
    RecordNotice notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

TextRecordStore::Read TextRecordStore::ReadPlace(bool held) {
    const RecordPlace::Text kept = place_.Read();
    // Tested before the missing text, because a failed read has no text either and would pass for
    // a record not yet begun.
    if (kept.error) {
        return {{}, kept.error};
    }
    if (!kept.text) {
        return {}; // no puzzle solved yet
    }
    ReadRecords read = ParseRecords(*kept.text);
    if (read.outcome == RecordsReading::Whole) {
        return {std::move(read.entries), std::nullopt};
    }
    if (!held) {
        return {{}, "The record is busy"}; // left to the game that holds it
    }
    const std::optional<std::string> aside = place_.KeepAside();
    if (!aside) {
        return {{}, "The damaged record could not be kept aside"};
    }
    notices_.push_back(RecordNotice{RecordNotice::Kind::KeptAside, *aside});
    // Empty and without error, so WriteWaiting goes on to begin a new record.
    return {};
}

void TextRecordStore::NotWritten(const std::string& reason) {
    // Failures in a row give one notice, with the first one's reason.
    if (toldNotWritten_) {
        return;
    }
    toldNotWritten_ = true;
    notices_.push_back(RecordNotice{RecordNotice::Kind::NotWritten, reason});
}

} // namespace kelmory
