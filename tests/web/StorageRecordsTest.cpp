// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page's record in a browser's storage, without a browser: two pages sharing one storage
// both keep what they add; a damaged text is kept aside, never written over; a storage that
// keeps nothing leaves the record in memory, and the player is told each once.

#include "web/StorageRecords.h"

#include "records/RecordsFormat.h"

#include <gtest/gtest.h>
#include <map>

namespace kelmory {
namespace {

using Kind = RecordNotice::Kind;

// localStorage as a map; it may refuse reading, writing, or both, as a browser does with its
// storage turned off or full.
class FakeStorage final : public TextStorage {
public:
    Read Get(const std::string& key) override {
        if (refuseReading) {
            return {true, std::nullopt};
        }
        const auto found = texts.find(key);
        return {false, found == texts.end() ? std::nullopt : std::optional(found->second)};
    }
    bool Set(const std::string& key, const std::string& text) override {
        if (refuseWriting) {
            return false;
        }
        texts[key] = text;
        return true;
    }
    bool Remove(const std::string& key) override {
        if (refuseWriting) {
            return false;
        }
        texts.erase(key);
        return true;
    }
    std::map<std::string, std::string> texts;
    bool refuseReading = false;
    bool refuseWriting = false;
};

constexpr DateTime Now{{2026, 12, 18}, 7, 5, 9};

RecordEntry Solved(int moves) {
    return RecordEntry{Now, PuzzleMode::Asps, {}, moves, moves - 1, false, {}};
}

StorageRecordStore StoreOn(FakeStorage& storage) {
    return StorageRecordStore(storage, "kelmory-records", [] { return Now; });
}

std::vector<RecordNotice> Notices(RecordStore& store) {
    std::vector<RecordNotice> notices;
    while (std::optional<RecordNotice> notice = store.TakeNotice()) {
        notices.push_back(*notice);
    }
    return notices;
}

TEST(StorageRecords, TwoPagesOnOneStorageBothKeepWhatTheyAdd) {
    FakeStorage storage;
    StorageRecordStore first = StoreOn(storage);
    StorageRecordStore second = StoreOn(storage);
    first.Add(Solved(10));
    second.Add(Solved(20));
    first.Add(Solved(30));
    const std::vector<RecordEntry> all = {Solved(10), Solved(20), Solved(30)};
    EXPECT_EQ(first.Entries(), all);
    EXPECT_EQ(second.Entries(), all);
    EXPECT_EQ(ParseRecords(storage.texts.at("kelmory-records")).entries, all);
    EXPECT_TRUE(first.Kept());
    EXPECT_EQ(Notices(first), std::vector<RecordNotice>{});
}

// Cut short, a stranger's text, a later version: each kept aside whole under a key that says
// when (a second one that same second beside the first), and a new record begun.
TEST(StorageRecords, ADamagedTextIsKeptAsideAndANewRecordBegun) {
    const std::string damaged[] = {
        RecordsText({Solved(10)}).substr(0, 30),
        "something else entirely\n",
        "Kelmory records 99\n",
    };
    for (const std::string& text : damaged) {
        FakeStorage storage;
        storage.texts["kelmory-records"] = text;
        storage.texts["kelmory-records.damaged-2026-12-18T07:05:09"] = "an earlier one";
        StorageRecordStore store = StoreOn(storage);
        EXPECT_EQ(store.Entries(), std::vector<RecordEntry>{}) << text;
        const std::string aside = "kelmory-records.damaged-2026-12-18T07:05:09-2";
        EXPECT_EQ(storage.texts.at(aside), text);
        EXPECT_EQ(storage.texts.at("kelmory-records.damaged-2026-12-18T07:05:09"),
                  "an earlier one");
        EXPECT_EQ(Notices(store), (std::vector<RecordNotice>{{Kind::KeptAside, aside}})) << text;
        store.Add(Solved(12));
        EXPECT_EQ(ParseRecords(storage.texts.at("kelmory-records")).entries,
                  std::vector<RecordEntry>{Solved(12)});
        EXPECT_EQ(Notices(store), std::vector<RecordNotice>{}) << "told once";
    }
}

TEST(StorageRecords, WhereTheBrowserKeepsNothingTheRecordLastsInMemoryAndThePlayerIsToldOnce) {
    struct Case {
        const char* what;
        bool refuseReading;
        bool refuseWriting;
    };
    for (const Case& refusing :
         {Case{"storage turned off", true, true}, Case{"storage full", false, true}}) {
        FakeStorage storage;
        storage.refuseReading = refusing.refuseReading;
        storage.refuseWriting = refusing.refuseWriting;
        StorageRecordStore store = StoreOn(storage);
        store.Add(Solved(10));
        store.Add(Solved(20));
        EXPECT_EQ(store.Entries(), (std::vector<RecordEntry>{Solved(10), Solved(20)}))
            << refusing.what;
        EXPECT_FALSE(store.Kept()) << refusing.what;
        EXPECT_EQ(Notices(store), (std::vector<RecordNotice>{{Kind::NotKept, {}}}))
            << refusing.what;
        // The browser takes them again: those waiting go with the next.
        storage.refuseReading = storage.refuseWriting = false;
        store.Add(Solved(30));
        EXPECT_EQ(ParseRecords(storage.texts.at("kelmory-records")).entries,
                  (std::vector<RecordEntry>{Solved(10), Solved(20), Solved(30)}))
            << refusing.what;
        EXPECT_TRUE(store.Kept()) << refusing.what;
    }
}

// A damaged text that cannot be kept aside (the storage full) is never written over.
TEST(StorageRecords, ADamagedTextThatCannotBeKeptAsideStaysAsItIs) {
    FakeStorage storage;
    storage.texts["kelmory-records"] = "damaged";
    storage.refuseWriting = true;
    StorageRecordStore store = StoreOn(storage);
    store.Add(Solved(10));
    EXPECT_EQ(storage.texts, (std::map<std::string, std::string>{{"kelmory-records", "damaged"}}));
    EXPECT_EQ(store.Entries(), std::vector<RecordEntry>{Solved(10)});
    EXPECT_EQ(Notices(store), (std::vector<RecordNotice>{{Kind::NotKept, {}}}));
}

} // namespace
} // namespace kelmory
