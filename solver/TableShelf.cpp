// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "TableShelf.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

namespace kelmory {

namespace {

// Keeps each solver table in a checked file and runs the threads that turn a mode's plan into
// finished tables. Prepare puts a mode in two queues, one for each kind of table; each maker
// thread takes modes from its own queue, has Make read or build the tables outside the lock, then
// puts the result on the mode's shelf. One mutex guards the queues, flags, shelves and file list.
// One condition variable serves both the makers waiting for work and the searches waiting for
// tables, so changes are announced with notify_all.
constexpr char Signature[] = "KELMORY-TABLE1";

std::size_t ModeIndex(PuzzleMode mode) {
    return mode == PuzzleMode::Asps ? 0 : 1;
}

// FNV-1a over the packed entries: enough to notice a file cut short or damaged.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const std::uint8_t byte : bytes) {
        // The byte goes in before the multiplication; the other order gives a different hash, and
        // tables already kept would no longer match and be built again.
        hash = (hash ^ byte) * 0x100000001B3ull;
    }
    return hash;
}

// Everything before the entries, so that reading can compare it whole.
std::string Header(const Pattern& pattern, std::uint64_t entries, std::uint64_t checksum) {
    // sizeof counts the closing NUL too, so the signature takes 15 bytes; with mode, count and two
    // 8-byte numbers, a pattern of six codes has a header of 39 bytes.
    std::string header(Signature, sizeof Signature);
    header += static_cast<char>(ModeCode(pattern.mode));
    header += static_cast<char>(pattern.codes.size());
    for (const std::uint8_t code : pattern.codes) {
        header += static_cast<char>(code);
    }
    for (const std::uint64_t number : {entries, checksum}) {
        // Lowest byte first whatever the machine's own order: 298 becomes 2A 01 and six zero
        // bytes.
        for (int byte = 0; byte < 8; ++byte) {
            header += static_cast<char>((number >> (8 * byte)) & 0xFF);
        }
    }
    return header;
}

} // namespace

// The codes keep the pattern's order, so {1, 5, 9, 2, 6, 10} in Boa gives
// "boa-1-5-9-2-6-10.table", and the same tiles listed otherwise get another file.
std::string TableFileName(const Pattern& pattern) {
    std::string name = pattern.mode == PuzzleMode::Asps ? "asps" : "boa";
    for (const std::uint8_t code : pattern.codes) {
        name += '-';
        name += std::to_string(code);
    }
    return name + ".table";
}

namespace {

struct TableFromFile {
    PatternTable table;
    std::shared_ptr<const MappedFile> file; // what the table reads
};

std::optional<TableFromFile> ReadMappedTable(const std::filesystem::path& file,
                                             const Pattern& pattern) {
    const std::shared_ptr<const MappedFile> mapped = MappedFile::Open(file);
    if (!mapped) {
        return std::nullopt;
    }
    const PatternIndexer indexer(pattern);
    // Four entries share a byte, rounded up: 5 entries take (5 + 3) / 4 = 2 bytes.
    const auto entries = static_cast<std::size_t>((indexer.Size() + 3) / 4);
    // The checksum always fills eight bytes, so 0 will do for measuring the header.
    const std::size_t headerSize = Header(pattern, indexer.Size(), 0).size();
    const std::span<const std::uint8_t> bytes = mapped->Bytes();
    // This must come first: subspan and the comparison below both rely on the file holding at
    // least a whole header.
    if (bytes.size() != headerSize + entries) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> packed = bytes.subspan(headerSize);
    const std::string expected = Header(pattern, indexer.Size(), Checksum(packed));
    // Where char is signed, the byte 0xCB would be -53 on one side and 203 on the other; the cast
    // makes them equal.
    if (!std::equal(expected.begin(), expected.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
        return std::nullopt;
    }
    std::optional<PatternTable> table = PatternTable::Over(pattern, packed, mapped);
    if (!table) {
        return std::nullopt;
    }
    return TableFromFile{std::move(*table), mapped};
}

} // namespace

std::optional<PatternTable> ReadTableFile(const std::filesystem::path& file,
                                          const Pattern& pattern) {
    std::optional<TableFromFile> read = ReadMappedTable(file, pattern);
    if (!read) {
        return std::nullopt;
    }
    return std::move(read->table);
}

bool WriteTableFile(const std::filesystem::path& file, const PatternTable& table) {
    std::error_code error;
    // A failure here needs no test: without the folder the stream does not open, and the check
    // after writing returns false.
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path part = file;
    // The random number keeps two programs writing the same table out of each other's way, and
    // staying in the same folder makes the rename a change of name, not a copy.
    part += ".part-" + std::to_string(std::random_device{}());
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const std::string header =
            Header(table.Of(), table.Indexer().Size(), Checksum(table.Bytes()));
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(table.Bytes().data()),
                  static_cast<std::streamsize>(table.Bytes().size()));
        // Flushed before the test, so that an error in writing the last buffered bytes is noticed
        // too. The stream is then closed by the end of the block, before the rename.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(part, error);
            return false;
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
        return false;
    }
    return true;
}

