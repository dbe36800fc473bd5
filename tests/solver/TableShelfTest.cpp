// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Tables kept in files between runs, and the shelf that makes or fetches them.

#include "solver/TableShelf.h"

#include "SolverHelpers.h"

#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <random>

namespace kelmory {
namespace {

using kelmory::testing::FirstOfSmallTables;

class TableFiles : public ::testing::Test {
protected:
    TableFiles() {
        folder = std::filesystem::temp_directory_path() /
                 ("kelmory-tables-" + std::to_string(std::random_device{}()));
    }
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
    EXPECT_EQ(read->Bytes(), table.Bytes());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "nothing but the file is left";
}

TEST_F(TableFiles, AFileThatDoesNotMatchInEveryPartIsNotTaken) {
    const PatternTable table = *PatternTable::Build(pattern, 1);
    const std::filesystem::path file = folder / TableFileName(pattern);
    ASSERT_TRUE(WriteTableFile(file, table));
    const auto size = std::filesystem::file_size(file);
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
        ASSERT_TRUE(WriteTableFile(file, table));
        rewrite(c.change);
        EXPECT_FALSE(ReadTableFile(file, pattern));
    }
    ASSERT_TRUE(WriteTableFile(file, table));
    EXPECT_EQ(std::filesystem::file_size(file), size);
    EXPECT_FALSE(ReadTableFile(file, Pattern{PuzzleMode::Asps, {1, 2, 3}})) << "another mode";
    EXPECT_FALSE(ReadTableFile(folder / "missing.table", pattern));
}

TEST_F(TableFiles, WritingSomewhereItCannotFailsAndLeavesNothing) {
    const PatternTable table = *PatternTable::Build(pattern, 1);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "not-a-folder") << "x";
    EXPECT_FALSE(WriteTableFile(folder / "not-a-folder" / "boa-1-2-3.table", table));
}

// The first shelf builds the tables and leaves them in the folder; the next takes them from
// there, and a damaged file is built again.
TEST_F(TableFiles, TheShelfKeepsWhatItBuildsForTheNextRun) {
    std::shared_ptr<const ModeTables> first;
    {
        TableShelf shelf(SmallTablePlan, folder, 2);
        EXPECT_EQ(shelf.Ready(PuzzleMode::Boa), nullptr);
        shelf.Prepare(PuzzleMode::Boa);
        first = shelf.Wait(PuzzleMode::Boa, {});
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(shelf.Ready(PuzzleMode::Boa), first);
        EXPECT_EQ(shelf.Ready(PuzzleMode::Asps), nullptr) << "only what was asked for";
    }
    const TablePlan plan = SmallTablePlan(PuzzleMode::Boa);
    for (const Pattern& p : plan.patterns) {
        EXPECT_TRUE(std::filesystem::exists(folder / TableFileName(p)));
    }
    const std::filesystem::path damaged = folder / TableFileName(plan.patterns[0]);
    std::filesystem::resize_file(damaged, 100);
    TableShelf again(SmallTablePlan, folder, 1);
    again.Prepare(PuzzleMode::Boa);
    const std::shared_ptr<const ModeTables> second = again.Wait(PuzzleMode::Boa, {});
    ASSERT_NE(second, nullptr);
    for (std::size_t i = 0; i < plan.patterns.size(); ++i) {
        EXPECT_EQ(second->Tables()[i].Bytes(), first->Tables()[i].Bytes());
    }
    EXPECT_TRUE(ReadTableFile(damaged, plan.patterns[0])) << "built again and kept";
}

// The strong tables are held back until the test lets them be made: meanwhile the searches
// get the first ones, and the strong ones replace them for good.
TEST_F(TableFiles, TheFirstTablesServeUntilTheStrongOnesAreMade) {
    std::promise<void> letThrough;
    const std::shared_future<void> strongMayBeMade = letThrough.get_future().share();
    const auto heldBack = [strongMayBeMade](PuzzleMode mode) {
        strongMayBeMade.wait();
        return SmallTablePlan(mode);
    };
    TableShelf shelf(heldBack, {}, 1, FirstOfSmallTables);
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
    EXPECT_EQ(first->Tables().size(), 1u);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(shelf.WaitStrongest(PuzzleMode::Boa, stop.get_token()), nullptr);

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
    std::jthread stopper([&] { stop.request_stop(); });
    EXPECT_EQ(shelf.Wait(PuzzleMode::Asps, stop.get_token()), nullptr);
}

} // namespace
} // namespace kelmory
