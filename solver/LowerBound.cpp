// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "LowerBound.h"

#include <algorithm>

namespace kelmory {

LowerBound::LowerBound(PuzzleMode mode, std::vector<TableReading> readings)
    : mode_(mode), readings_(std::move(readings)) {
    // Readings has MaxReadings slots, indexed by i below, so further readings are dropped; the
    // estimate may weaken but never overestimates.
    readings_.resize(std::min(readings_.size(), MaxReadings));
}

LowerBound::Readings LowerBound::Exact(PackedBoard board) const {
    // Slots without a reading stay 0, which cannot raise the maximum in Estimate.
    Readings values{};
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        const TableReading& r = readings_[i];
        values[i] = static_cast<std::uint8_t>(ExactMoves(*r.table, board, r.codeFor, r.mirrored));
    }
    return values;
}

LowerBound::Readings LowerBound::Neighbour(PackedBoard neighbour, const Readings& known) const {
    // The entries lie anywhere in the tables: ask for them all before reading any.
    const CodeCells where = CodeCells::Of(neighbour);
    std::array<std::uint64_t, MaxReadings> indices{};
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        const TableReading& r = readings_[i];
        const PatternIndexer& indexer = r.table->Indexer();
        indices[i] = indexer.Index(indexer.PlaceOn(where, r.codeFor, r.mirrored));
        // Four entries share a byte: entry 13 lies in byte 3.
        __builtin_prefetch(&r.table->Bytes()[static_cast<std::size_t>(indices[i] >> 2)]);
    }
    Readings values{};
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        // The count modulo 3 is enough, as one move changes it by at most one: from a known 7, an
        // entry of 2 means 8 and 0 means 6.
        values[i] = static_cast<std::uint8_t>(
            NeighbourMoves(known[i], readings_[i].table->Mod3(indices[i])));
    }
    return values;
}

int LowerBound::Estimate(const Readings& readings, bool odd) const {
    int estimate = *std::max_element(readings.begin(), readings.end());
    // With `odd` false, a maximum of 7 becomes 8: the true count is even, so it cannot be 7.
    if (mode_ == PuzzleMode::Boa && (estimate % 2 != 0) != odd) {
        ++estimate;
    }
    return estimate;
}

} // namespace kelmory
