// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "MoveFilter.h"

#include "solver/PackedBoard.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

namespace kelmory {

namespace {

// A way from one row of the empty cell: its moves packed three bits each, the first lowest.
struct Way {
    int fromRow = 0;
    int toRow = 0;
    int length = 0;
    std::uint64_t moves = 0;
    PackedBoard board; // what the way makes of the board BoardFrom(fromRow)

    std::uint64_t Key() const { return Key(fromRow, length, moves); }
    static std::uint64_t Key(int fromRow, int length, std::uint64_t moves) {
        return moves | std::uint64_t(length) << 48 | std::uint64_t(fromRow) << 56;
    }
};

int RowAfter(int row, Move move) {
    return move == Move::Up ? row + 1 : move == Move::Down ? row - 1 : row;
}

bool CanMake(int row, Move move) {
    return move == Move::Up ? row < BottomRow : move != Move::Down || row > TopRow;
}

// A board of sixteen different codes with its empty cell in column 0 of `row`: two ways make
// the same board from it exactly when they make the same board from any.
PackedBoard BoardFrom(int row) {
    PackedBoard board{0, static_cast<std::uint8_t>(BoardSize * row)};
    int code = 1;
    for (int cell = 0; cell < BoardSize * BoardSize; ++cell) {
        if (cell != board.gap) {
            board.cells |= std::uint64_t(code++) << (4 * cell);
        }
    }
    return board;
}

} // namespace

MoveFilter::MoveFilter(int depth) {
    depth = std::clamp(depth, 1, 16); // three bits a move, below the key's length and row
    // Every first way, shortest first and in move order within a length: a way is first
    // unless an earlier one made its board, or a part of it is not first. As every part
    // of a first way is first, looking at the way less its first move is enough.
    std::vector<Way> ways;
    std::unordered_map<std::uint64_t, State> byKey;
    std::array<std::unordered_set<std::uint64_t>, BoardSize> made; // boards, by fromRow
    for (int row = 0; row < BoardSize; ++row) {
        ways.push_back(Way{row, row, 0, 0, BoardFrom(row)});
        byKey.emplace(ways.back().Key(), static_cast<State>(row));
        made[static_cast<std::size_t>(row)].insert(ways.back().board.cells);
    }
    std::size_t levelBegin = 0;
    std::size_t states = 0; // the ways shorter than `depth` are the states
    for (int length = 1; length <= depth; ++length) {
        const std::size_t levelEnd = ways.size();
        if (length == depth) {
            states = levelEnd;
        }
        for (std::size_t i = levelBegin; i < levelEnd; ++i) {
            const Way way = ways[i]; // a copy: the ways grow meanwhile
            for (const Move move : AllMoves) {
                if (!CanMake(way.toRow, move)) {
                    continue;
                }
                const std::uint64_t moves = way.moves | std::uint64_t(static_cast<unsigned>(move))
                                                            << (3 * way.length);
                if (length > 1) {
                    const int restFrom = RowAfter(way.fromRow, static_cast<Move>(moves & 7));
                    if (!byKey.contains(Way::Key(restFrom, length - 1, moves >> 3))) {
                        continue;
                    }
                }
                const PackedBoard board = way.board.After(move);
                if (!made[static_cast<std::size_t>(way.fromRow)].insert(board.cells).second) {
                    continue;
                }
                ways.push_back(Way{way.fromRow, RowAfter(way.toRow, move), length, moves, board});
                byKey.emplace(ways.back().Key(), static_cast<State>(ways.size() - 1));
            }
        }
        levelBegin = levelEnd;
    }
    // A state's move leads to the way one longer, or once that is as long as the ways
    // compared, to the same way less its first move: what matters of the moves made.
    next_.assign(states * AllMoves.size(), Skip);
    for (std::size_t state = 0; state < states; ++state) {
        const Way& way = ways[state];
        for (const Move move : AllMoves) {
            const std::uint64_t moves = way.moves | std::uint64_t(static_cast<unsigned>(move))
                                                        << (3 * way.length);
            const auto found = byKey.find(Way::Key(way.fromRow, way.length + 1, moves));
            if (!CanMake(way.toRow, move) || found == byKey.end()) {
                continue;
            }
            State next = found->second;
            if (way.length + 1 == depth) {
                const int restFrom = RowAfter(way.fromRow, static_cast<Move>(moves & 7));
                next = byKey.at(Way::Key(restFrom, depth - 1, moves >> 3));
            }
            next_[state * AllMoves.size() + static_cast<std::size_t>(move)] = next;
        }
    }
}

const MoveFilter& MoveFilter::Shared() {
    static const MoveFilter filter(GameDepth);
    return filter;
}

} // namespace kelmory
