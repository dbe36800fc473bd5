// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The record in a browser's storage: the core's record text under one key, shared by every
// page of the game in that browser, kept by the core's rules (TextRecordStore: each entry
// added to the text as it then stands, a damaged text kept aside). A damaged text goes under
// the key with ".damaged-" and the moment. Where the browser keeps nothing (storage turned off,
// refusing, or full), the record lasts as long as the page, and the player is told so once.
// Pure logic: the storage is a seam.

#include "records/TextRecordStore.h"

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

// The record's text under `key`.
class StorageRecordPlace final : public RecordPlace {
public:
    StorageRecordPlace(TextStorage& storage, std::string key, std::function<DateTime()> now);
    Text Read() override;
    std::optional<std::string> Write(const std::string& text) override;
    std::optional<std::string> KeepAside() override;
    // Whether the browser refused the last thing asked of it.
    bool Failed() const { return failed_; }

private:
    TextStorage& storage_;
    std::string key_;
    std::function<DateTime()> now_;
    bool failed_ = false;
};

class StorageRecordStore final : public RecordStore {
public:
    StorageRecordStore(TextStorage& storage, std::string key, std::function<DateTime()> now);
    void Add(const RecordEntry& entry) override { store_.Add(entry); }
    std::vector<RecordEntry> Entries() override { return store_.Entries(); }
    // An entry not written is one the browser does not keep: the player hears that records
    // are not kept here.
    std::optional<RecordNotice> TakeNotice() override;
    // Whether the browser keeps the record: it answered when last asked, and holds every
    // entry added.
    bool Kept() const { return !place_.Failed() && store_.Waiting().empty(); }

private:
    StorageRecordPlace place_;
    TextRecordStore store_;
};

} // namespace kelmory
