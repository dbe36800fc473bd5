// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A game driven as a front end drives it, with time moving only when the story says so,
// and every frame it asks to draw written down.

#include "game/Game.h"
#include "solver/BackgroundAdvisor.h"
#include "tests/model/BoardHelpers.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace kelmory {

inline std::ostream& operator<<(std::ostream& out, const MovingPart& part) {
    switch (part.kind) {
    case MovingPart::Kind::Nothing:
        return out << "nothing";
    case MovingPart::Kind::Tile:
        return out << "tile " << part.tile;
    case MovingPart::Kind::TopLayer:
        return out << "top layer";
    case MovingPart::Kind::BottomLayer:
        return out << "bottom layer";
    }
    return out;
}

inline std::ostream& operator<<(std::ostream& out, const AnimationStep& step) {
    return out << "{" << step.moving << ", " << step.offset << "}";
}

namespace testing {

using namespace std::chrono_literals;

inline constexpr AnimationStep AtRest{MovingPart::Nothing(), 0};

// The frames of a move and the rest frame after it, as the game's own animation makes them.
inline std::vector<AnimationStep> MoveFrames(Move move, Cell gap) {
    std::vector<AnimationStep> frames;
    for (int i = 1; i <= FrameCount(move); ++i) {
        frames.push_back(MoveFrame(move, gap, i));
    }
    frames.push_back(AtRest);
    return frames;
}

// The same draw every time, with no reseeding from the clock.
class SteadyRandom final : public RandomSource {
public:
    void Seed(std::uint64_t seed) override { engine_.Seed(seed == 0 ? 1 : 7); }
    double Draw() override { return engine_.Draw(); }

private:
    StandardRandom engine_;
};

class GameStory : public ::testing::Test {
protected:
    static constexpr GameTime Refresh = 10ms;

    // A game without the solver: no Hint, Solve or par.
    GameStory() : GameStory(std::shared_ptr<Advisor>{}) {}
    // A game with the solver on these tables: with Hint, Solve and par.
    explicit GameStory(std::shared_ptr<TableShelf> solverTables)
        : GameStory(std::make_shared<BackgroundAdvisor>(std::move(solverTables))) {}
    explicit GameStory(std::shared_ptr<Advisor> advisor)
        : GameStory(GameOptions{nullptr, 2s, std::move(advisor)}) {}
    // A game with these options, its draws the story's own.
    explicit GameStory(GameOptions options)
        : game{[this, &options] {
              options.random = &random;
              return std::move(options);
          }()} {
        game.SetRefreshInterval(Refresh);
    }

    // Starts the game and lets the splash's two seconds pass.
    void StartReady() {
        game.Start(now);
        now += 2s;
        Play();
        ASSERT_EQ(game.Phase(), GamePhase::Ready);
        frames.clear();
        drawnAt.clear();
    }

    // Lets time pass, a tick whenever the game asks for one, until nothing waits on time;
    // every picture the game asks to draw is written down.
    void Play() {
        while (const std::optional<GameTime> next = game.NextTick()) {
            now = std::max(now, *next);
            if (game.Tick(now)) {
                const BoardFrame frame = game.Frame();
                frames.push_back(AnimationStep{frame.moving, frame.offset});
                drawnAt.push_back(now);
            }
        }
    }

    // Takes over a board as a loaded file does, and forgets what was drawn.
    void SetBoard(const TileGrid& grid, PuzzleMode mode = PuzzleMode::Asps) {
        game.Load();
        ASSERT_EQ(game.FileRequest(), FileChoice::Open);
        Cell gap;
        ASSERT_TRUE(FindGap(grid, gap));
        game.LoadFinished("board.mvn",
                          LoadedFile{std::nullopt, {DecodeOutcome::Puzzle, {mode, grid, gap}}});
        ASSERT_EQ(game.OpenDialog(), std::nullopt);
        Play();
        frames.clear();
        drawnAt.clear();
    }

    // A move made and shown to its end.
    void Make(Move move) {
        game.Press(move);
        Play();
    }

    const std::string DialogTitle() const {
        return game.OpenDialog() ? game.OpenDialog()->title.English() : "";
    }
    const std::string DialogText() const {
        return game.OpenDialog() ? game.OpenDialog()->text.English() : "";
    }

    SteadyRandom random;
    Game game;
    GameTime now{};
    std::vector<AnimationStep> frames;
    std::vector<GameTime> drawnAt;
};

// A board with the empty cell in column 2, row 1, so that both slides are offered; not
// solved in either mode, and no single move solves it.
inline TileGrid MiddleBoard() {
    return FromRows({{{1, 5, 9, 13}, {2, 6, 0, 14}, {3, 6, 10, 14}, {7, 10, 11, 15}}});
}

// The solved Asps with its top layer turned "L": one "R" of the top layer solves it.
inline TileGrid OneTurnFromSolved() {
    SliderHandling model;
    model.ResetPuzzle(PuzzleMode::Asps);
    model.RotateLayer(Layer::Top, TurnDirection::Left);
    return model.Grid();
}

} // namespace testing
} // namespace kelmory
