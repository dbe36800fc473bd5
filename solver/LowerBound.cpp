// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "LowerBound.h"

#include <algorithm>

namespace kelmory {

LowerBound::LowerBound(PuzzleMode mode, std::vector<TableReading> readings)
    : mode_(mode), readings_(std::move(readings)) {
    readings_.resize(std::min(readings_.size(), MaxReadings));
}

LowerBound::Readings LowerBound::Exact(PackedBoard board) const {
    Readings values{};
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        const TableReading& r = readings_[i];
        values[i] = static_cast<std::uint8_t>(ExactMoves(*r.table, board, r.codeFor, r.mirrored));
    }
    return values;
}

LowerBound::Readings LowerBound::Neighbour(PackedBoard neighbour, const Readings& known) const {
    const CodeCells where = CodeCells::Of(neighbour);
    Readings values{};
    for (std::size_t i = 0; i < readings_.size(); ++i) {
        const TableReading& r = readings_[i];
        const PatternIndexer& indexer = r.table->Indexer();
        const int mod3 =
            r.table->Mod3(indexer.Index(indexer.PlaceOn(where, r.codeFor, r.mirrored)));
        values[i] = static_cast<std::uint8_t>(NeighbourMoves(known[i], mod3));
    }
    return values;
}

int LowerBound::Estimate(const Readings& readings, bool odd) const {
    int estimate = *std::max_element(readings.begin(), readings.end());
    if (mode_ == PuzzleMode::Boa && (estimate % 2 != 0) != odd) {
        ++estimate;
    }
    return estimate;
}

} // namespace kelmory
