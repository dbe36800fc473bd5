// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SolverMessages.h"

#include <algorithm>
#include <limits>

namespace kelmory {

namespace {

// These sizes place each field of a message, for writing and reading alike, so a change here
// alters both at once.
constexpr std::size_t TicketSize = 8;
constexpr std::size_t CellCount = BoardSize * BoardSize;
// With 16 cells a question's head is 8 + 1 + 16 + 2 + 1 = 28 bytes, and its last byte, at index
// 27, says what is asked.
constexpr std::size_t RequestHead = TicketSize + 1 + CellCount + 2 + 1;
constexpr std::size_t AdviceHead = TicketSize + 1;
constexpr std::size_t BandSize = 1 + 1 + 8;
constexpr std::size_t DaySize = 2 + 1 + 1;

// What a question asks, in the byte after its head.
enum class Asked : std::uint8_t { Way = 0, KnownWay = 1, Band = 2, Day = 3 };

// What a way holds, in the byte after its ticket.
constexpr std::uint8_t Fewest = 1;
// Fewest and Made are separate bits, so one byte can hold both, as 3.
constexpr std::uint8_t Made = 2;

// Lowest byte first, whatever the machine's own order: 258 in two bytes goes as 2, 1. Bits beyond
// `size` bytes are dropped, so callers clamp a number that may not fit.
void PutNumber(std::vector<std::uint8_t>& bytes, std::uint64_t number, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
    }
}

// The caller has checked that `size` bytes are there. Each byte is widened before the shift, since
// an int cannot be shifted by 32 bits or more.
std::uint64_t NumberAt(std::span<const std::uint8_t> bytes, std::size_t size) {
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < size; ++i) {
        number |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return number;
}

void PutBoard(std::vector<std::uint8_t>& bytes, const TileGrid& board) {
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            bytes.push_back(board(column, row));
        }
    }
}

// The board of the first 16 bytes; none unless it has one empty cell and codes up to 15.
std::optional<TileGrid> BoardAt(std::span<const std::uint8_t> bytes) {
    // Taking the first 16 of a shorter span is undefined, so both decoders check the length before
    // they call this.
    const std::span<const std::uint8_t> codes = bytes.first(CellCount);
    if (std::count(codes.begin(), codes.end(), 0) != 1 ||
        std::any_of(codes.begin(), codes.end(), [](std::uint8_t code) { return code > 15; })) {
        return std::nullopt;
    }
    TileGrid board;
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            // The same order as PutBoard: column 1, row 2 is byte 4 * 1 + 2 = 6.
            board(column, row) = codes[static_cast<std::size_t>(BoardSize * column + row)];
        }
    }
    return board;
}

void PutMoves(std::vector<std::uint8_t>& bytes, const std::vector<Move>& moves) {
    for (Move move : moves) {
        bytes.push_back(static_cast<std::uint8_t>(move));
    }
}

// The moves of the rest of `bytes`; none if any byte is not a move.
std::optional<std::vector<Move>> MovesIn(std::span<const std::uint8_t> bytes) {
    std::vector<Move> moves;
    moves.reserve(bytes.size());
    for (std::uint8_t byte : bytes) {
        // The byte becomes an index into AllMoves, so it is checked first. That list must stand in
        // the order of the Move values for PutMoves' bytes to come back as the same moves. No
        // bytes at all give an empty way, not none.
        if (byte >= AllMoves.size()) {
            return std::nullopt;
        }
        moves.push_back(AllMoves[byte]);
    }
    return moves;
}

// A plain cast would wrap, so a month of 257 would arrive as 1 and pass for January; clipped to
// 255, it is refused by DecodeRequest.
std::uint8_t Clipped(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

std::vector<std::uint8_t> EncodeRequest(const AdviceRequest& request) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(RequestHead + BandSize + (request.known ? request.known->size() : 0));
    PutNumber(bytes, request.ticket, TicketSize);
    bytes.push_back(static_cast<std::uint8_t>(ModeCode(request.mode)));
    PutBoard(bytes, request.board);
    // A larger number is cut to 65535, which still holds as a lower bound, where wrapping round
    // could give any smaller one.
    PutNumber(bytes,
              std::min<std::size_t>(request.lowest, std::numeric_limits<std::uint16_t>::max()), 2);
    // Only one kind of question crosses: a day goes before a band, and a band before a known way.
    // Whatever else the request has set is left out.
    if (request.day) {
        bytes.push_back(static_cast<std::uint8_t>(Asked::Day));
        PutNumber(bytes, static_cast<std::uint64_t>(std::clamp(request.day->year, 0, 0xFFFF)), 2);
        bytes.push_back(Clipped(request.day->month));
        bytes.push_back(Clipped(request.day->day));
    } else if (request.band) {
        bytes.push_back(static_cast<std::uint8_t>(Asked::Band));
        bytes.push_back(Clipped(request.band->lowest));
        bytes.push_back(Clipped(request.band->highest));
        PutNumber(bytes, request.seed, 8);
    } else if (request.known) {
        bytes.push_back(static_cast<std::uint8_t>(Asked::KnownWay));
        PutMoves(bytes, *request.known);
    } else {
        bytes.push_back(static_cast<std::uint8_t>(Asked::Way));
    }
    return bytes;
}

