// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PatternTable.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

namespace kelmory {

namespace {

constexpr std::uint8_t Unset = 3;

// All boards the mode counts as solved: the layout turned whole to each side, and in "Asps"
// the long snakes on their sides in every order and the empty cell at either end of the
// short one.
std::vector<PackedBoard> SolvedBoards(PuzzleMode mode) {
    SliderHandling model;
    model.SetSolvedGrid(mode);
    const PackedBoard solved = PackedBoard::From(model.Grid());
    std::vector<PackedBoard> boards;
    std::vector<PackedBoard> layouts{solved};
    if (mode == PuzzleMode::Asps) {
        // The empty cell below the short snake: slide it down three times.
        layouts.push_back(solved.After(Move::Up).After(Move::Up).After(Move::Up));
    }
    for (const PackedBoard& layout : layouts) {
        std::array<int, 3> sides{1, 2, 3}; // the sides of the three long snakes
        do {
            PackedBoard board{0, layout.gap};
            for (int row = 0; row < BoardSize; ++row) {
                for (int column = 0; column < BoardSize; ++column) {
                    const int from = column == 0 ? 0 : sides[static_cast<std::size_t>(column - 1)];
                    board.cells |= std::uint64_t(layout.Code(from + BoardSize * row))
                                   << (4 * (column + BoardSize * row));
                }
            }
            for (int turn = 0; turn < BoardSize; ++turn) {
                boards.push_back(TurnedWhole(board, turn));
            }
        } while (mode == PuzzleMode::Asps && std::next_permutation(sides.begin(), sides.end()));
    }
    return boards;
}

std::array<std::uint8_t, 16> SameCodes() {
    std::array<std::uint8_t, 16> codes{};
    for (std::size_t code = 0; code < codes.size(); ++code) {
        codes[code] = static_cast<std::uint8_t>(code);
    }
    return codes;
}

// The threads that build a table share its entries and the words of each level: every
// change to one is an atomic read-modify-write, through the compiler's builtins (not every
// C++ library has std::atomic_ref yet).
template <class Word> Word LoadShared(const Word& word) {
    return __atomic_load_n(&word, __ATOMIC_RELAXED);
}
template <class Word> void OrShared(Word& word, Word bits) {
    __atomic_fetch_or(&word, bits, __ATOMIC_RELAXED);
}
template <class Word> void AndShared(Word& word, Word bits) {
    __atomic_fetch_and(&word, bits, __ATOMIC_RELAXED);
}

// The breadth-first search over a pattern's places. The entries start Unset; level by level,
// every place one move from the level's places that is still Unset gets the next level's
// number. The levels are bit sets, so the memory stays at two bits and two bits per place;
// threads share each level by words, and mark entries and bits with atomic operations (two
// threads that reach the same place write the same number).
class Search {
public:
    Search(const PatternIndexer& indexer, std::vector<std::uint8_t>& entries)
        : indexer_(indexer), entries_(entries), size_(indexer.Size()),
          level_(static_cast<std::size_t>((size_ + 63) / 64)),
          next_(static_cast<std::size_t>((size_ + 63) / 64)) {}

    bool Run(PuzzleMode mode, unsigned threads, StopToken stop) {
        for (const PackedBoard& board : SolvedBoards(mode)) {
            const std::uint64_t index = indexer_.Index(indexer_.PlaceOn(board, SameCodes(), false));
            if (Claim(index, 0)) {
                next_[static_cast<std::size_t>(index / 64)] |= std::uint64_t{1} << (index % 64);
            }
        }
        for (int moves = 1;; ++moves) {
            std::swap(level_, next_);
            std::fill(next_.begin(), next_.end(), 0);
            if (!ExpandLevel(static_cast<std::uint8_t>(moves % 3), threads, stop)) {
                return false;
            }
            if (std::all_of(next_.begin(), next_.end(), [](std::uint64_t w) { return w == 0; })) {
                return true;
            }
        }
    }

private:
    bool ExpandLevel(std::uint8_t mod3, unsigned threads, const StopToken& stop) {
        std::atomic<std::size_t> nextWord{0};
        std::atomic<bool> stopped{false};
        const auto work = [&] {
            constexpr std::size_t Chunk = 1024; // words taken at a time
            for (;;) {
                if (stop.stop_requested()) {
                    stopped = true;
                    return;
                }
                const std::size_t begin = nextWord.fetch_add(Chunk);
                if (begin >= level_.size()) {
                    return;
                }
                const std::size_t end = std::min(begin + Chunk, level_.size());
                for (std::size_t word = begin; word < end; ++word) {
                    for (std::uint64_t bits = level_[word]; bits != 0; bits &= bits - 1) {
                        Expand(word * 64 + static_cast<std::uint64_t>(std::countr_zero(bits)),
                               mod3);
                    }
                }
            }
        };
        // Plain threads, joined however this ends: the browser's library has no jthread.
        std::vector<std::thread> helpers;
        struct JoinAll {
            std::vector<std::thread>& threads;
            ~JoinAll() {
                for (std::thread& thread : threads) {
                    thread.join();
                }
            }
        } joinAll{helpers};
        for (unsigned i = 1; i < threads; ++i) {
            helpers.emplace_back(work);
        }
        work();
        return !stopped;
    }

