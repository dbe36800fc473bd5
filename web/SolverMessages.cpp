// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SolverMessages.h"

#include <algorithm>
#include <limits>

namespace kelmory {

namespace {

constexpr std::size_t TicketSize = 8;
constexpr std::size_t CellCount = BoardSize * BoardSize;
constexpr std::size_t RequestHead = TicketSize + 1 + CellCount + 2 + 1;
constexpr std::size_t AdviceHead = TicketSize + 1;

void PutTicket(std::vector<std::uint8_t>& bytes, std::uint64_t ticket) {
    for (std::size_t i = 0; i < TicketSize; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(ticket >> (8 * i)));
    }
}

std::uint64_t TicketAt(std::span<const std::uint8_t> bytes) {
    std::uint64_t ticket = 0;
    for (std::size_t i = 0; i < TicketSize; ++i) {
        ticket |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return ticket;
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
        if (byte >= AllMoves.size()) {
            return std::nullopt;
        }
        moves.push_back(AllMoves[byte]);
    }
    return moves;
}

// A flag is 0 or 1; none for any other byte.
std::optional<bool> FlagAt(std::uint8_t byte) {
    if (byte > 1) {
        return std::nullopt;
    }
    return byte == 1;
}

} // namespace

std::vector<std::uint8_t> EncodeRequest(const AdviceRequest& request) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(RequestHead + (request.known ? request.known->size() : 0));
    PutTicket(bytes, request.ticket);
    bytes.push_back(static_cast<std::uint8_t>(ModeCode(request.mode)));
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            bytes.push_back(request.board(column, row));
        }
    }
    const auto lowest = static_cast<std::uint16_t>(
        std::min<std::size_t>(request.lowest, std::numeric_limits<std::uint16_t>::max()));
    bytes.push_back(static_cast<std::uint8_t>(lowest & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(lowest >> 8));
    bytes.push_back(request.known ? 1 : 0);
    if (request.known) {
        PutMoves(bytes, *request.known);
    }
    return bytes;
}

std::optional<AdviceRequest> DecodeRequest(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < RequestHead) {
        return std::nullopt;
    }
    AdviceRequest request;
    request.ticket = TicketAt(bytes);
    const std::optional<PuzzleMode> mode = ModeFromCode(bytes[TicketSize]);
    if (!mode) {
        return std::nullopt;
    }
    request.mode = *mode;
    const std::span<const std::uint8_t> codes = bytes.subspan(TicketSize + 1, CellCount);
    if (std::count(codes.begin(), codes.end(), 0) != 1 ||
        std::any_of(codes.begin(), codes.end(), [](std::uint8_t code) { return code > 15; })) {
        return std::nullopt;
    }
    for (int column = 0; column < BoardSize; ++column) {
        for (int row = 0; row < BoardSize; ++row) {
            request.board(column, row) = codes[static_cast<std::size_t>(BoardSize * column + row)];
        }
    }
    const std::size_t lowestAt = TicketSize + 1 + CellCount;
    request.lowest = std::size_t{bytes[lowestAt]} | std::size_t{bytes[lowestAt + 1]} << 8;
    const std::optional<bool> known = FlagAt(bytes[RequestHead - 1]);
    const std::span<const std::uint8_t> way = bytes.subspan(RequestHead);
    if (!known || (!*known && !way.empty())) {
        return std::nullopt;
    }
    if (*known) {
        request.known = MovesIn(way);
        if (!request.known) {
            return std::nullopt;
        }
    }
    return request;
}

std::vector<std::uint8_t> EncodeAdvice(const Advice& advice) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(AdviceHead + advice.moves.size());
    PutTicket(bytes, advice.ticket);
    bytes.push_back(advice.fewest ? 1 : 0);
    PutMoves(bytes, advice.moves);
    return bytes;
}

std::optional<Advice> DecodeAdvice(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < AdviceHead) {
        return std::nullopt;
    }
    const std::optional<bool> fewest = FlagAt(bytes[TicketSize]);
    std::optional<std::vector<Move>> moves = MovesIn(bytes.subspan(AdviceHead));
    if (!fewest || !moves) {
        return std::nullopt;
    }
    return Advice{TicketAt(bytes), std::move(*moves), *fewest};
}

} // namespace kelmory
