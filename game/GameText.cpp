// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "GameText.h"

#include <cstdio>

namespace kelmory {

// Builds what the game says as English templates with numbered places, kept apart from the values
// that go into them. The builders below only choose a template and collect its arguments; filling
// waits until Translated runs, either directly or through English. Translated renders nested
// phrases first, then translates the outer template, and FillIn puts the pieces together.
// DailyResultText and DateText differ in returning finished strings. Nothing here keeps state
// between calls.
std::string FillIn(std::string_view source, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::size_t next = i + 1;
        // Only one digit is read, so "%12" is place 1 followed by a plain "2". A percent sign at
        // the very end, or before anything but 1 to 9, is copied as it stands.
        if (source[i] == '%' && next < source.size() && source[next] >= '1' &&
            source[next] <= '9') {
            const auto index = static_cast<std::size_t>(source[next] - '1');
            // A number with no argument vanishes from the text: with two arguments, "%3" adds
            // nothing.
            if (index < arguments.size()) {
                text += arguments[index];
            }
            // Steps over the digit too, which would otherwise be copied after the argument.
            i = next;
        } else {
            text += source[i];
        }
    }
    return text;
}

std::string GameText::English() const {
    // Handing each source back unchanged makes this the same path as a real translation, nested
    // phrases included.
    return Translated(*this, [](const char* english) { return std::string(english); });
}

std::string Translated(const GameText& text, const TranslateSource& translate) {
    std::vector<std::string> filling = text.arguments;
    for (const GameText& phrase : text.phrases) {
        // Each phrase is rendered with its own arguments before it joins the list, so its %1 is
        // never mixed up with the outer one. With one argument and two phrases, the phrases become
        // %2 and %3.
        filling.push_back(Translated(phrase, translate));
    }
    // The template is translated while its places are still open, so the lookup sees the same
    // source whatever the values are.
    return FillIn(translate(text.source), filling);
}

bool Dialog::IsQuestion() const {
    switch (kind) {
    case DialogKind::ConfirmExit:
    case DialogKind::ConfirmNewPuzzle:
    case DialogKind::ConfirmModeChange:
    case DialogKind::Solved:
    case DialogKind::ContinueRecovered:
        return true;
    // A kind not listed above gets only an OK button, so a new question must be added to the list.
    default:
        return false;
    }
}

namespace {

GameText Titled() {
    // The name is an argument, not the source, so it reaches the title untranslated.
    return GameText{"%1", {ApplicationTitle}};
}

} // namespace

Dialog MessageFor(DialogKind kind) {
    switch (kind) {
    case DialogKind::NoDevice:
        return {kind, Titled(), {"Unable to create Direct3D device.", {}}};
    case DialogKind::NoVertexBuffer:
        return {kind, Titled(), {"Unable to create vertex buffer.", {}}};
    case DialogKind::ConfirmExit:
        return {kind,
                {"Are You Sure?", {}},
                {"The current puzzle has not been saved.\r\nDo you still want to exit %1?",
                 {ApplicationTitle}}};
    case DialogKind::ConfirmNewPuzzle:
        return {kind,
                {"New Puzzle?", {}},
                {"By selecting this option, the current puzzle will be lost.\r\n"
                 "Are you certain you wish to start a new puzzle?",
                 {}}};
    case DialogKind::ConfirmModeChange:
        return {kind,
                {"Mode Change?", {}},
                {"If you change to this mode, the current puzzle will be lost.  "
                 "Do you wish to continue?",
                 {}}};
    case DialogKind::Solved:
        return {
            kind, {"Congratulations!", {}}, {"You solved it!  Would you like to try another?", {}}};
    case DialogKind::ContinueRecovered:
        return {kind,
                Titled(),
                {"The last puzzle was not saved when %1 ended.\r\nDo you want to continue it?",
                 {ApplicationTitle}}};
    case DialogKind::CannotBeSolved:
        return {kind,
                Titled(),
                {"This puzzle cannot be solved: no moves bring its tiles into the solved order.",
                 {}}};
    case DialogKind::NoHelpForTiles:
        return {kind,
                Titled(),
                {"Hint and Solve cannot help with this puzzle: its tiles are not the ones of "
                 "this mode.",
                 {}}};
    // DeviceFailed and the four file kinds end here with an empty text, because their wording
    // needs a detail this function is not given.
    default:
        return {kind, Titled(), {}};
    }
}