std::filesystem::path SharedTableFolder() {
    // A relative value counts as unset: with "cache" here the search goes on to HOME.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
        return std::filesystem::path(cache) / "Kelmory" / "solver-tables";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::filesystem::path(home) / ".cache" / "Kelmory" / "solver-tables";
    }
    return {};
}

// Zero threads, which std::thread::hardware_concurrency may report, becomes one. No thread starts
// here.
TableShelf::TableShelf(Planner planner, std::filesystem::path folder, unsigned threads,
                       Planner first)
    : planner_(std::move(planner)), first_(std::move(first)), folder_(std::move(folder)),
      threads_(std::max(threads, 1u)) {}

// Both makers are told to stop before either is joined, so they wind down side by side. The
// members' own destructors then join them, maker_ first.
TableShelf::~TableShelf() {
    firstMaker_.request_stop();
    maker_.request_stop();
}

// A table already being made goes on; the makers look at paused_ only before taking their next
// mode.
void TableShelf::Pause() {
    const std::lock_guard lock(mutex_);
    paused_ = true;
}

void TableShelf::Resume() {
    {
        const std::lock_guard lock(mutex_);
        paused_ = false;
        if (asked_[0] || asked_[1]) {
            StartMakers();
        }
    }
    changed_.notify_all();
}

// A paused shelf, or one not yet asked for tables, costs its owner no thread.
void TableShelf::StartMakers() {
    // The two threads start together, so maker_ alone tells whether they run. They take mutex_
    // first and so wait until the caller lets go of it.
    if (maker_.joinable()) {
        return;
    }
    if (first_) {
        firstMaker_ = std::jthread([this](std::stop_token stop) { MakeTables(Kind::First, stop); });
    }
    maker_ = std::jthread([this](std::stop_token stop) { MakeTables(Kind::Strongest, stop); });
}

void TableShelf::ReleaseMemory() const {
    std::vector<std::shared_ptr<const MappedFile>> files;
    {
        const std::lock_guard lock(mutex_);
        // Copied so that the files do their work without holding up the searches and makers that
        // need the lock.
        files = files_;
    }
    for (const std::shared_ptr<const MappedFile>& file : files) {
        file->ReleaseMemory();
    }
}

void TableShelf::Prepare(PuzzleMode mode) {
    {
        const std::lock_guard lock(mutex_);
        // Stays set once the tables are made, so a mode is queued only once.
        if (asked_[ModeIndex(mode)]) {
            return;
        }
        asked_[ModeIndex(mode)] = true;
        for (std::deque<PuzzleMode>& wanted : wanted_) {
            wanted.push_back(mode);
        }
        if (!paused_) {
            StartMakers();
        }
    }
    changed_.notify_all();
}

std::shared_ptr<const ModeTables> TableShelf::Wait(PuzzleMode mode, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    const Shelf& shelf = shelves_[ModeIndex(mode)];
    changed_.wait(lock, stop, [&] { return shelf.made != nullptr; });
    // After a stop this is null unless some tables were made by then. The caller shares ownership,
    // so first tables stay alive for a running search even when stronger ones take their place on
    // the shelf.
    return shelf.made;
}

