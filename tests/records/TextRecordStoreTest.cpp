// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The record kept as a text in a place of any kind, as the page keeps it in the browser's
// storage: what is there is never written over unread, a damaged text is kept aside, and an
// entry the place refuses waits for the next.

#include "records/TextRecordStore.h"

#include "records/RecordsFormat.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

RecordEntry Entry(int moves) {
    RecordEntry entry;
    entry.solvedAt = DateTime{{2026, 12, 18}, 10, 0, 0};
    entry.moves = moves;
    return entry;
}

// A place in memory that can be told to refuse.
class MemoryPlace final : public RecordPlace {
public:
    Text Read() override {
        if (readError) {
            return {std::nullopt, readError};
        }
        return {text, std::nullopt};
    }
    std::optional<std::string> Write(const std::string& written) override {
        if (writeError) {
            return writeError;
        }
        text = written;
        return std::nullopt;
    }
    std::optional<std::string> KeepAside() override {
        if (!canKeepAside) {
            return std::nullopt;
        }
        aside = text;
        text.reset();
        return "records.damaged";
    }

    std::optional<std::string> text;
    std::optional<std::string> aside;
    std::optional<std::string> readError;
    std::optional<std::string> writeError;
    bool canKeepAside = true;
};

TEST(TextRecordStore, ADamagedTextIsKeptAsideAndANewOneBegun) {
    MemoryPlace place;
    place.text = "Kelmory records 1\n2026-12-18 garbage\n";
    TextRecordStore store(place);
    store.Add(Entry(3));
    EXPECT_EQ(place.aside, "Kelmory records 1\n2026-12-18 garbage\n");
    EXPECT_EQ(place.text, RecordsText({Entry(3)}));
    EXPECT_EQ(store.TakeNotice(), (RecordNotice{RecordNotice::Kind::KeptAside, "records.damaged"}));
    EXPECT_EQ(store.TakeNotice(), std::nullopt);
}

TEST(TextRecordStore, WhatCannotBeReadOrKeptAsideIsNeverWrittenOver) {
    for (const bool readable : {false, true}) {
        MemoryPlace place;
        place.text = "not a record\n";
        place.canKeepAside = false;
        if (!readable) {
            place.readError = "Permission denied";
        }
        TextRecordStore store(place);
        store.Add(Entry(3));
        EXPECT_EQ(place.text, "not a record\n");
        EXPECT_EQ(store.Waiting(), std::vector<RecordEntry>{Entry(3)});
        const std::optional<RecordNotice> notice = store.TakeNotice();
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->kind, RecordNotice::Kind::NotWritten);
    }
}

TEST(TextRecordStore, AnEntryThePlaceRefusesWaitsAndGoesWithTheNextThePlayerToldOnce) {
    MemoryPlace place;
    TextRecordStore store(place);
    store.Add(Entry(1));
    place.writeError = "The quota is exceeded";
    store.Add(Entry(2));
    store.Add(Entry(3));
    EXPECT_EQ(place.text, RecordsText({Entry(1)}));
    EXPECT_EQ(store.Entries(), (std::vector<RecordEntry>{Entry(1), Entry(2), Entry(3)}));
    EXPECT_EQ(store.TakeNotice(),
              (RecordNotice{RecordNotice::Kind::NotWritten, "The quota is exceeded"}));
    EXPECT_EQ(store.TakeNotice(), std::nullopt);
    place.writeError.reset();
    store.Add(Entry(4));
    EXPECT_EQ(place.text, RecordsText({Entry(1), Entry(2), Entry(3), Entry(4)}));
    EXPECT_TRUE(store.Waiting().empty());
}

} // namespace
} // namespace kelmory