GameText StatusText(int moves, std::optional<int> par, bool parExact, bool helped) {
    // Whole sentences, one for each case, so that each can be translated as a whole.
    const char* source = nullptr;
    // Par is tested first, so parExact has no effect when par is absent. For 12 moves and an
    // inexact par of 31 without help, the result reads "Moves 12 · par ≤ 31".
    if (!par) {
        source = helped ? "Moves %1 · with help" : "Moves %1";
    } else if (parExact) {
        source = helped ? "Moves %1 · par %2 · with help" : "Moves %1 · par %2";
    } else {
        source = helped ? "Moves %1 · par ≤ %2 · with help" : "Moves %1 · par ≤ %2";
    }
    std::vector<std::string> arguments{std::to_string(moves)};
    // Keeps the list in step with the template: %2 occurs only in the sentences chosen when par is
    // set.
    if (par) {
        arguments.push_back(std::to_string(*par));
    }
    return GameText{source, std::move(arguments)};
}

GameText MakingText(int level, int lowest, int highest) {
    return GameText{"Making a puzzle of level %1, par %2 to %3 …",
                    {std::to_string(level), std::to_string(lowest), std::to_string(highest)}};
}

std::string DateText(CalendarDate day) {
    char text[16];
    // The remainders bound the width: even with negative values the result takes at most 13
    // characters and the terminator, within the 16 of the buffer. A year of 12026 would show as
    // 2026.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year % 10000, day.month % 100,
                  day.day % 100);
    return text;
}

GameText DailyStatusText(CalendarDate day, int moves, int par, bool helped) {
    return GameText{helped ? "Puzzle of the day %1 · Moves %2 · par %3 · with help"
                           : "Puzzle of the day %1 · Moves %2 · par %3",
                    {DateText(day), std::to_string(moves), std::to_string(par)}};
}

// Joined directly rather than built as a GameText, so the result stays in English whatever
// language the player uses.
std::string DailyResultText(PuzzleMode mode, CalendarDate day, int moves, int par, bool helped) {
    return std::string(ApplicationTitle) + " · " + (mode == PuzzleMode::Asps ? "Asps" : "Boa") +
           " · " + DateText(day) + " · " + std::to_string(moves) + " moves (par " +
           std::to_string(par) + ")" + (helped ? " · with help" : "");
}

Dialog DeviceFailedMessage(const std::string& failure) {
    return {DialogKind::DeviceFailed,
            Titled(),
            {"The 3D device failed while drawing the puzzle:\r\n%1\r\nThe game has to end.",
             {failure}}};
}

// The reason is used only for FileNotRead and FileNotSaved; if it is left empty there, the text
// ends after the line break.
Dialog FileMessage(DialogKind kind, const std::string& fileName, const std::string& reason) {
    switch (kind) {
    case DialogKind::NotAPuzzleFile:
        return {kind,
                {"Invalid Puzzle Save File", {}},
                {"%1 is not a valid save file for %2.\r\n"
                 "This may be a valid save file for another Morvane 3D Puzzle, however.",
                 {fileName, ApplicationTitle}}};
    case DialogKind::CorruptFile:
        return {kind, {"Corrupt Puzzle Save File", {}}, {"%1 may be corrupt.", {fileName}}};
    case DialogKind::FileNotRead:
        return {
            kind, {"Puzzle Not Loaded", {}}, {"%1 could not be read:\r\n%2", {fileName, reason}}};
    case DialogKind::FileNotSaved:
        return {
            kind, {"Puzzle Not Saved", {}}, {"%1 could not be saved:\r\n%2", {fileName, reason}}};
    // Other kinds get their fixed message, and a file name or reason passed with them is dropped.
    default:
        return MessageFor(kind);
    }
}

GameText RecordNoticeText(const RecordNotice& notice) {
    switch (notice.kind) {
    case RecordNotice::Kind::KeptAside:
        return {"Your record of puzzles solved could not be read. It has been kept as it was, "
                "as %1, and a new record has begun.",
                {notice.detail}};
    case RecordNotice::Kind::NotWritten:
        return {"The puzzle you solved could not be added to your record:\r\n%1\r\n"
                "The game keeps it and adds it with the next puzzle you solve.",
                {notice.detail}};
    // Leaves the switch for the return below, which uses no detail and also gives the function a
    // result for any value outside the listed kinds.
    case RecordNotice::Kind::NotKept:
        break;
    }
    return {"Your record of puzzles solved cannot be kept here: it lasts only until the game "
            "ends.",
            {}};
}

} // namespace kelmory
