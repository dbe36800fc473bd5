// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A pattern table: for every place of a pattern, the fewest moves that bring its tiles and
// the empty cell home, found by a breadth-first search back from the solved boards with the
// puzzle's own moves. Each entry keeps that number modulo 3 in two bits (a fifth of the
// bytes of a whole number): a move changes it by at most one, so a search that knows a
// board's number knows each neighbour's from its two bits. Pure logic.

#include "solver/Pattern.h"
#include "solver/StopToken.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kelmory {

// A table's entries never change once it is made: copies of a table share them.
class PatternTable {
public:
    PatternTable() = default;
    // The table from its packed entries (four to a byte, lowest bits first), as Bytes()
    // gives them; none unless there are exactly as many as the pattern needs.
    static std::optional<PatternTable> FromBytes(const Pattern& pattern,
                                                 std::vector<std::uint8_t> bytes);
    // The same over packed entries kept elsewhere, such as in a file mapped into memory:
    // `owner` keeps them for as long as the table or a copy of it lives.
    static std::optional<PatternTable> Over(const Pattern& pattern,
                                            std::span<const std::uint8_t> bytes,
                                            std::shared_ptr<const void> owner);
    // Builds the table with `threads` threads; none when `stop` is asked for first.
    static std::optional<PatternTable> Build(const Pattern& pattern, unsigned threads,
                                             StopToken stop = {});

    const Pattern& Of() const { return pattern_; }
    const PatternIndexer& Indexer() const { return indexer_; }
    // The fewest moves for the place numbered `index`, modulo 3.
    int Mod3(std::uint64_t index) const {
        return static_cast<int>(
            (entries_[static_cast<std::size_t>(index >> 2)] >> ((index & 3) * 2)) & 3);
    }
    // The packed entries, for keeping the table in a file.
    std::span<const std::uint8_t> Bytes() const { return {entries_, size_}; }

private:
    PatternTable(const Pattern& pattern, std::span<const std::uint8_t> bytes,
                 std::shared_ptr<const void> owner);

    Pattern pattern_;
    PatternIndexer indexer_{Pattern{}};
    std::shared_ptr<const void> owner_; // what holds the entries
    const std::uint8_t* entries_ = nullptr;
    std::size_t size_ = 0;
};

// The fewest moves in a neighbour's entry, from the board's own number `known` and the
// neighbour's entry modulo 3.
inline int NeighbourMoves(int known, int mod3) {
    const int step = (mod3 - known % 3 + 4) % 3 - 1; // -1, 0 or +1
    return known + step;
}

// The exact fewest moves in `table` for `board` read as `codeFor` and `mirrored` say (see
// PatternIndexer::PlaceOn): the moves of a walk down the table to its goal.
int ExactMoves(const PatternTable& table, PackedBoard board,
               const std::array<std::uint8_t, 16>& codeFor, bool mirrored);

} // namespace kelmory
