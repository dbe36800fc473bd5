// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// What a screen reader is told unasked as the game goes on.

#include "game/Announcer.h"

#include "game/PuzzleDescription.h"
#include "tests/game/GameStory.h"

namespace kelmory::testing {
namespace {

// Plays a game through the story fixture and compares what the announcer says with a description
// built afresh from the same board. The announcer remembers what it last told, so each call to
// Heard() uses up the news, and the order of calls matters: a test first hears the opening
// announcement, then acts, then listens again.
class Announcements : public GameStory {
protected:
    // What the announcer says now, in English; empty for nothing.
    std::string Heard(int facing = 0) {
        const std::optional<GameText> said = announcer.Update(game, facing);
        return said ? said->English() : std::string();
    }
    std::string Described(int facing = 0) const {
        return DescribePuzzle(game.Board().Grid(), game.Mode(), facing).English();
    }

    Announcer announcer;
};

TEST_F(Announcements, TheWholePuzzleOnceItShowsThenNothingUntilSomethingChanges) {
    game.Start(now);
    EXPECT_EQ(Heard(), "") << "the splash says nothing";
    now += 2s;
    Play();
    // Nothing is heard between the splash and this board, so the solved board is the first puzzle
    // told.
    SetBoard(FromRows(AspsSolvedRows));
    EXPECT_EQ(Heard(), Described() + " Moves 0");
    EXPECT_EQ(Heard(), "");
}

TEST_F(Announcements, EachMoveAndUndoWithThePuzzleAsItThenFacesThePlayer) {
    StartReady();
    SetBoard(FromRows(AspsSolvedRows));
    // Takes the opening announcement out of the way; otherwise the first case would not begin from
    // a puzzle already told.
    Heard();
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* move;
        const char* status;
    };
    // The cases share one game and build on each other: the count goes 1, 2, back to 1 with the
    // undo, then 2.
    const Case cases[] = {
        {"a turn", [this] { Make(Move::TopLeft); }, "Top layer turned left.", " Moves 1"},
        {"a slide", [this] { Make(Move::Up); }, "Tile slid up.", " Moves 2"},
        {"undo",
         [this] {
             game.Undo();
             Play();
         },
         "Undo: tile slid down.", " Moves 1"},
        {"a turn of the bottom layer", [this] { Make(Move::BottomRight); },
         "Bottom layer turned right.", " Moves 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(Heard(2), std::string(c.move) + " " + Described(2) + c.status);
        // The case after the undo shows the flag falling back to false.
        EXPECT_EQ(announcer.SaidUndo(), std::string(c.name) == "undo");
    }
}

TEST_F(Announcements, AnotherSideComingToFaceThePlayerIsToldWithoutTheStatusLine) {
    StartReady();
    Heard(0);
    EXPECT_EQ(Heard(1), Described(1));
    EXPECT_EQ(Heard(1), "") << "the view turned within the same side";
}

TEST_F(Announcements, ABoardReplacedIsToldAsAPuzzle) {
    StartReady();
    Make(Move::TopRight);
    Heard();
    // The turn was already heard, and the count falls from 1 to 0.
    SetBoard(FromRows(BoaSolvedRows), PuzzleMode::Boa);
    EXPECT_EQ(Heard(), Described() + " Moves 0") << "no move: the loaded puzzle, and its count";
}

TEST(MoveSentence, EachMoveMadeOrTakenBack) {
    EXPECT_EQ(MoveSentence({Move::BottomLeft, false}).English(), "Bottom layer turned left.");
    // The move named is the one played to take back: undoing "Up" is told as a slide down.
    EXPECT_EQ(MoveSentence({Move::TopRight, true}).English(), "Undo: top layer turned right.");
    EXPECT_EQ(MoveSentence({Move::Down, false}).English(), "Tile slid down.");
}

} // namespace
} // namespace kelmory::testing
