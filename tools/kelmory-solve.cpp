// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// kelmory-solve: prints a way to solve a puzzle, one move a line, then "moves N".
//   --mode 0|1        Asps or Boa
//   --grid c,c,...    the 16 tile codes column by column, rows 0-3 in each (as
//                     kelmory-snapshot takes them)
//   --optimal         the shortest way (otherwise a short one, found at once)
//   --tables DIR      where the solver's tables are kept (default: the game's own cache
//                     folder, $XDG_CACHE_HOME/Kelmory/solver-tables or
//                     ~/.cache/Kelmory/solver-tables); they are built there the first time
// Each move is named as its button: TopL, TopR, BottomL, BottomR, Up, Down. A board that is
// not a board (not exactly one 0, a code above 15, a mode other than 0 or 1) is refused
// with exit status 2.
// A board whose tiles cannot be solved in the mode (an "Asps" board with a 4, 8 or 12, a
// "Boa" board with a code twice) is told at once, before any table is made, with exit
// status 1, as when no way is found.

#include "solver/Search.h"
#include "solver/Solvability.h"
#include "solver/TableShelf.h"

#include <charconv>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace kelmory;

struct Options {
    std::optional<PuzzleMode> mode;
    std::optional<TileGrid> grid;
    bool optimal = false;
    std::filesystem::path tables;
};

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The sixteen codes, column by column; none unless each is a number from 0 to 15.
std::optional<TileGrid> ParseGrid(std::string_view text) {
    TileGrid grid;
    for (int i = 0; i < 16; ++i) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i == 15)) {
            return std::nullopt; // too few codes, or too many
        }
        const std::optional<int> code = Number(text.substr(0, comma));
        if (!code || *code < 0 || *code > 15) {
            return std::nullopt;
        }
        grid(i / 4, i % 4) = static_cast<std::uint8_t>(*code);
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return grid;
}

// Reads the options; an error message, or nothing when they are all good.
std::optional<std::string> Parse(const std::vector<std::string>& args, Options& options) {
    options.tables = SharedTableFolder();
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--optimal") {
            options.optimal = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            return name + " needs a value";
        }
        const std::string& value = args[++i];
        if (name == "--mode") {
            const std::optional<int> code = Number(value);
            options.mode = code ? ModeFromCode(*code) : std::nullopt;
            if (!options.mode) {
                return "the mode is 0 (Asps) or 1 (Boa), not " + value;
            }
        } else if (name == "--grid") {
            options.grid = ParseGrid(value);
            Cell gap;
            if (!options.grid || !FindGap(*options.grid, gap)) {
                return "not a board: " + value +
                       " (16 codes from 0 to 15, column by column, exactly one of them 0)";
            }
        } else if (name == "--tables") {
            options.tables = value;
        } else {
            return "unknown option " + name;
        }
    }
    if (!options.mode || !options.grid) {
        return std::string("--mode and --grid are required");
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (const auto error = Parse(std::vector<std::string>(argv, argv + argc), options)) {
        std::cerr << "kelmory-solve: " << *error << '\n'
                  << "usage: kelmory-solve --mode 0|1 --grid c,c,... [--optimal] [--tables DIR]\n";
        return 2;
    }
    switch (JudgeTiles(*options.grid, *options.mode)) {
    case Solvability::Solvable:
        break;
    case Solvability::OtherTiles:
        std::cerr << "kelmory-solve: the solver cannot solve this puzzle: its tiles are not the "
                     "mode's own\n";
        return 1;
    case Solvability::Never:
        std::cerr << "kelmory-solve: this puzzle cannot be solved: no moves bring its tiles "
                     "into the solved order\n";
        return 1;
    }
    TableShelf shelf(GameTablePlan, options.tables, std::thread::hardware_concurrency());
    shelf.Prepare(*options.mode);
    const std::shared_ptr<const ModeTables> tables = shelf.Wait(*options.mode, {});
    const PackedBoard board = PackedBoard::From(*options.grid);
    std::optional<SearchResult> way = QuickPath(*tables, board);
    if (way && options.optimal) {
        way = FewestMoves(tables->Bound(), board, &way->moves);
    }
    if (!way) {
        std::cerr << "kelmory-solve: no way found\n";
        return 1;
    }
    for (const Move move : way->moves) {
        std::cout << MoveName(move) << '\n';
    }
    std::cout << "moves " << way->moves.size() << '\n';
    return 0;
}