    void Expand(std::uint64_t index, std::uint8_t mod3) {
        const PatternPlace place = indexer_.PlaceAt(index);
        const int gapRow = place.cells[0] >> 2;
        // A turn of a layer that holds none of the pattern's tiles nor the empty cell leaves
        // the place as it is.
        unsigned rowsHeld = 0;
        for (int i = 0; i <= indexer_.TileCells(); ++i) {
            rowsHeld |= 1u << (place.cells[static_cast<std::size_t>(i)] >> 2);
        }
        std::array<std::uint64_t, AllMoves.size()> neighbours{};
        std::size_t count = 0;
        for (Move move : AllMoves) {
            if ((move == Move::Up && gapRow == BottomRow) ||
                (move == Move::Down && gapRow == TopRow)) {
                continue;
            }
            if (!IsSlide(move) &&
                (rowsHeld & (1u << (LayerOf(move) == Layer::Top ? TopRow : BottomRow))) == 0) {
                continue;
            }
            neighbours[count] = indexer_.Index(indexer_.After(place, move));
            // The entries lie anywhere in the table: ask for them all before reading any.
            __builtin_prefetch(&entries_[static_cast<std::size_t>(neighbours[count] >> 2)]);
            ++count;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (Claim(neighbours[i], mod3)) {
                OrShared(next_[static_cast<std::size_t>(neighbours[i] / 64)],
                         std::uint64_t{1} << (neighbours[i] % 64));
            }
        }
    }

    // Gives an Unset entry its number; false when it had one.
    bool Claim(std::uint64_t index, std::uint8_t mod3) {
        std::uint8_t& byte = entries_[static_cast<std::size_t>(index >> 2)];
        const int shift = static_cast<int>(index & 3) * 2;
        if (((LoadShared(byte) >> shift) & 3) != Unset) {
            return false;
        }
        AndShared(byte, static_cast<std::uint8_t>(~((Unset ^ mod3) << shift)));
        return true;
    }

    const PatternIndexer& indexer_;
    std::vector<std::uint8_t>& entries_;
    std::uint64_t size_;
    std::vector<std::uint64_t> level_;
    std::vector<std::uint64_t> next_;
};

std::size_t BytesFor(const PatternIndexer& indexer) {
    return static_cast<std::size_t>((indexer.Size() + 3) / 4);
}

} // namespace

PatternTable::PatternTable(const Pattern& pattern, std::span<const std::uint8_t> bytes,
                           std::shared_ptr<const void> owner)
    : pattern_(pattern), indexer_(pattern), owner_(std::move(owner)), entries_(bytes.data()),
      size_(bytes.size()) {}

std::optional<PatternTable> PatternTable::FromBytes(const Pattern& pattern,
                                                    std::vector<std::uint8_t> bytes) {
    auto owned = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return Over(pattern, *owned, owned);
}

std::optional<PatternTable> PatternTable::Over(const Pattern& pattern,
                                               std::span<const std::uint8_t> bytes,
                                               std::shared_ptr<const void> owner) {
    if (bytes.size() != BytesFor(PatternIndexer(pattern))) {
        return std::nullopt;
    }
    return PatternTable(pattern, bytes, std::move(owner));
}

std::optional<PatternTable> PatternTable::Build(const Pattern& pattern, unsigned threads,
                                                StopToken stop) {
    const PatternIndexer indexer(pattern);
    std::vector<std::uint8_t> entries(BytesFor(indexer), 0xFF);
    Search search(indexer, entries);
    if (!search.Run(pattern.mode, std::max(threads, 1u), stop)) {
        return std::nullopt;
    }
    return FromBytes(pattern, std::move(entries));
}

int ExactMoves(const PatternTable& table, PackedBoard board,
               const std::array<std::uint8_t, 16>& codeFor, bool mirrored) {
    // From any place but a goal some move leads one step nearer: the neighbour whose entry
    // is one less modulo 3. At a goal no neighbour is nearer.
    const PatternIndexer& indexer = table.Indexer();
    PatternPlace place = indexer.PlaceOn(board, codeFor, mirrored);
    int mod3 = table.Mod3(indexer.Index(place));
    for (int moves = 0;; ++moves) {
        bool nearer = false;
        for (Move move : AllMoves) {
            const int gapRow = place.cells[0] >> 2;
            if ((move == Move::Up && gapRow == BottomRow) ||
                (move == Move::Down && gapRow == TopRow)) {
                continue;
            }
            const PatternPlace next = indexer.After(place, move);
            if (table.Mod3(indexer.Index(next)) == (mod3 + 2) % 3) {
                place = next;
                mod3 = (mod3 + 2) % 3;
                nearer = true;
                break;
            }
        }
        if (!nearer) {
            return moves;
        }
    }
}

} // namespace kelmory
