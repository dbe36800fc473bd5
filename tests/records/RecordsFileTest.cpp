// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The record's file on a real disk: written whole, a damaged file kept aside, two games
// adding at once, and a disk with no room.

#include "records/RecordsFile.h"

#include "records/RecordsFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelmory {
namespace {

// Runs RecordsFile against real files in a temporary folder and compares what it leaves there,
// byte for byte, with the text RecordsText makes of the same entries. An entry added goes into the
// file, or waits in the store when writing fails, and Entries() shows both kinds. Trouble is
// reported through TakeNotice(), which hands a notice over once and is then empty. Some tests
// change the whole process, by forking it or by limiting its file size, so their order of steps
// matters.
RecordEntry Entry(int moves, PuzzleMode mode = PuzzleMode::Asps) {
    RecordEntry entry;
    // The remainder keeps the seconds valid for large counts: 124 moves gives second 4.
    entry.solvedAt = DateTime{{2026, 12, 18}, 10, 0, moves % 60};
    entry.mode = mode;
    entry.moves = moves;
    entry.par = moves - 2;
    entry.taken = std::chrono::milliseconds(1000 * moves);
    return entry;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // The marker tells a file that cannot be opened from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this function, not the test that called it. The file is closed
    // on return, so the bytes are there before a store reads them.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray TextOf(const std::vector<RecordEntry>& entries) {
    return QByteArray::fromStdString(RecordsText(entries));
}

QStringList Entries(const QString& folder) {
    // Hidden and system entries are listed too, so that a leftover lock or temporary file cannot
    // go unnoticed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

class RecordsOnDisk : public ::testing::Test {
protected:
    // The Kelmory folder does not exist at first. Tests that only add leave its creation to the
    // store; those that plant a file make it themselves.
    QString Path() const { return folder.filePath(QStringLiteral("Kelmory/records.txt")); }
    QString Folder() const { return folder.filePath(QStringLiteral("Kelmory")); }
    QTemporaryDir folder;
};

TEST_F(RecordsOnDisk, EntriesAddedAreReadBackByAnotherStoreAndTheFileIsTheText) {
    RecordsFile store(Path());
    EXPECT_TRUE(store.Entries().empty()) << "no file yet: no puzzle solved";
    store.Add(Entry(34));
    store.Add(Entry(27, PuzzleMode::Boa));
    EXPECT_EQ(Contents(Path()), TextOf({Entry(34), Entry(27, PuzzleMode::Boa)}));
    // A new store has nothing in memory, so these entries must come from the disk.
    EXPECT_EQ(RecordsFile(Path()).Entries(),
              (std::vector<RecordEntry>{Entry(34), Entry(27, PuzzleMode::Boa)}));
    EXPECT_EQ(store.TakeNotice(), std::nullopt);
    EXPECT_EQ(Entries(Folder()), QStringList{QStringLiteral("records.txt")})
        << "no temporary file and no lock left behind";
}

struct Damage {
    const char* name;
    QByteArray contents;
};

// Printed by name only: the bytes would fill the test's name.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// RecordsOnDisk is already a test fixture, so only the parameter interface is added to it.
class DamagedOnDisk : public RecordsOnDisk, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedOnDisk, IsKeptAsideAndANewRecordBegunWithTheEntryAndThePlayerToldOnce) {
    const QByteArray damaged = GetParam().contents;
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // Planted before the store exists, as if left by an earlier run.
    Write(Path(), damaged);
    RecordsFile store(Path());
    store.Add(Entry(34));
    EXPECT_EQ(Contents(Path()), TextOf({Entry(34)}));
    // Matched by pattern, since the end of the name is not fixed here.
    const QStringList aside =
        QDir(Folder()).entryList({QStringLiteral("records.txt.damaged-*")}, QDir::Files);
    // Must hold before aside[0] is used below.
    ASSERT_EQ(aside.size(), 1) << Entries(Folder()).join(u' ').toStdString();
    EXPECT_EQ(Contents(QDir(Folder()).filePath(aside[0])), damaged) << "kept as it was";
    const std::optional<RecordNotice> notice = store.TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, RecordNotice::Kind::KeptAside);
    EXPECT_EQ(notice->detail, QDir(Folder()).filePath(aside[0]).toStdString());
    EXPECT_EQ(store.TakeNotice(), std::nullopt) << "told once";
    // The file is sound again by now, so a second entry joins the first and raises no new notice.
    store.Add(Entry(35));
    EXPECT_EQ(store.TakeNotice(), std::nullopt);
    EXPECT_EQ(store.Entries(), (std::vector<RecordEntry>{Entry(34), Entry(35)}));
}

// An existing file of no bytes counts as damaged, while a missing one just means no entries.
// CutShort loses its last nine bytes, so the text breaks off within the time field of the second
// entry.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedOnDisk,
    ::testing::Values(Damage{"Empty", QByteArray()},
                      Damage{"CutShort", TextOf({Entry(30), Entry(31)}).chopped(9)},
                      Damage{"ANewerVersion", QByteArray("Kelmory records 7\nwhatever\n")},
                      Damage{"SomethingElse", QByteArray("\x89PNG\r\n\x1a\n", 8)}),
    [](const ::testing::TestParamInfo<Damage>& c) { return std::string(c.param.name); });