std::optional<AdviceRequest> DecodeRequest(std::span<const std::uint8_t> bytes) {
    // This one check covers every read up to the switch; what follows the head is measured case by
    // case.
    if (bytes.size() < RequestHead) {
        return std::nullopt;
    }
    AdviceRequest request;
    request.ticket = NumberAt(bytes, TicketSize);
    const std::optional<PuzzleMode> mode = ModeFromCode(bytes[TicketSize]);
    std::optional<TileGrid> board = BoardAt(bytes.subspan(TicketSize + 1));
    if (!mode || !board) {
        return std::nullopt;
    }
    request.mode = *mode;
    request.board = *board;
    request.lowest =
        static_cast<std::size_t>(NumberAt(bytes.subspan(TicketSize + 1 + CellCount), 2));
    const std::span<const std::uint8_t> rest = bytes.subspan(RequestHead);
    // The enum's underlying type is fixed, so casting any byte is defined. An unknown one, such as
    // 9, matches no case and ends at the last return.
    switch (static_cast<Asked>(bytes[RequestHead - 1])) {
    case Asked::Way:
        // Bytes left over refuse the question rather than being ignored.
        return rest.empty() ? std::optional(request) : std::nullopt;
    case Asked::KnownWay:
        request.known = MovesIn(rest);
        return request.known ? std::optional(request) : std::nullopt;
    case Asked::Band:
        // The size is tested first, because the search for the band reads the first two bytes of
        // `rest`.
        if (rest.size() != BandSize || std::find(LevelBands.begin(), LevelBands.end(),
                                                 ParBand{rest[0], rest[1]}) == LevelBands.end()) {
            return std::nullopt;
        }
        request.band = ParBand{rest[0], rest[1]};
        request.seed = NumberAt(rest.subspan(2), 8);
        return request;
    case Asked::Day: {
        if (rest.size() != DaySize) {
            return std::nullopt;
        }
        // The year 2026 crosses as the bytes 234, 7, since 7 * 256 + 234 = 2026.
        const CalendarDate day{static_cast<int>(NumberAt(rest, 2)), rest[2], rest[3]};
        if (day.month < 1 || day.month > 12 || day.day < 1 || day.day > 31) {
            return std::nullopt;
        }
        request.day = day;
        return request;
    }
    }
    return std::nullopt;
}

std::vector<std::uint8_t> EncodeAdvice(const Advice& advice) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(AdviceHead + CellCount + advice.moves.size());
    PutNumber(bytes, advice.ticket, TicketSize);
    bytes.push_back(
        static_cast<std::uint8_t>((advice.fewest ? Fewest : 0) | (advice.made ? Made : 0)));
    // The board goes before the moves because no count of moves is sent: they run to the end of
    // the message.
    if (advice.made) {
        PutBoard(bytes, *advice.made);
    }
    PutMoves(bytes, advice.moves);
    return bytes;
}

std::optional<Advice> DecodeAdvice(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < AdviceHead) {
        return std::nullopt;
    }
    const std::uint8_t holds = bytes[TicketSize];
    // A bit other than these two, as in a byte of 4, refuses the whole way, since its remaining
    // bytes could not be told apart.
    if ((holds & ~(Fewest | Made)) != 0) {
        return std::nullopt;
    }
    Advice advice{NumberAt(bytes, TicketSize), {}, (holds & Fewest) != 0};
    std::span<const std::uint8_t> rest = bytes.subspan(AdviceHead);
    if ((holds & Made) != 0) {
        if (rest.size() < CellCount) {
            return std::nullopt;
        }
        advice.made = BoardAt(rest);
        if (!advice.made) {
            return std::nullopt;
        }
        // Past the board, so that its tile codes are not read as moves.
        rest = rest.subspan(CellCount);
    }
    // One byte that is not a move refuses the whole way, board included; no bytes left is a way of
    // no moves.
    std::optional<std::vector<Move>> moves = MovesIn(rest);
    if (!moves) {
        return std::nullopt;
    }
    advice.moves = std::move(*moves);
    return advice;
}

} // namespace kelmory
