// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Pattern.h"

#include <algorithm>
#include <bit>

namespace kelmory {

namespace {

constexpr int Cells = BoardSize * BoardSize;

constexpr int ColumnOf(int cell) {
    return cell & 3;
}
constexpr int RowOf(int cell) {
    return cell >> 2;
}
constexpr int CellAt(int column, int row) {
    return (column & 3) + BoardSize * row;
}

// The bits set in each byte. Not every x86-64 has an instruction for counting them, so
// std::popcount is a call into the compiler's library there, which would cost the searches
// a fifth of their time.
constexpr std::array<std::uint8_t, 256> BitsInByte = [] {
    std::array<std::uint8_t, 256> bits{};
    for (std::size_t byte = 1; byte < bits.size(); ++byte) {
        bits[byte] = static_cast<std::uint8_t>(bits[byte / 2] + byte % 2);
    }
    return bits;
}();

int SetBits16(std::uint32_t bits) {
    return BitsInByte[bits & 0xFF] + BitsInByte[(bits >> 8) & 0xFF];
}

// The number of cells below `cell` not yet taken: its place among the free cells.
int FreeRank(std::uint32_t taken, int cell) {
    return cell - SetBits16(taken & ((1u << cell) - 1));
}

// The free cell with `rank` free cells below it.
int FreeCell(std::uint32_t taken, int rank) {
    std::uint32_t free = ~taken & 0xFFFF;
    for (; rank > 0; --rank) {
        free &= free - 1;
    }
    return std::countr_zero(free);
}

std::uint64_t Pairs(int n) {
    return static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(n - 1) / 2;
}

} // namespace

int TilesWithCode(PuzzleMode mode, int code) {
    return mode == PuzzleMode::Asps && code > 4 && code % 4 == 2 ? 2 : 1;
}

namespace {

// An Asps tile's code when the board stands upside down: heads and tails swap.
int UpsideDownAsps(int code) {
    switch (code % 4) {
    case 1:
        return code + 2;
    case 3:
        return code - 2;
    default:
        return code;
    }
}

} // namespace

PatternIndexer::PatternIndexer(const Pattern& pattern) : codeCount_(pattern.codes.size()) {
    int free = Cells - 1;
    std::uint64_t tilePlaces = 1;
    for (std::size_t i = 0; i < codeCount_; ++i) {
        const int code = pattern.codes[i];
        const int tiles = TilesWithCode(pattern.mode, code);
        codes_[i] = static_cast<std::uint8_t>(code);
        tilesPerCode_[i] = static_cast<std::uint8_t>(tiles);
        firstSlot_[i] = static_cast<std::uint8_t>(1 + tileCells_);
        radix_[i] = tiles == 1 ? free : static_cast<int>(Pairs(free));
        inverseRadix_[i] = 1.0 / radix_[i];
        tilePlaces *= static_cast<std::uint64_t>(radix_[i]);
        free -= tiles;
        tileCells_ += tiles;
    }
    foldsUpsideDown_ = pattern.mode == PuzzleMode::Asps;
    for (std::size_t i = 0; i < codeCount_ && foldsUpsideDown_; ++i) {
        const auto twin = std::find(codes_.begin(), codes_.begin() + static_cast<long>(codeCount_),
                                    UpsideDownAsps(codes_[i]));
        foldsUpsideDown_ = twin != codes_.begin() + static_cast<long>(codeCount_);
        upsideDownTwin_[i] = static_cast<std::uint8_t>(twin - codes_.begin());
    }
    size_ = (foldsUpsideDown_ ? 2 : BoardSize) * tilePlaces;
}

// A mixed-radix number: the empty cell's row, then for each code the place of its tile among
// the cells still free (or, for a pair, which two of them), most significant first.
std::uint64_t PatternIndexer::Index(const PatternPlace& given) const {
    const PatternPlace& place =
        foldsUpsideDown_ && RowOf(given.cells[0]) >= 2 ? UpsideDown(given) : given;
    std::uint64_t index = static_cast<std::uint64_t>(RowOf(place.cells[0]));
    std::uint32_t taken = 1u << place.cells[0];
    int free = Cells - 1;
    for (std::size_t i = 0; i < codeCount_; ++i) {
        const int first = place.cells[firstSlot_[i]];
        if (tilesPerCode_[i] == 1) {
            index = index * static_cast<std::uint64_t>(free) +
                    static_cast<std::uint64_t>(FreeRank(taken, first));
            taken |= 1u << first;
        } else {
            const int second = place.cells[firstSlot_[i] + 1u];
            const auto low = static_cast<std::uint64_t>(FreeRank(taken, first));
            const auto high = static_cast<std::uint64_t>(FreeRank(taken, second));
            index = index * Pairs(free) + high * (high - 1) / 2 + low;
            taken |= (1u << first) | (1u << second);
        }
        free -= tilesPerCode_[i];
    }
    return index;
}

PatternPlace PatternIndexer::PlaceAt(std::uint64_t index) const {
    // The digits come out least significant first, so read them all before placing any.
    // Every table fits 32 bits, whose division is the quicker.
    auto rest = static_cast<std::int64_t>(index);
    std::array<std::uint32_t, MaxCodes> digits{};
    for (std::size_t i = codeCount_; i-- > 0;) {
        // Division by a multiplication: exact after one correction, as every number here is
        // far below the 2^53 of a double's mantissa.
        auto quotient = static_cast<std::int64_t>(static_cast<double>(rest) * inverseRadix_[i]);
        std::int64_t remainder = rest - quotient * radix_[i];
        if (remainder < 0) {
            --quotient;
            remainder += radix_[i];
        } else if (remainder >= radix_[i]) {
            ++quotient;
            remainder -= radix_[i];
        }
        digits[i] = static_cast<std::uint32_t>(remainder);
        rest = quotient;
    }
    PatternPlace place;
    place.cells[0] = static_cast<std::uint8_t>(CellAt(0, static_cast<int>(rest)));
    std::uint32_t taken = 1u << place.cells[0];
    for (std::size_t i = 0; i < codeCount_; ++i) {
        const std::size_t slot = firstSlot_[i];
        if (tilesPerCode_[i] == 1) {
            const int cell = FreeCell(taken, static_cast<int>(digits[i]));
            place.cells[slot] = static_cast<std::uint8_t>(cell);
            taken |= 1u << cell;
            continue;
        }
        // The largest high with high (high - 1) / 2 <= digit.
        std::uint32_t high = 1;
        while ((high + 1) * high / 2 <= digits[i]) {
            ++high;
        }
        const std::uint32_t low = digits[i] - high * (high - 1) / 2;
        const int first = FreeCell(taken, static_cast<int>(low));
        const int second = FreeCell(taken, static_cast<int>(high));
        place.cells[slot] = static_cast<std::uint8_t>(first);
        place.cells[slot + 1] = static_cast<std::uint8_t>(second);
        taken |= (1u << first) | (1u << second);
    }
    return place;
}

PatternPlace PatternIndexer::UpsideDown(const PatternPlace& place) const {
    const auto flipped = [](int cell) {
        return static_cast<std::uint8_t>(CellAt(ColumnOf(cell), BottomRow - RowOf(cell)));
    };
    PatternPlace turned;
    turned.cells[0] = flipped(place.cells[0]);
    for (std::size_t i = 0; i < codeCount_; ++i) {
        const std::size_t to = firstSlot_[upsideDownTwin_[i]];
        for (std::size_t k = 0; k < tilesPerCode_[i]; ++k) {
            turned.cells[to + k] = flipped(place.cells[firstSlot_[i] + k]);
        }
    }
    Normalise(turned);
    return turned;
}

void PatternIndexer::Normalise(PatternPlace& place) const {
    const int turn = ColumnOf(place.cells[0]);
    const std::size_t used = static_cast<std::size_t>(tileCells_) + 1;
    if (turn != 0) {
        for (std::size_t i = 0; i < used; ++i) {
            place.cells[i] = static_cast<std::uint8_t>(
                CellAt(ColumnOf(place.cells[i]) - turn, RowOf(place.cells[i])));
        }
    }
    for (std::size_t i = 0; i < codeCount_; ++i) {
        const std::size_t slot = firstSlot_[i];
        if (tilesPerCode_[i] == 2 && place.cells[slot] > place.cells[slot + 1]) {
            std::swap(place.cells[slot], place.cells[slot + 1]);
        }
    }
}

PatternPlace PatternIndexer::After(const PatternPlace& place, Move move) const {
    PatternPlace next = place;
    const std::size_t used = static_cast<std::size_t>(tileCells_) + 1;
    const int gap = place.cells[0];
    if (IsSlide(move)) {
        const int from = move == Move::Up ? gap + BoardSize : gap - BoardSize;
        for (std::size_t i = 1; i < used; ++i) {
            if (next.cells[i] == from) {
                next.cells[i] = static_cast<std::uint8_t>(gap);
            }
        }
        next.cells[0] = static_cast<std::uint8_t>(from);
    } else {
        const int row = LayerOf(move) == Layer::Top ? TopRow : BottomRow;
        const int columns = TurnOf(move) == TurnDirection::Left ? -1 : 1;
        for (std::size_t i = 0; i < used; ++i) {
            if (RowOf(next.cells[i]) == row) {
                next.cells[i] =
                    static_cast<std::uint8_t>(CellAt(ColumnOf(next.cells[i]) + columns, row));
            }
        }
    }
    Normalise(next);
    return next;
}

CodeCells CodeCells::Of(PackedBoard board) {
    CodeCells where;
    std::uint32_t seen = 0;
    for (int cell = 0; cell < Cells; ++cell) {
        const auto code = static_cast<std::size_t>(board.Code(cell));
        if (seen & (1u << code)) {
            where.second[code] = static_cast<std::uint8_t>(cell);
        } else {
            where.first[code] = static_cast<std::uint8_t>(cell);
            seen |= 1u << code;
        }
    }
    return where;
}

namespace {

// Where each cell lands once the board is read as its mirror image or not, and turned whole
// so that the empty cell stands in column 0: by mirroring, the empty cell's column as read,
// then the cell.
using CellMap = std::array<std::uint8_t, Cells>;
constexpr std::array<std::array<CellMap, BoardSize>, 2> ShownCells = [] {
    std::array<std::array<CellMap, BoardSize>, 2> maps{};
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
        for (int turn = 0; turn < BoardSize; ++turn) {
            for (int cell = 0; cell < Cells; ++cell) {
                const int column = mirrored ? -ColumnOf(cell) : ColumnOf(cell);
                maps[static_cast<std::size_t>(mirrored)][static_cast<std::size_t>(turn)]
                    [static_cast<std::size_t>(cell)] =
                        static_cast<std::uint8_t>(CellAt(column - turn, RowOf(cell)));
            }
        }
    }
    return maps;
}();

} // namespace

PatternPlace PatternIndexer::PlaceOn(const CodeCells& where,
                                     const std::array<std::uint8_t, 16>& codeFor,
                                     bool mirrored) const {
    const int gapColumn = ColumnOf(where.first[0]);
    const CellMap& shown =
        ShownCells[mirrored ? 1 : 0]
                  [static_cast<std::size_t>((mirrored ? -gapColumn : gapColumn) & 3)];
    PatternPlace place;
    place.cells[0] = shown[where.first[0]];
    for (std::size_t i = 0; i < codeCount_; ++i) {
        const std::size_t code = codeFor[codes_[i]];
        const std::size_t slot = firstSlot_[i];
        place.cells[slot] = shown[where.first[code]];
        if (tilesPerCode_[i] == 2) {
            const std::uint8_t second = shown[where.second[code]];
            place.cells[slot + 1] = std::max(place.cells[slot], second);
            place.cells[slot] = std::min(place.cells[slot], second);
        }
    }
    return place;
}

} // namespace kelmory