TEST_F(RecordsOnDisk, ADamagedRecordFoundWhenReadingIsKeptAsideToo) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    Write(Path(), "Kelmory records 1\n2026-12-18 garbage\n");
    RecordsFile store(Path());
    // Reading alone is enough to move the damaged file aside; nothing has been added.
    EXPECT_TRUE(store.Entries().empty());
    ASSERT_TRUE(store.TakeNotice().has_value());
    EXPECT_FALSE(QFile::exists(Path()));
    // The one entry left is the file kept aside, as the check above shows that the record itself
    // is gone.
    EXPECT_EQ(Entries(Folder()).size(), 1);
}

TEST_F(RecordsOnDisk, TwoStoresOnOneFileEachKeepWhatTheyAdd) {
    RecordsFile one(Path());
    RecordsFile other(Path());
    one.Add(Entry(10));
    other.Add(Entry(20));
    // `other` has written since `one` last did. Were `one` to write from what it remembered, entry
    // 20 would be lost.
    one.Add(Entry(11));
    other.Add(Entry(21));
    const std::vector<RecordEntry> all = {Entry(10), Entry(20), Entry(11), Entry(21)};
    EXPECT_EQ(one.Entries(), all);
    EXPECT_EQ(other.Entries(), all);
}

// Two games at once, each in a process of its own, adding as fast as they can.
TEST_F(RecordsOnDisk, TwoGamesAddingAtOnceKeepEveryEntry) {
    constexpr int EachAdds = 25;
    std::vector<pid_t> children;
    for (int game = 0; game < 2; ++game) {
        const pid_t child = ::fork();
        // The child makes its own store and leaves through _exit, which runs no destructors. Its
        // copy of the fixture thus cannot delete the temporary folder while the other process
        // still uses it.
        if (child == 0) {
            RecordsFile store(Path());
            for (int i = 0; i < EachAdds; ++i) {
                // Game 0 adds 100 to 124 and game 1 adds 200 to 224, so the move count tells whose
                // entry it is.
                store.Add(Entry(100 * (game + 1) + i));
            }
            ::_exit(store.Waiting().empty() ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // An exit code of 0 also says that no entry was left waiting in that child.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::vector<RecordEntry> entries = RecordsFile(Path()).Entries();
    ASSERT_EQ(entries.size(), std::size_t(2 * EachAdds));
    for (int game = 0; game < 2; ++game) {
        std::vector<int> added;
        for (const RecordEntry& entry : entries) {
            // For example 213 / 100 is 2, so the entry belongs to game 1 and was its number 13.
            if (entry.moves / 100 == game + 1) {
                added.push_back(entry.moves - 100 * (game + 1));
            }
        }
        ASSERT_EQ(added.size(), std::size_t(EachAdds));
        // The two games may interleave in any way; only the order within each is fixed.
        EXPECT_TRUE(std::is_sorted(added.begin(), added.end())) << "each game's in its order";
    }
}

// No byte may be written to any file while it lives: what a full disk or a quota does to
// a write.
class NoRoomToWrite {
public:
    NoRoomToWrite() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails, not kills
        // Only the soft limit drops to 0. The hard limit is kept, so the destructor can raise the
        // soft one again without special rights.
        const rlimit none{0, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomToWrite() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        // Put back after the limit, so that the signal is still ignored for as long as writes can
        // fail.
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit before_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(RecordsOnDisk, OnAFullDiskTheOldFileStaysTheEntryWaitsAndThePlayerIsToldOnce) {
    RecordsFile store(Path());
    store.Add(Entry(10));
    {
        // The limit holds for the whole process, so the scope covers just the adds and the checks
        // come after it.
        const NoRoomToWrite full;
        store.Add(Entry(11));
        store.Add(Entry(12));
    }
    EXPECT_EQ(Contents(Path()), TextOf({Entry(10)})) << "the old file as it was";
    EXPECT_EQ(Entries(Folder()), QStringList{QStringLiteral("records.txt")});
    EXPECT_EQ(store.Waiting(), (std::vector<RecordEntry>{Entry(11), Entry(12)}));
    // What waits is shown after what the file holds, in the order added.
    EXPECT_EQ(store.Entries(), (std::vector<RecordEntry>{Entry(10), Entry(11), Entry(12)}))
        << "shown meanwhile";
    const std::optional<RecordNotice> notice = store.TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, RecordNotice::Kind::NotWritten);
    EXPECT_FALSE(notice->detail.empty()) << "why, in the system's words";
    EXPECT_EQ(store.TakeNotice(), std::nullopt) << "told once, not at every entry";

    {
        const NoRoomToWrite full;
        // A retry that fails again keeps both entries and raises no second notice.
        store.WriteWaiting();
    }
    EXPECT_EQ(store.Waiting().size(), 2u);
    EXPECT_EQ(store.TakeNotice(), std::nullopt) << "still told once";
    store.Add(Entry(13)); // room again
    // One successful add writes the waiting entries first and then the new one, so the order of
    // play is kept.
    EXPECT_EQ(Contents(Path()), TextOf({Entry(10), Entry(11), Entry(12), Entry(13)}));
    EXPECT_TRUE(store.Waiting().empty());
    EXPECT_EQ(store.TakeNotice(), std::nullopt);
}

TEST_F(RecordsOnDisk, WhatWaitsIsWrittenWhenTriedAgainWithRoom) {
    RecordsFile store(Path());
    {
        const NoRoomToWrite full;
        store.Add(Entry(10));
    }
    EXPECT_FALSE(QFile::exists(Path())) << "no empty file in its place";
    store.WriteWaiting(); // as the game does before it ends
    EXPECT_EQ(Contents(Path()), TextOf({Entry(10)}));
    EXPECT_TRUE(store.Waiting().empty());
}

} // namespace
} // namespace kelmory
