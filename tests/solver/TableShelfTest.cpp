// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Tables kept in files between runs, and the shelf that makes or fetches them.

#include "solver/TableShelf.h"

#include "SolverHelpers.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <random>

namespace kelmory {
namespace {

using kelmory::testing::FirstOfSmallTables;

// Gives each test a randomly named folder of its own, so that runs side by side do not read each
// other's files. The folder is only named here, not created: a test can take its existence as a
// sign that something was written.
class TableFiles : public ::testing::Test {
protected:
    TableFiles() {
        folder = std::filesystem::temp_directory_path() /
                 ("kelmory-tables-" + std::to_string(std::random_device{}()));
    }
    // Runs after the test's body, so shelves local to a test are destroyed before their folder is
    // removed. A folder that was never created is no error for remove_all.
    ~TableFiles() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    const Pattern pattern{PuzzleMode::Boa, {1, 2, 3}};
};

TEST_F(TableFiles, ATableWrittenIsReadBackWhole) {
    const PatternTable table = *PatternTable::Build(pattern, 1);
    const std::filesystem::path file = folder / TableFileName(pattern);
    EXPECT_EQ(TableFileName(pattern), "boa-1-2-3.table");
    ASSERT_TRUE(WriteTableFile(file, table));
    const std::optional<PatternTable> read = ReadTableFile(file, pattern);
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::ranges::equal(read->Bytes(), table.Bytes()));
    // Counts the folder's entries, so a helper file left behind by the writing would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "nothing but the file is left";
}

TEST_F(TableFiles, AFileThatDoesNotMatchInEveryPartIsNotTaken) {
    const PatternTable table = *PatternTable::Build(pattern, 1);
    const std::filesystem::path file = folder / TableFileName(pattern);
    ASSERT_TRUE(WriteTableFile(file, table));
    const auto size = std::filesystem::file_size(file);
    // Changes the file's bytes in place. The reading stream is closed before the file is opened
    // again, trunc lets the new content be shorter than the old, and the temporary stream is
    // flushed and closed at the end of its statement, before the file is next read.
    const auto rewrite = [&](const std::function<void(std::string&)>& change) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        in.close();
        change(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    struct Case {
        const char* name;
        std::function<void(std::string&)> change;
    };
    const Case cases[] = {
        {"an entry changed", [](std::string& b) { b[b.size() - 10] ^= 0x04; }},
        {"cut short", [](std::string& b) { b.resize(b.size() - 1); }},
        {"a byte too many", [](std::string& b) { b.push_back('\0'); }},
        {"another signature", [](std::string& b) { b[0] = 'X'; }},
        {"another pattern's codes", [](std::string& b) { b[17] = 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a whole file, so a refusal comes from that case's change alone and
        // not from an earlier one.
        ASSERT_TRUE(WriteTableFile(file, table));
        rewrite(c.change);
        EXPECT_FALSE(ReadTableFile(file, pattern));
    }
    ASSERT_TRUE(WriteTableFile(file, table));
    // A write that appended to the file already there, rather than replacing it, would show here
    // as a larger size.
    EXPECT_EQ(std::filesystem::file_size(file), size);
    // The file is whole again and the codes are the same, so only the mode can be the reason for
    // refusing it.
    EXPECT_FALSE(ReadTableFile(file, Pattern{PuzzleMode::Asps, {1, 2, 3}})) << "another mode";
    EXPECT_FALSE(ReadTableFile(folder / "missing.table", pattern));
}

TEST_F(TableFiles, WritingSomewhereItCannotFailsAndLeavesNothing) {
    const PatternTable table = *PatternTable::Build(pattern, 1);
    std::filesystem::create_directories(folder);
    // A plain file stands where the path needs a folder. Unlike a folder without write permission,
    // this also stops a user with full rights.
    std::ofstream(folder / "not-a-folder") << "x";
    EXPECT_FALSE(WriteTableFile(folder / "not-a-folder" / "boa-1-2-3.table", table));
}

// The first shelf builds the tables and leaves them in the folder; the next takes them from
// there, and a damaged file is built again.
TEST_F(TableFiles, TheShelfKeepsWhatItBuildsForTheNextRun) {
    std::shared_ptr<const ModeTables> first;
    std::vector<std::vector<std::uint8_t>> firstBytes; // apart from the files they are read from
    {
        // The block ends the first shelf before a file is damaged, so the second has only the
        // folder to go by.
        TableShelf shelf(SmallTablePlan, folder, 2);
        EXPECT_EQ(shelf.Ready(PuzzleMode::Boa), nullptr);
        shelf.Prepare(PuzzleMode::Boa);
        // A default stop token can never be stopped, so this waits until the tables are there.
        first = shelf.Wait(PuzzleMode::Boa, {});
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(shelf.Ready(PuzzleMode::Boa), first);
        EXPECT_EQ(shelf.Ready(PuzzleMode::Asps), nullptr) << "only what was asked for";
        for (const PatternTable& table : first->Tables()) {
            firstBytes.emplace_back(table.Bytes().begin(), table.Bytes().end());
        }
    }
    const TablePlan plan = SmallTablePlan(PuzzleMode::Boa);
    for (const Pattern& p : plan.patterns) {
        EXPECT_TRUE(std::filesystem::exists(folder / TableFileName(p)));
    }
    const std::filesystem::path damaged = folder / TableFileName(plan.patterns[0]);
    // Only the first table's file is cut, so the second shelf has to combine a rebuilt table with
    // ones whose files are still good.
    std::filesystem::resize_file(damaged, 100);
    TableShelf again(SmallTablePlan, folder, 1);
    again.Prepare(PuzzleMode::Boa);
    const std::shared_ptr<const ModeTables> second = again.Wait(PuzzleMode::Boa, {});
    ASSERT_NE(second, nullptr);
    for (std::size_t i = 0; i < plan.patterns.size(); ++i) {
        EXPECT_TRUE(std::ranges::equal(second->Tables()[i].Bytes(), firstBytes[i]));
    }
    // The equal bytes above would also hold for a table rebuilt only in memory; reading the file
    // shows that it was written back.
    EXPECT_TRUE(ReadTableFile(damaged, plan.patterns[0])) << "built again and kept";
}

// The tables read from their files, with their memory given back while no search reads
// them, read the same as ever: entries and estimates.
TEST_F(TableFiles, TablesReadTheSameAfterTheirMemoryIsGivenBack) {
    const TablePlan plan = SmallTablePlan(PuzzleMode::Asps);
    std::vector<PatternTable> built;
    for (const Pattern& p : plan.patterns) {
        built.push_back(*PatternTable::Build(p, 1));
        // Written before the shelf exists, so it finds the files ready, and before the tables are
        // moved into inMemory, the reference for both rounds.
        ASSERT_TRUE(WriteTableFile(folder / TableFileName(p), built.back()));
    }
    const ModeTables inMemory(plan, std::move(built));
    TableShelf shelf(SmallTablePlan, folder, 1);
    shelf.Prepare(PuzzleMode::Asps);
    const std::shared_ptr<const ModeTables> read = shelf.Wait(PuzzleMode::Asps, {});
    ASSERT_NE(read, nullptr);
    const PackedBoard board = kelmory::testing::RandomWalk(PuzzleMode::Asps, 30, 2);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as read" : "memory given back");
        for (std::size_t i = 0; i < plan.patterns.size(); ++i) {
            EXPECT_TRUE(
                std::ranges::equal(read->Tables()[i].Bytes(), inMemory.Tables()[i].Bytes()));
        }
        EXPECT_EQ(read->Bound().Exact(board), inMemory.Bound().Exact(board));
        // Released after the first round's checks, so the second round reads tables whose memory
        // was given back while `read` still holds them.
        shelf.ReleaseMemory();
    }
}

// A paused shelf makes nothing, not even what was asked for, until it is resumed.
TEST_F(TableFiles, APausedShelfMakesNothingUntilResumed) {
    TableShelf shelf(SmallTablePlan, folder, 1, FirstOfSmallTables);
    // Paused before anything is asked for; the other way round, making could begin before the
    // pause.
    shelf.Pause();
    shelf.Prepare(PuzzleMode::Boa);
    std::stop_source stop;
    // Nothing will come while the shelf is paused, so without this stop the wait below would never
    // end. The 300 ms give a shelf that ignores the pause time to show itself.
    std::jthread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop.request_stop();
    });
    EXPECT_EQ(shelf.Wait(PuzzleMode::Boa, stop.get_token()), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing built, nothing kept";
    shelf.Resume();
    // Prepare is not called again: the request made during the pause must have been remembered.
    EXPECT_NE(shelf.Wait(PuzzleMode::Boa, {}), nullptr);
}

// The threads of this process, where the system lists them.
std::optional<std::ptrdiff_t> ThreadsOfThisProcess() {
    std::error_code error;
    const std::filesystem::directory_iterator threads("/proc/self/task", error);
    if (error) {
        return std::nullopt;
    }
    // The system lists one entry for each thread. The iterator passes over the listing once, so
    // each count needs a new one.
    return std::distance(threads, std::filesystem::directory_iterator{});
}

// Until it is asked for tables while not paused, a shelf costs its owner no thread, so that
// the game's start has the processors to itself.
TEST_F(TableFiles, AShelfStartsItsThreadsOnlyOnceAskedForTablesWhileNotPaused) {
    const std::optional<std::ptrdiff_t> before = ThreadsOfThisProcess();
    if (!before) {
        GTEST_SKIP() << "this system does not list a process's threads";
    }
    TableShelf unasked(SmallTablePlan, folder, 1, FirstOfSmallTables);
    TableShelf paused(SmallTablePlan, folder, 1, FirstOfSmallTables);
    paused.Pause();
    paused.Prepare(PuzzleMode::Asps);
    // Both shelves are alive here, one never asked and one asked while paused, and neither may
    // have added a thread.
    EXPECT_EQ(ThreadsOfThisProcess(), before);
    paused.Resume();
    // At least two, as more threads may be at work by then. The shelf never asked adds none, so
    // the new ones belong to the resumed one.
    EXPECT_GE(*ThreadsOfThisProcess(), *before + 2) << "a maker for each kind of table";
}

// The strong tables are held back until the test lets them be made: meanwhile the searches
// get the first ones, and the strong ones replace them for good.
TEST_F(TableFiles, TheFirstTablesServeUntilTheStrongOnesAreMade) {
    std::promise<void> letThrough;
    const std::shared_future<void> strongMayBeMade = letThrough.get_future().share();
    // Runs when the shelf asks for the strong plan and blocks there. The shared future is captured
    // by value, so the callable can be copied and each call waits for the same promise.
    const auto heldBack = [strongMayBeMade](PuzzleMode mode) {
        strongMayBeMade.wait();
        return SmallTablePlan(mode);
    };
    TableShelf shelf(heldBack, {}, 1, FirstOfSmallTables);
    // Declared after the shelf and so destroyed before it: when an ASSERT leaves the test early,
    // no maker is still blocked on the promise as the shelf goes. `done` is needed because setting
    // a promise twice throws, and Now() runs both in the test and in the destructor.
    struct LetThrough { // at the latest before the shelf goes, whatever fails
        std::promise<void>& promise;
        bool done = false;
        void Now() {
            if (!done) {
                promise.set_value();
                done = true;
            }
        }
        ~LetThrough() { Now(); }
    } release{letThrough};

    shelf.Prepare(PuzzleMode::Boa);
    const std::shared_ptr<const ModeTables> first = shelf.Wait(PuzzleMode::Boa, {});
    ASSERT_NE(first, nullptr);
    // FirstOfSmallTables keeps one pattern, so the count tells which tables were handed out.
    EXPECT_EQ(first->Tables().size(), 1u);
    std::stop_source stop;
    stop.request_stop();
    // The stop is already requested, so this returns at once: null, although the first tables are
    // there, as they do not count as the strongest.
    EXPECT_EQ(shelf.WaitStrongest(PuzzleMode::Boa, stop.get_token()), nullptr);

    // Has to come before the next wait, which has no stop and would otherwise hang.
    release.Now();
    const std::shared_ptr<const ModeTables> strong = shelf.WaitStrongest(PuzzleMode::Boa, {});
    ASSERT_NE(strong, nullptr);
    EXPECT_EQ(strong->Tables().size(), SmallTablePlan(PuzzleMode::Boa).patterns.size());
    EXPECT_EQ(shelf.Wait(PuzzleMode::Boa, {}), strong);
    EXPECT_EQ(shelf.Ready(PuzzleMode::Boa), strong);
}

TEST_F(TableFiles, WaitingEndsWhenStopped) {
    TableShelf shelf(SmallTablePlan, {}, 1); // nothing asked for: nothing comes
    std::stop_source stop;
    // The stop may come before the wait begins or during it; both must end it with null.
    std::jthread stopper([&] { stop.request_stop(); });
    EXPECT_EQ(shelf.Wait(PuzzleMode::Asps, stop.get_token()), nullptr);
}

} // namespace
} // namespace kelmory
