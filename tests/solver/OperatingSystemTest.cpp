// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// What the solver asks of the operating system: files mapped and their memory given back,
// and threads that run only when nothing else wants the processor.

#include "solver/OperatingSystem.h"

#include "SolverHelpers.h"
#include "solver/BackgroundAdvisor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#if defined(__linux__)
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kelmory::testing {
namespace {

class Files : public ::testing::Test {
protected:
    Files() {
        folder = std::filesystem::temp_directory_path() /
                 ("kelmory-mapped-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    ~Files() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Written(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path file = folder / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::filesystem::path folder;
};

#if defined(__linux__)
// The memory resident in this process for the mapping that holds `address`, in kilobytes.
long ResidentKilobytes(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= at && at < to;
        } else if (inside && line.rfind("Rss:", 0) == 0) {
            return std::stol(line.substr(4));
        }
    }
    return -1;
}
#endif

// Seven pages of bytes that are not all alike.
std::vector<std::uint8_t> SomeBytes() {
    std::vector<std::uint8_t> bytes(7 * 4096);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 131 + i / 4096);
    }
    return bytes;
}

TEST_F(Files, AMappedFileReadsAsTheFileAndGivesItsMemoryBack) {
    const std::vector<std::uint8_t> bytes = SomeBytes();
    const std::shared_ptr<const MappedFile> file = MappedFile::Open(Written("some", bytes));
    ASSERT_NE(file, nullptr);
    const auto same = [&] { return std::ranges::equal(file->Bytes(), bytes); };
    EXPECT_TRUE(same());
#if defined(__linux__)
    EXPECT_TRUE(file->Mapped());
    EXPECT_EQ(ResidentKilobytes(file->Bytes().data()), 28) << "every page read";
    file->ReleaseMemory();
    EXPECT_EQ(ResidentKilobytes(file->Bytes().data()), 0) << "given back";
#endif
    EXPECT_TRUE(same()) << "read again from the file";
}

TEST_F(Files, OnlyAPlainFileIsOpened) {
    EXPECT_EQ(MappedFile::Open(folder / "missing"), nullptr);
    EXPECT_EQ(MappedFile::Open(folder), nullptr) << "a folder";
    const std::shared_ptr<const MappedFile> empty = MappedFile::Open(Written("empty", {}));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Bytes().empty());
#if defined(__linux__)
    // A pipe that nothing writes to: opening it must not wait. Should it wait, a writer
    // comes and goes, so that the test fails rather than hangs.
    const std::filesystem::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::atomic<bool> done{false};
    std::atomic<bool> writerCame{false};
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // This open succeeds only while a reader has the pipe open.
            if (const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
                writerCame = true;
                ::close(writer);
            }
        }
    });
    EXPECT_EQ(MappedFile::Open(pipe), nullptr);
    done = true;
    watchdog.join();
    EXPECT_FALSE(writerCame) << "it waited for a writer";
#endif
}

#if defined(__linux__)
std::set<int> ThreadsOfThisProcess() {
    std::set<int> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.insert(std::stoi(entry.path().filename().string()));
    }
    return threads;
}

bool AtIdlePriority(int thread) {
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
    return ::sched_getscheduler(thread) == SCHED_IDLE || (errno == 0 && nice == 19);
}

// Asked to, the threads that make the tables (and any helping to build one), and the
// searches' threads, all run at idle priority (the game asks; tests that wait on the
// solver on a busy machine do not).
TEST(SolverThreads, RunAtIdlePriority) {
    const std::set<int> before = ThreadsOfThisProcess();
    auto shelf = std::make_shared<TableShelf>(SmallTablePlan, std::filesystem::path{}, 2,
                                              FirstOfSmallTables);
    shelf->WorkAtIdlePriority();
    BackgroundAdvisor advisor{shelf};
    advisor.Prepare(PuzzleMode::Boa);
    advisor.Ask(Advisor::Lane::Hint,
                {1, PuzzleMode::Boa, RandomWalk(PuzzleMode::Boa, 6, 1).Grid(), std::nullopt, 0});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (advisor.Working() && std::chrono::steady_clock::now() < giveUp) {
        advisor.Collect();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A table maker takes its priority with its first work: wait until both have had theirs.
    ASSERT_NE(shelf->WaitStrongest(PuzzleMode::Boa, std::stop_token{}), nullptr);
    std::vector<int> solverThreads;
    std::ranges::set_difference(ThreadsOfThisProcess(), before, std::back_inserter(solverThreads));
    EXPECT_GE(solverThreads.size(), 3u) << "two to make tables, one for the hint lane";
    for (const int thread : solverThreads) {
        EXPECT_TRUE(AtIdlePriority(thread)) << "thread " << thread;
    }
}
#endif

} // namespace
} // namespace kelmory::testing
