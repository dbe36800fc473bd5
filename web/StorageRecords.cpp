// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "StorageRecords.h"

#include <cstdio>

namespace kelmory {

namespace {

// "2026-12-18T14:03:22": when a damaged record was kept aside, in the player's own time.
std::string Stamp(const DateTime& at) {
    // A four-digit year makes 19 characters and the ending null; snprintf cuts a longer text
    // rather than overrun the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", at.date.year, at.date.month,
                  at.date.day, at.hour, at.minute, at.second);
    return text;
}

constexpr const char* NoStorage = "The browser keeps nothing for the page";

} // namespace

// The storage is held by reference and must outlive this place.
StorageRecordPlace::StorageRecordPlace(TextStorage& storage, std::string key,
                                       std::function<DateTime()> now)
    : storage_(storage), key_(std::move(key)), now_(std::move(now)) {}

RecordPlace::Text StorageRecordPlace::Read() {
    TextStorage::Read read = storage_.Get(key_);
    // Set on success too, so a later good read clears an earlier failure. A key with no text is no
    // failure: it gives neither text nor error.
    failed_ = read.failed;
    if (read.failed) {
        return {std::nullopt, NoStorage};
    }
    return {std::move(read.text), std::nullopt};
}

std::optional<std::string> StorageRecordPlace::Write(const std::string& text) {
    failed_ = !storage_.Set(key_, text);
    return failed_ ? std::optional<std::string>(NoStorage) : std::nullopt;
}

// Under a key that says when, beside the record's: nothing of it is lost.
std::optional<std::string> StorageRecordPlace::KeepAside() {
    const TextStorage::Read damaged = storage_.Get(key_);
    if (damaged.failed || !damaged.text) {
        return std::nullopt;
    }
    const std::string stamped = key_ + ".damaged-" + Stamp(now_());
    std::string aside = stamped;
    // Two texts kept aside in the same second must not overwrite each other: when the stamped key
    // is taken, "-2" is tried, then "-3", until one is free.
    for (int more = 2;; ++more) {
        const TextStorage::Read taken = storage_.Get(aside);
        if (taken.failed) {
            return std::nullopt;
        }
        if (!taken.text) {
            break;
        }
        aside = stamped + "-" + std::to_string(more);
    }
    // The copy is written before the original is removed, and a refused copy stops there, leaving
    // the original in place.
    if (!storage_.Set(aside, *damaged.text) || !storage_.Remove(key_)) {
        return std::nullopt;
    }
    return aside;
}

// The store works through the place, so place_ must stay declared before store_.
StorageRecordStore::StorageRecordStore(TextStorage& storage, std::string key,
                                       std::function<DateTime()> now)
    : place_(storage, std::move(key), std::move(now)), store_(place_) {}

std::optional<RecordNotice> StorageRecordStore::TakeNotice() {
    std::optional<RecordNotice> notice = store_.TakeNotice();
    // Only this kind is replaced, with its other content left empty; other notices pass unchanged.
    if (notice && notice->kind == RecordNotice::Kind::NotWritten) {
        return RecordNotice{RecordNotice::Kind::NotKept, {}};
    }
    return notice;
}

} // namespace kelmory
