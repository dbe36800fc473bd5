// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "StorageRecords.h"

#include "records/RecordsFormat.h"

#include <cstdio>

namespace kelmory {

namespace {

// "2026-12-18T14:03:22": when a damaged record was kept aside, in the player's own time.
std::string Stamp(const DateTime& at) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", at.date.year, at.date.month,
                  at.date.day, at.hour, at.minute, at.second);
    return text;
}

} // namespace

StorageRecordStore::StorageRecordStore(TextStorage& storage, std::string key,
                                       std::function<DateTime()> now)
    : storage_(storage), key_(std::move(key)), now_(std::move(now)) {}

// The entries waiting go with each new one, oldest first, should the browser take them now.
void StorageRecordStore::Add(const RecordEntry& entry) {
    waiting_.push_back(entry);
    std::optional<std::vector<RecordEntry>> entries = ReadStored();
    if (!entries) {
        NotKept();
        return;
    }
    entries->insert(entries->end(), waiting_.begin(), waiting_.end());
    if (!storage_.Set(key_, RecordsText(*entries))) {
        failed_ = true;
        NotKept();
        return;
    }
    waiting_.clear();
}

std::vector<RecordEntry> StorageRecordStore::Entries() {
    std::vector<RecordEntry> entries = ReadStored().value_or(std::vector<RecordEntry>{});
    entries.insert(entries.end(), waiting_.begin(), waiting_.end());
    return entries;
}

std::optional<RecordNotice> StorageRecordStore::TakeNotice() {
    if (notices_.empty()) {
        return std::nullopt;
    }
    RecordNotice notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

std::optional<std::vector<RecordEntry>> StorageRecordStore::ReadStored() {
    const TextStorage::Read read = storage_.Get(key_);
    failed_ = read.failed;
    if (read.failed) {
        return std::nullopt;
    }
    if (!read.text) {
        return std::vector<RecordEntry>{}; // no puzzle solved yet
    }
    ReadRecords records = ParseRecords(*read.text);
    if (records.outcome == RecordsReading::Whole) {
        return std::move(records.entries);
    }
    if (!KeepAside(*read.text)) {
        failed_ = true; // never written over what could not be read
        return std::nullopt;
    }
    return std::vector<RecordEntry>{};
}

// Under a key that says when, beside the record's: nothing of it is lost.
bool StorageRecordStore::KeepAside(const std::string& text) {
    const std::string stamped = key_ + ".damaged-" + Stamp(now_());
    std::string aside = stamped;
    for (int more = 2;; ++more) {
        const TextStorage::Read taken = storage_.Get(aside);
        if (taken.failed) {
            return false;
        }
        if (!taken.text) {
            break;
        }
        aside = stamped + "-" + std::to_string(more);
    }
    if (!storage_.Set(aside, text) || !storage_.Remove(key_)) {
        return false;
    }
    notices_.push_back(RecordNotice{RecordNotice::Kind::KeptAside, aside});
    return true;
}

void StorageRecordStore::NotKept() {
    if (!toldNotKept_) {
        toldNotKept_ = true;
        notices_.push_back(RecordNotice{RecordNotice::Kind::NotKept, {}});
    }
}

} // namespace kelmory
