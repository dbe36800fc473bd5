// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the game says to the player: the message boxes and questions, with their exact titles
// and texts. A text keeps its English source with %1, %2 ... standing for what is filled in
// (a file name, a reason), so that a front end can show it translated. Line breaks are
// CR LF, as the game has always written them; a front end shows each as one break.

#include "model/SliderHandling.h"
#include "records/RecordStore.h"
#include "solver/Levels.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmory {

// The game's name: the title of its messages, and quoted in some of their texts.
inline constexpr const char* ApplicationTitle = "Kelmory";

// `source` with %1 to %9 replaced by the arguments, in one pass: an argument holding "%2"
// (a file name may) stays as it is.
std::string FillIn(std::string_view source, const std::vector<std::string>& arguments);

struct GameText {
    GameText() = default;
    GameText(const char* english, std::vector<std::string> filling = {},
             std::vector<GameText> translated = {})
        : source(english), arguments(std::move(filling)), phrases(std::move(translated)) {}

    const char* source = ""; // English, with %1, %2 ... for the arguments
    std::vector<std::string> arguments;
    // Texts of the game's own that stand for the numbers after the arguments' (%3 and on,
    // after two arguments): each is shown in the player's language, as the text around it.
    std::vector<GameText> phrases;

    // The English text with its arguments filled in.
    std::string English() const;

    friend bool operator==(const GameText& a, const GameText& b) {
        return a.English() == b.English();
    }
};

// The text in the player's language: `translate` gives the translation of an English source,
// or the source itself where there is none; the arguments are filled in as they stand, and
// the phrases in the same language.
using TranslateSource = std::function<std::string(const char* source)>;
std::string Translated(const GameText& text, const TranslateSource& translate);

// Why a dialog is on screen; the answer goes back to the game, which knows what it meant.
enum class DialogKind {
    // Messages, with an OK button only.
    NoDevice,       // start-up could not make the 3D device; the game ends
    NoVertexBuffer, // start-up could not make the vertex buffer; the game ends
    DeviceFailed,   // a device call failed while a frame was drawn; the game ends
    NotAPuzzleFile, // a loaded file has another signature
    CorruptFile,    // a loaded file has the signature but no whole puzzle
    FileNotRead,    // a file chosen to load could not be read
    FileNotSaved,   // a file chosen to save could not be written
    // Questions, with Yes and No.
    ConfirmExit,       // the puzzle is unsaved and the game is closing
    ConfirmNewPuzzle,  // the puzzle is unsaved and a new one was asked for
    ConfirmModeChange, // the puzzle is unsaved and the other mode was chosen
    Solved,            // the puzzle is solved: another one?
    ContinueRecovered, // a puzzle kept from when the game last ended unsaved: continue it?
    // Messages again, when Hint or Solve is asked for a puzzle the solver cannot solve.
    CannotBeSolved, // its tiles can never stand in the mode's solved order
    NoHelpForTiles, // its tiles are not the mode's own, which are all the solver knows
};

struct Dialog {
    DialogKind kind;
    GameText title;
    GameText text;

    // Yes and No; otherwise OK only.
    bool IsQuestion() const;

    friend bool operator==(const Dialog&, const Dialog&) = default;
};

// The status line: the moves made, par when known (`parExact`: the fewest moves; otherwise
// at most that many), and whether a hint or Solve has helped.
GameText StatusText(int moves, std::optional<int> par, bool parExact, bool helped);

// The status line while the solver makes a puzzle of level `level` (1 to 5), its par from
// `lowest` to `highest`.
GameText MakingText(int level, int lowest, int highest);

// "2026-12-18".
std::string DateText(CalendarDate day);
// The status line while the puzzle of `day` is played: its par is known from the start.
GameText DailyStatusText(CalendarDate day, int moves, int par, bool helped);
// How a puzzle of the day went, in the words of the game's own language, to be posted
// anywhere: "Kelmory · Asps · 2026-12-18 · 34 moves (par 31)".
std::string DailyResultText(PuzzleMode mode, CalendarDate day, int moves, int par, bool helped);

// What the player is told of the record of puzzles solved, under the game's name as title.
GameText RecordNoticeText(const RecordNotice& notice);

// The dialogs, each with its own title and text.
Dialog MessageFor(DialogKind kind);                     // the ones that name nothing
Dialog DeviceFailedMessage(const std::string& failure); // names the failed call
// The load and save messages name the file as the player chose it.
Dialog FileMessage(DialogKind kind, const std::string& fileName, const std::string& reason = {});

} // namespace kelmory
