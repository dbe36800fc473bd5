// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A record kept as one text (RecordsFormat) in a place that holds it whole: a file on the
// desktop, the browser's storage in the page. Each entry is added to the text as it stands
// then, so that games running at once each keep what they add; a text that is no whole
// record is kept aside and a new one begun; an entry that cannot be written waits in memory
// and goes with the next. The player is told of each once (TakeNotice).

#include "records/RecordStore.h"

#include <deque>

namespace kelmory {

// Where the text lives, read and written whole.
class RecordPlace {
public:
    virtual ~RecordPlace() = default;
    struct Text {
        std::optional<std::string> text;  // none: nothing kept yet, or it could not be read
        std::optional<std::string> error; // why it could not be read, if it could not
    };
    // Keeps other games away from the text until Release; why not, if it could not.
    virtual std::optional<std::string> Hold() { return std::nullopt; }
    virtual void Release() {}
    virtual Text Read() = 0;
    // Writes the whole text, or leaves the old one; why not, if it could not.
    virtual std::optional<std::string> Write(const std::string& text) = 0;
    // Moves the text there now aside, out of the way of a new one: the name it is kept under
    // (to tell the player), or none when it could not be moved.
    virtual std::optional<std::string> KeepAside() = 0;
};

class TextRecordStore final : public RecordStore {
public:
    explicit TextRecordStore(RecordPlace& place) : place_(place) {}

    void Add(const RecordEntry& entry) override;
    std::vector<RecordEntry> Entries() override;
    std::optional<RecordNotice> TakeNotice() override;

    // Tries again to write the entries that wait, as the next Add would.
    void WriteWaiting();
    // Entries not written yet, the oldest first.
    const std::vector<RecordEntry>& Waiting() const { return waiting_; }

private:
    struct Read {
        std::vector<RecordEntry> entries;
        std::optional<std::string> error; // there, but not read: never written over
    };
    // The entries kept; a text that is no whole record is kept aside while `held`.
    Read ReadPlace(bool held);
    void NotWritten(const std::string& reason);

    RecordPlace& place_;
    std::vector<RecordEntry> waiting_;
    std::deque<RecordNotice> notices_; // not taken yet
    bool toldNotWritten_ = false;      // since the last entry written
};

} // namespace kelmory