std::shared_ptr<const ModeTables> TableShelf::WaitStrongest(PuzzleMode mode, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    const Shelf& shelf = shelves_[ModeIndex(mode)];
    // The result has to be tested: after a stop, made may still hold the first tables, which are
    // not what was asked for.
    if (!changed_.wait(lock, stop, [&] { return shelf.strongest; })) {
        return nullptr;
    }
    return shelf.made;
}

std::shared_ptr<const ModeTables> TableShelf::Ready(PuzzleMode mode) const {
    const std::lock_guard lock(mutex_);
    return shelves_[ModeIndex(mode)].made;
}

void TableShelf::MakeTables(Kind kind, std::stop_token stop) {
    const bool strongest = kind == Kind::Strongest;
    std::deque<PuzzleMode>& wanted = wanted_[strongest ? 1 : 0];
    for (;;) {
        PuzzleMode mode{};
        {
            std::unique_lock lock(mutex_);
            if (!changed_.wait(lock, stop, [&] { return !paused_ && !wanted.empty(); })) {
                return;
            }
            mode = wanted.front();
            // Taken under the lock but made outside it, so Prepare, Ready and the waiting searches
            // are not held up by a build.
            wanted.pop_front();
        }
        if (idle_) {
            RunAtIdlePriority(); // and so do the threads that build a table with this one
        }
        // The first tables are not worth their time when the strong ones only need reading.
        if (!strongest && Kept(mode)) {
            continue;
        }
        std::vector<std::shared_ptr<const MappedFile>> files;
        // The first tables use one thread and neither read nor write the folder; the strong ones
        // get all of threads_.
        std::shared_ptr<const ModeTables> tables =
            strongest ? Make(planner_(mode), threads_, true, stop, files)
                      : Make(first_(mode), 1, false, stop, files);
        if (!tables) {
            return; // stopped
        }
        {
            const std::lock_guard lock(mutex_);
            files_.insert(files_.end(), files.begin(), files.end());
            Shelf& shelf = shelves_[ModeIndex(mode)];
            // First tables that are finished late must not replace the strong ones; strong tables
            // do replace first ones.
            if (!shelf.strongest) {
                shelf = Shelf{std::move(tables), strongest};
            }
        }
        changed_.notify_all();
    }
}

// Looks only for the files, not at their contents. One that then fails its checks is built again
// by the strong maker.
bool TableShelf::Kept(PuzzleMode mode) const {
    if (folder_.empty()) {
        return false;
    }
    const TablePlan plan = planner_(mode);
    return std::all_of(plan.patterns.begin(), plan.patterns.end(), [&](const Pattern& pattern) {
        std::error_code error;
        return std::filesystem::is_regular_file(folder_ / TableFileName(pattern), error);
    });
}

// A table built here is read back from its file once it is kept there: then its memory too
// can be given back at rest.
std::shared_ptr<const ModeTables>
TableShelf::Make(const TablePlan& plan, unsigned threads, bool keep, std::stop_token stop,
                 std::vector<std::shared_ptr<const MappedFile>>& files) const {
    std::vector<PatternTable> tables;
    for (const Pattern& pattern : plan.patterns) {
        // An empty path stands for "no file", which skips both the reading and the writing below.
        const std::filesystem::path file =
            !keep || folder_.empty() ? std::filesystem::path{} : folder_ / TableFileName(pattern);
        std::optional<TableFromFile> read;
        if (!file.empty()) {
            read = ReadMappedTable(file, pattern);
        }
        if (!read) {
            std::optional<PatternTable> built = PatternTable::Build(pattern, threads, stop);
            if (!built) {
                return nullptr;
            }
            if (!file.empty() && WriteTableFile(file, *built)) { // next time, if it can be kept
                read = ReadMappedTable(file, pattern);
            }
            // Still nothing read: there is no file to use, or writing or reading it back failed.
            // The table just built then serves from memory.
            if (!read) {
                tables.push_back(std::move(*built));
                continue;
            }
        }
        if (read->file->Mapped()) {
            files.push_back(read->file);
        }
        // The order must stay that of plan.patterns, because each reading in the plan names its
        // table by position.
        tables.push_back(std::move(read->table));
    }
    return std::make_shared<const ModeTables>(plan, std::move(tables));
}

} // namespace kelmory
