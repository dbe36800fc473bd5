// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Every text the game itself says (game/GameText.cpp, game/AboutTexts.cpp), as its English
// source, under the translation context "Game" in which ShownText looks them up. The game's
// core knows nothing of Qt; this list is where Qt's translation tools find its texts. A text
// added to the game belongs here too, and in the translations.

#include "GameDialogs.h"

#include <QtGlobal>

namespace kelmory {

const std::vector<const char*>& GameTextSources() {
    static const std::vector<const char*> sources = {
        "%1", // the application's title, as the title of its messages
        QT_TRANSLATE_NOOP("Game", "Unable to create Direct3D device."),
        QT_TRANSLATE_NOOP("Game", "Your record of puzzles solved could not be read. It has "
                                  "been kept as it was, as %1, and a new record has begun."),
        QT_TRANSLATE_NOOP("Game", "The puzzle you solved could not be added to your record:"
                                  "\r\n%1\r\nThe game keeps it and adds it with the next "
                                  "puzzle you solve."),
        QT_TRANSLATE_NOOP("Game", "Your record of puzzles solved cannot be kept here: it lasts "
                                  "only until the game ends."),
        QT_TRANSLATE_NOOP("Game", "Unable to create vertex buffer."),
        QT_TRANSLATE_NOOP("Game", "The 3D device failed while drawing the puzzle:\r\n%1\r\n"
                                  "The game has to end."),
        QT_TRANSLATE_NOOP("Game", "Are You Sure?"),
        QT_TRANSLATE_NOOP("Game", "The current puzzle has not been saved.\r\n"
                                  "Do you still want to exit %1?"),
        QT_TRANSLATE_NOOP("Game", "New Puzzle?"),
        QT_TRANSLATE_NOOP("Game", "By selecting this option, the current puzzle will be lost.\r\n"
                                  "Are you certain you wish to start a new puzzle?"),
        QT_TRANSLATE_NOOP("Game", "Mode Change?"),
        QT_TRANSLATE_NOOP("Game", "If you change to this mode, the current puzzle will be lost.  "
                                  "Do you wish to continue?"),
        QT_TRANSLATE_NOOP("Game", "Congratulations!"),
        QT_TRANSLATE_NOOP("Game", "You solved it!  Would you like to try another?"),
        QT_TRANSLATE_NOOP("Game", "The last puzzle was not saved when %1 ended.\r\n"
                                  "Do you want to continue it?"),
        QT_TRANSLATE_NOOP("Game", "Invalid Puzzle Save File"),
        QT_TRANSLATE_NOOP("Game", "%1 is not a valid save file for %2.\r\n"
                                  "This may be a valid save file for another Morvane 3D "
                                  "Puzzle, however."),
        QT_TRANSLATE_NOOP("Game", "Corrupt Puzzle Save File"),
        QT_TRANSLATE_NOOP("Game", "%1 may be corrupt."),
        QT_TRANSLATE_NOOP("Game", "Puzzle Not Loaded"),
        QT_TRANSLATE_NOOP("Game", "%1 could not be read:\r\n%2"),
        QT_TRANSLATE_NOOP("Game", "Puzzle Not Saved"),
        QT_TRANSLATE_NOOP("Game", "%1 could not be saved:\r\n%2"),
        // Hint and Solve, for a puzzle the solver cannot solve.
        QT_TRANSLATE_NOOP("Game", "This puzzle cannot be solved: no moves bring its tiles into "
                                  "the solved order."),
        QT_TRANSLATE_NOOP("Game", "Hint and Solve cannot help with this puzzle: its tiles are not "
                                  "the ones of this mode."),
        // The status line: the moves made, par, and whether Hint or Solve helped.
        QT_TRANSLATE_NOOP("Game", "Moves %1"),
        QT_TRANSLATE_NOOP("Game", "Moves %1 · with help"),
        QT_TRANSLATE_NOOP("Game", "Moves %1 · par %2"),
        QT_TRANSLATE_NOOP("Game", "Moves %1 · par %2 · with help"),
        QT_TRANSLATE_NOOP("Game", "Moves %1 · par ≤ %2"),
        QT_TRANSLATE_NOOP("Game", "Moves %1 · par ≤ %2 · with help"),
        QT_TRANSLATE_NOOP("Game", "Making a puzzle of level %1, par %2 to %3 …"),
        QT_TRANSLATE_NOOP("Game", "Making the puzzle of the day …"),
        QT_TRANSLATE_NOOP("Game", "Puzzle of the day %1 · Moves %2 · par %3"),
        QT_TRANSLATE_NOOP("Game", "Puzzle of the day %1 · Moves %2 · par %3 · with help"),
        // The puzzle in words, for screen readers: the side facing the player, from the top.
        "%1 %2", // one sentence after the other
        QT_TRANSLATE_NOOP("Game", "Side %1 faces you, from the top: %2, %3, %4, %5."),
        QT_TRANSLATE_NOOP("Game", "The empty cell is on the side to your right, in the %1."),
        QT_TRANSLATE_NOOP("Game", "The empty cell is on the side at the back, in the %1."),
        QT_TRANSLATE_NOOP("Game", "The empty cell is on the side to your left, in the %1."),
        QT_TRANSLATE_NOOP("Game", "top row"),
        QT_TRANSLATE_NOOP("Game", "second row"),
        QT_TRANSLATE_NOOP("Game", "third row"),
        QT_TRANSLATE_NOOP("Game", "bottom row"),
        QT_TRANSLATE_NOOP("Game", "the empty cell"),
        // Each move as a screen reader tells it (game/Announcer.cpp).
        QT_TRANSLATE_NOOP("Game", "Top layer turned left."),
        QT_TRANSLATE_NOOP("Game", "Top layer turned right."),
        QT_TRANSLATE_NOOP("Game", "Bottom layer turned left."),
        QT_TRANSLATE_NOOP("Game", "Bottom layer turned right."),
        QT_TRANSLATE_NOOP("Game", "Tile slid up."),
        QT_TRANSLATE_NOOP("Game", "Tile slid down."),
        QT_TRANSLATE_NOOP("Game", "Undo: top layer turned left."),
        QT_TRANSLATE_NOOP("Game", "Undo: top layer turned right."),
        QT_TRANSLATE_NOOP("Game", "Undo: bottom layer turned left."),
        QT_TRANSLATE_NOOP("Game", "Undo: bottom layer turned right."),
        QT_TRANSLATE_NOOP("Game", "Undo: tile slid up."),
        QT_TRANSLATE_NOOP("Game", "Undo: tile slid down."),
        // Boa's pieces by their places in the solved snake, and how many are in place.
        QT_TRANSLATE_NOOP("Game", "the head"),
        QT_TRANSLATE_NOOP("Game", "the tail"),
        QT_TRANSLATE_NOOP("Game", "piece %1 of %2"),
        QT_TRANSLATE_NOOP("Game", "Pieces where they belong: %1 on side 1, %2 on side 2, "
                                  "%3 on side 3, %4 on side 4."),
        QT_TRANSLATE_NOOP("Game", "head"),
        QT_TRANSLATE_NOOP("Game", "body"),
        QT_TRANSLATE_NOOP("Game", "tail"),
        QT_TRANSLATE_NOOP("Game", "white snake's head"),
        QT_TRANSLATE_NOOP("Game", "white snake's body"),
        QT_TRANSLATE_NOOP("Game", "white snake's tail"),
        QT_TRANSLATE_NOOP("Game", "red snake's head"),
        QT_TRANSLATE_NOOP("Game", "red snake's body"),
        QT_TRANSLATE_NOOP("Game", "red snake's tail"),
        QT_TRANSLATE_NOOP("Game", "yellow snake's head"),
        QT_TRANSLATE_NOOP("Game", "yellow snake's body"),
        QT_TRANSLATE_NOOP("Game", "yellow snake's tail"),
        QT_TRANSLATE_NOOP("Game", "green snake's head"),
        QT_TRANSLATE_NOOP("Game", "green snake's body"),
        QT_TRANSLATE_NOOP("Game", "green snake's tail"),
        // The About box (game/AboutTexts.cpp).
        QT_TRANSLATE_NOOP("Game", "About %1"),
        QT_TRANSLATE_NOOP("Game", "Version %1.%2.%3"),
        QT_TRANSLATE_NOOP("Game", "Morvane 3D Puzzles\r\n"
                                  "A cylinder of snakes to set right.\r\n"
                                  "\r\n"
                                  "Made by the Kelmory team."),
        QT_TRANSLATE_NOOP("Game", "Warning:  The puzzles we have created are challenging beyond "
                                  "belief!  Play at your sanity's risk!"),
        QT_TRANSLATE_NOOP("Game", "System Information Is Unavailable At This Time"),
    };
    return sources;
}

} // namespace kelmory
