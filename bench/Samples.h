// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the solver's benchmarks share: which seeds they draw their puzzles from, and the
// percentiles they report of what they measured.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kelmory {

// Sorted; the percentile p (0 to 100) of them.
inline double Percentile(std::vector<double> values, int p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(p) / 100)];
}

// The seeds of the puzzles: 1 to 100, or as BENCH_SEEDS says ("first-last").
inline std::pair<std::uint64_t, std::uint64_t> Seeds() {
    unsigned long first = 1;
    unsigned long last = 100;
    if (const char* seeds = std::getenv("BENCH_SEEDS")) {
        if (std::sscanf(seeds, "%lu-%lu", &first, &last) != 2 || first < 1 || last < first) {
            first = 1;
            last = 100;
        }
    }
    return {first, last};
}

} // namespace kelmory
