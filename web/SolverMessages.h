// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the page and the solver's workers say to each other, as bytes: a question about a
// board, and a way found. Each crosses from one WebAssembly program to the other by a
// message, so it is read as outside input: nothing of a message that breaks a rule below is
// taken. Pure logic. Little-endian:
//   a question: the ticket (8 bytes), the mode's code (1), the tile codes column by column
//               (16, as a saved puzzle holds them), the fewest moves at least (2), what is
//               asked (1), then
//                 0  a way from the board, none known
//                 1  a way from the board, with the moves of one known (1 byte each)
//                 2  a new board whose par lies in a band: its lowest and highest par (1
//                    each), the seed to draw it from (8)
//                 3  the puzzle of a day: its year (2), month (1) and day (1)
//   a way:      the ticket (8), what it holds (1: 1 if no way is shorter, plus 2 if a board
//               made comes with it), the board made when it comes (16, as in a question),
//               then the way's moves (1 byte each)
// A move is its Move value, 0 to 5. The board made for a band or a day crosses in the way
// found from it, so that the page takes over exactly the board the worker made.

#include "solver/Advisor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kelmory {

std::vector<std::uint8_t> EncodeRequest(const AdviceRequest& request);
// None unless the bytes hold exactly one question about a board of one empty cell and codes
// up to 15, and a band or a day that can be: a band is one of the levels' (a board of a band
// that no board reaches would be sought for ever), a month from 1 to 12, a day from 1 to 31.
std::optional<AdviceRequest> DecodeRequest(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> EncodeAdvice(const Advice& advice);
// None unless the bytes hold exactly one way, and a board made of one empty cell and codes
// up to 15.
std::optional<Advice> DecodeAdvice(std::span<const std::uint8_t> bytes);

} // namespace kelmory
