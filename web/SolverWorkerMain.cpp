// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The solver's entries into the page's program, for its workers (kelmory-solver.js, from
// SolverWorker.js), which run the program without its main: the worker's script takes the
// page's messages and calls the functions below, one at a time; each runs to its end, a
// search or a table build included, and what it finds goes back to the page as it is found.

#include "web/SolverMessages.h"
#include "web/SolverWorker.h"

#include <algorithm>
#include <emscripten/emscripten.h>

namespace {

using namespace kelmory;

// A way found, to the page at once: the page reads it while the search goes on.
// clang-format off
EM_JS(void, PostFound, (const std::uint8_t* bytes, int size), {
    postMessage({type: 'found', advice: HEAPU8.slice(bytes, bytes + size)});
});
// clang-format on

SolverWorker& Worker() {
    static SolverWorker worker([](const Advice& advice) {
        const std::vector<std::uint8_t> bytes = EncodeAdvice(advice);
        PostFound(bytes.data(), static_cast<int>(bytes.size()));
    });
    return worker;
}

std::optional<TableKind> KindFromCode(int code) {
    if (code == 0 || code == 1) {
        return code == 0 ? TableKind::First : TableKind::Game;
    }
    return std::nullopt;
}

// The tables last built, until the page's script has taken them.
std::vector<std::uint8_t>& Built() {
    static std::vector<std::uint8_t> built;
    return built;
}

std::span<const std::uint8_t> Bytes(const std::uint8_t* bytes, int size) {
    return {bytes, static_cast<std::size_t>(std::max(size, 0))};
}

} // namespace

extern "C" {

// A question in place of the last one; one that does not read as a question is dropped.
EMSCRIPTEN_KEEPALIVE void kelmory_worker_ask(const std::uint8_t* bytes, int size) {
    if (std::optional<AdviceRequest> request = DecodeRequest(Bytes(bytes, size))) {
        Worker().Ask(std::move(*request));
    }
}

// A mode's tables of a kind (0 the first ones, 1 the game's); 0 when they are not those.
EMSCRIPTEN_KEEPALIVE int kelmory_worker_take_tables(int mode, int kind, const std::uint8_t* bytes,
                                                    int size) {
    const std::optional<PuzzleMode> tablesMode = ModeFromCode(mode);
    const std::optional<TableKind> tablesKind = KindFromCode(kind);
    return tablesMode && tablesKind &&
                   Worker().TakeTables(*tablesMode, *tablesKind, Bytes(bytes, size))
               ? 1
               : 0;
}

// 1 once the question asked has been answered in full.
EMSCRIPTEN_KEEPALIVE int kelmory_worker_answered() {
    return Worker().Answered() ? 1 : 0;
}

// How many bytes the mode's tables of a kind take; 0 for no such tables.
EMSCRIPTEN_KEEPALIVE int kelmory_worker_table_bytes(int mode, int kind) {
    const std::optional<PuzzleMode> tablesMode = ModeFromCode(mode);
    const std::optional<TableKind> tablesKind = KindFromCode(kind);
    if (!tablesMode || !tablesKind) {
        return 0;
    }
    return static_cast<int>(TableBytes(PlanFor(*tablesMode, *tablesKind)));
}

// Builds the mode's tables of a kind; their bytes are at the address returned, as many as
// kelmory_worker_table_bytes says, until kelmory_worker_drop_built. Null for no such tables.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kelmory_worker_build(int mode, int kind) {
    const std::optional<PuzzleMode> tablesMode = ModeFromCode(mode);
    const std::optional<TableKind> tablesKind = KindFromCode(kind);
    if (!tablesMode || !tablesKind) {
        return nullptr;
    }
    Built() = BuildTables(PlanFor(*tablesMode, *tablesKind));
    return Built().data();
}

EMSCRIPTEN_KEEPALIVE void kelmory_worker_drop_built() {
    Built() = {};
}

} // extern "C"
