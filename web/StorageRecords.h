// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The record in a browser's storage: one text under one key, the core's record text. Each
// page of the game in the same browser shares it, so every entry is added to the text as it
// then stands, read again first: two pages open at once both keep what they add. A text
// that is no whole record is kept aside under a key of its own, and a new record begun.
// Where the browser keeps nothing (storage turned off, refusing, or full), the record lasts
// as long as the page, and the player is told so once. Pure logic: the storage is a seam.

#include "records/RecordStore.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace kelmory {

// A browser's storage of texts by key (localStorage), as far as the record needs it.
class TextStorage {
public:
    struct Read {
        bool failed = false;             // the browser keeps nothing here
        std::optional<std::string> text; // none under that key
    };
    virtual ~TextStorage() = default;
    virtual Read Get(const std::string& key) = 0;
    // False where the browser refused it.
    virtual bool Set(const std::string& key, const std::string& text) = 0;
    virtual bool Remove(const std::string& key) = 0;
};

class StorageRecordStore final : public RecordStore {
public:
    // The record under `key`; a damaged one goes under `key` + ".damaged-" and the moment
    // `now` gives.
    StorageRecordStore(TextStorage& storage, std::string key, std::function<DateTime()> now);

    void Add(const RecordEntry& entry) override;
    std::vector<RecordEntry> Entries() override;
    std::optional<RecordNotice> TakeNotice() override;

    // Whether the browser keeps the record: it answered when last asked, and holds every
    // entry added.
    bool Kept() const { return !failed_ && waiting_.empty(); }

private:
    // The stored entries, a damaged text first kept aside; none where the storage failed.
    std::optional<std::vector<RecordEntry>> ReadStored();
    bool KeepAside(const std::string& text);
    void NotKept();

    TextStorage& storage_;
    std::string key_;
    std::function<DateTime()> now_;
    std::vector<RecordEntry> waiting_; // not in the storage (yet)
    std::deque<RecordNotice> notices_; // not taken yet
    bool failed_ = false;              // the storage failed when last asked
    bool toldNotKept_ = false;
};

} // namespace kelmory
