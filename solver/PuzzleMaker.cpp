// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleMaker.h"

#include <algorithm>

namespace kelmory {

std::uint64_t PuzzleRandom::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// Which moves a walk takes next, so that few of its moves could be left out: no move taking
// back the one before, and between two slides the top layer's turns before the bottom's
// (they change different cells), each layer turned once, or twice "L" for a half turn.
class WalkRules {
public:
    bool Allows(Move move) const {
        if (IsSlide(move)) {
            return !last_ || *last_ != Inverse(move);
        }
        const Layer layer = LayerOf(move);
        if (layer == Layer::Top && bottom_ != 0) {
            return false;
        }
        const int turned = layer == Layer::Top ? top_ : bottom_;
        return turned == 0 || (turned == 1 && move == last_ && TurnOf(move) == TurnDirection::Left);
    }
    void Made(Move move) {
        if (IsSlide(move)) {
            top_ = 0;
            bottom_ = 0;
        } else {
            ++(LayerOf(move) == Layer::Top ? top_ : bottom_);
        }
        last_ = move;
    }

private:
    std::optional<Move> last_;
    int top_ = 0; // quarter turns since the last slide
    int bottom_ = 0;
};

} // namespace

Walk WalkFromSolved(PuzzleMode mode, int length, PuzzleRandom& random) {
    SliderHandling solved;
    solved.SetSolvedGrid(mode);
    PackedBoard board = TurnedWhole(PackedBoard::From(solved.Grid()), random.Below(BoardSize));
    std::vector<std::uint64_t> passed{board.cells};
    std::vector<Move> walk;
    WalkRules rules;
    while (static_cast<int>(walk.size()) < length) {
        std::array<Move, AllMoves.size()> choices{};
        int count = 0;
        for (const Move move : AllMoves) {
            if (board.CanMake(move) && rules.Allows(move) &&
                std::find(passed.begin(), passed.end(), board.After(move).cells) == passed.end()) {
                choices[static_cast<std::size_t>(count++)] = move;
            }
        }
        if (count == 0) {
            break;
        }
        const Move move = choices[static_cast<std::size_t>(random.Below(count))];
        board = board.After(move);
        rules.Made(move);
        passed.push_back(board.cells);
        walk.push_back(move);
    }
    Walk made{board, {}};
    for (auto move = walk.rbegin(); move != walk.rend(); ++move) {
        made.back.push_back(Inverse(*move));
    }
    return made;
}

std::optional<MadePuzzle> MakePuzzle(const LowerBound& bound, ParBand band, std::uint64_t seed,
                                     StopToken stop) {
    const PuzzleMode mode = bound.Mode();
    PuzzleRandom random(seed);
    for (int tries = 1;; ++tries) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        // Outwards: each move drawn from those that do not bring the board nearer to solved
        // by the estimate, until the estimate (never above par) nears a par drawn in the band.
        SliderHandling solved;
        solved.SetSolvedGrid(mode);
        PackedBoard board =
            TurnedWhole(PackedBoard::From(solved.Grid()), random.Below(BoardSize));
        LowerBound::Readings readings = bound.Exact(board);
        bool odd = false;
        int estimate = 0;
        std::vector<std::uint64_t> passed{board.cells};
        std::vector<Move> walk;
        WalkRules rules;
        const int target = band.lowest + random.Below(band.highest - band.lowest + 1);
        // The estimate falls further short of par the farther the board: the walk stops a
        // little short of the par drawn, and the search says where it has arrived.
        const int slack = target / 8;
        while (estimate < target - slack && static_cast<int>(walk.size()) < 3 * band.highest) {
            std::array<Move, AllMoves.size()> choices{};
            int count = 0;
            int outward = 0;
            for (const Move move : AllMoves) {
                if (!board.CanMake(move) || !rules.Allows(move)) {
                    continue;
                }
                const PackedBoard next = board.After(move);
                if (std::find(passed.begin(), passed.end(), next.cells) != passed.end()) {
                    continue;
                }
                const int after =
                    bound.Estimate(bound.Neighbour(next, readings), mode == PuzzleMode::Boa && !odd);
                // Those that go outwards first, the others after them.
                if (after >= estimate) {
                    choices[static_cast<std::size_t>(count)] =
                        choices[static_cast<std::size_t>(outward)];
                    choices[static_cast<std::size_t>(outward++)] = move;
                } else {
                    choices[static_cast<std::size_t>(count)] = move;
                }
                ++count;
            }
            if (count == 0) {
                break;
            }
            const Move move =
                choices[static_cast<std::size_t>(random.Below(outward > 0 ? outward : count))];
            board = board.After(move);
            readings = bound.Neighbour(board, readings);
            odd = !odd;
            estimate = bound.Estimate(readings, mode == PuzzleMode::Boa && odd);
            rules.Made(move);
            passed.push_back(board.cells);
            walk.push_back(move);
        }
        if (estimate < target - slack || estimate > band.highest) {
            continue;
        }
        // The walk's moves taken back make a way; when it is longer than the band, one move
        // longer than the band stands for it, so that no longer way is searched. The search
        // gives it back unless a shorter way exists, and the board is then drawn again.
        std::vector<Move> known;
        for (auto move = walk.rbegin(); move != walk.rend(); ++move) {
            known.push_back(Inverse(*move));
        }
        known.resize(std::min(known.size(), static_cast<std::size_t>(band.highest + 1)));
        const std::optional<SearchResult> shortest =
            FewestMoves(bound, board, &known, estimate, stop);
        if (!shortest) {
            return std::nullopt;
        }
        if (band.Holds(static_cast<int>(shortest->moves.size()))) {
            return MadePuzzle{board.Grid(), shortest->moves, tries};
        }
    }
}

std::optional<MadePuzzle> DailyPuzzle(const LowerBound& bound, CalendarDate date,
                                      StopToken stop) {
    // Never change a figure here: every date's board would change with it.
    constexpr int ShortestWalk = 40;
    constexpr int LongestWalk = 70;
    constexpr ParBand band = DailyBand;
    const auto day = static_cast<std::uint64_t>(date.year * 10000 + date.month * 100 + date.day);
    PuzzleRandom random(day * 2 + static_cast<std::uint64_t>(ModeCode(bound.Mode())));
    for (int tries = 1;; ++tries) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        const int length = ShortestWalk + random.Below(LongestWalk - ShortestWalk + 1);
        Walk walk = WalkFromSolved(bound.Mode(), length, random);
        // As MakePuzzle: a way one move longer than the band stands for a longer one.
        walk.back.resize(std::min(walk.back.size(), static_cast<std::size_t>(band.highest + 1)));
        const std::optional<SearchResult> shortest =
            FewestMoves(bound, walk.board, &walk.back, 0, stop);
        if (!shortest) {
            return std::nullopt;
        }
        if (band.Holds(static_cast<int>(shortest->moves.size()))) {
            return MadePuzzle{walk.board.Grid(), shortest->moves, tries};
        }
    }
}

} // namespace kelmory
