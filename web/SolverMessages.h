// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the page and the solver's workers say to each other, as bytes: a question about a
// board, and a way found. Each crosses from one WebAssembly program to the other by a
// message, so it is read as outside input: nothing of a message that breaks a rule below is
// taken. Pure logic. Little-endian:
//   a question: the ticket (8 bytes), the mode's code (1), the tile codes column by column
//               (16, as a saved puzzle holds them), the fewest moves at least (2), whether a
//               way is known (1), then the known way's moves (1 byte each)
//   a way:      the ticket (8), whether no way is shorter (1), then its moves (1 byte each)
// A move is its Move value, 0 to 5.

#include "solver/Advisor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kelmory {

std::vector<std::uint8_t> EncodeRequest(const AdviceRequest& request);
// None unless the bytes hold exactly one question about a board of one empty cell and codes
// up to 15.
std::optional<AdviceRequest> DecodeRequest(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> EncodeAdvice(const Advice& advice);
std::optional<Advice> DecodeAdvice(std::span<const std::uint8_t> bytes);

} // namespace kelmory
