// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The page's entry: main() starts the game, and each function below is one control of the
// page (page/page.js calls them). They return at once; the browser calls the game back for
// its animation frames.

#include "web/PageFrontEnd.h"

#include <algorithm>
#include <emscripten/emscripten.h>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace kelmory;

PageFrontEnd& FrontEnd() {
    static PageFrontEnd frontEnd;
    return frontEnd;
}

void Command(const std::function<void(Game&)>& command) {
    FrontEnd().Command(command);
}

// "TopL", "TopR", "BottomL", "BottomR", "Up", "Down": the names the page's buttons carry.
std::optional<Move> MoveNamed(std::string_view name) {
    const auto* found = std::find_if(AllMoves.begin(), AllMoves.end(),
                                     [name](Move move) { return MoveName(move) == name; });
    return found == AllMoves.end() ? std::nullopt : std::optional(*found);
}

std::int16_t Clamped(int value, int largest) {
    return static_cast<std::int16_t>(std::clamp(value, -largest, largest));
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void kelmory_press(const char* move) {
    if (const std::optional<Move> named = MoveNamed(move)) {
        Command([named](Game& game) { game.Press(*named); });
    }
}

EMSCRIPTEN_KEEPALIVE void kelmory_undo() {
    Command([](Game& game) { game.Undo(); });
}

EMSCRIPTEN_KEEPALIVE void kelmory_hint() {
    Command([](Game& game) { game.Hint(); });
}

EMSCRIPTEN_KEEPALIVE void kelmory_solve() {
    Command([](Game& game) { game.Solve(); });
}

EMSCRIPTEN_KEEPALIVE void kelmory_new_puzzle() {
    Command([](Game& game) { game.NewPuzzle(); });
}

// Levels › 1 Beginner ... 5 Expert: 0 to 4.
EMSCRIPTEN_KEEPALIVE void kelmory_level_puzzle(int level) {
    if (level >= 0 && level < LevelCount) {
        Command([level](Game& game) { game.LevelPuzzle(level); });
    }
}

// A level's band of par, for its menu item: the lowest par (`highest` 0) or the highest.
EMSCRIPTEN_KEEPALIVE int kelmory_level_par(int level, int highest) {
    const ParBand band = LevelBand(level);
    return highest != 0 ? band.highest : band.lowest;
}

// Levels › Puzzle of the Day, with today's date in the player's own calendar.
EMSCRIPTEN_KEEPALIVE void kelmory_puzzle_of_the_day(int year, int month, int day) {
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        Command(
            [today = CalendarDate{year, month, day}](Game& game) { game.PuzzleOfTheDay(today); });
    }
}

// Levels › Copy Result: how the last puzzle of the day solved went ("" before one is), and
// that puzzle's link as it began, as the fragment of an address; each valid until the next
// call.
EMSCRIPTEN_KEEPALIVE const char* kelmory_daily_result() {
    static std::string result;
    result = FrontEnd().DailyResult().value_or("");
    return result.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* kelmory_daily_link() {
    static std::string link;
    link = FrontEnd().DailyLink();
    return link.c_str();
}

// Levels › Records.
EMSCRIPTEN_KEEPALIVE void kelmory_show_records() {
    FrontEnd().ShowRecords();
}

EMSCRIPTEN_KEEPALIVE void kelmory_choose_mode(int code) {
    if (const std::optional<PuzzleMode> mode = ModeFromCode(static_cast<std::int16_t>(code))) {
        Command([mode](Game& game) { game.ChooseMode(*mode); });
    }
}

EMSCRIPTEN_KEEPALIVE void kelmory_save() {
    Command([](Game& game) { game.Save(); });
}

EMSCRIPTEN_KEEPALIVE void kelmory_load() {
    Command([](Game& game) { game.Load(); });
}

// "Exit", and the page's own closing: the game decides, as it does for the window.
EMSCRIPTEN_KEEPALIVE void kelmory_close() {
    Command([](Game& game) { game.Close(); });
}

EMSCRIPTEN_KEEPALIVE void kelmory_reply(int yes) {
    FrontEnd().Reply(yes != 0);
}

// The two view scroll bars: hsbRotate -314..314, vsbView -105..105.
EMSCRIPTEN_KEEPALIVE void kelmory_view(int rotate, int view) {
    FrontEnd().ViewBarsMoved(Clamped(rotate, 314), Clamped(view, 105));
}

// The translation of one of the game's own texts into the page's language, given for each
// before the game starts.
EMSCRIPTEN_KEEPALIVE void kelmory_translation(const char* source, const char* translation) {
    FrontEnd().AddTranslation(source, translation);
}

// View › Marks on the Tiles: 1 puts each Asps tile's dots on its plate, 0 takes them off.
EMSCRIPTEN_KEEPALIVE void kelmory_show_marks(int on) {
    FrontEnd().ShowMarks(on != 0);
}

// Whether the page is laid out for fingers (a touch screen, or a screen narrower than the
// window), at start-up and whenever that changes.
EMSCRIPTEN_KEEPALIVE void kelmory_touch_layout(int touch) {
    FrontEnd().TouchLayout(touch != 0);
}

// A pointer on the canvas: "down", "move", "up" or "cancel", at a point in the canvas's own
// pixels, with the browser's number for the pointer and the event's time in milliseconds.
EMSCRIPTEN_KEEPALIVE void kelmory_pointer(const char* action, double x, double y, int pointer,
                                          double milliseconds) {
    static const std::pair<std::string_view, PointerAction> actions[] = {
        {"down", PointerAction::Down},
        {"move", PointerAction::Move},
        {"up", PointerAction::Up},
        {"cancel", PointerAction::Cancel}};
    for (const auto& [name, pointerAction] : actions) {
        if (name == action) {
            FrontEnd().Pointer(
                PointerEvent{pointerAction, ViewPoint{x, y}, pointer, milliseconds / 1000});
        }
    }
}

// The wheel over the canvas, in notches: positive away from the player; with Ctrl held (as a
// touchpad's pinch comes too), to zoom.
EMSCRIPTEN_KEEPALIVE void kelmory_wheel(double notches, int zoom) {
    FrontEnd().Wheel(notches, zoom != 0);
}

// A cursor key while the 3D view has the keyboard focus: "ArrowLeft", "ArrowRight",
// "ArrowUp" or "ArrowDown", as the browser names them.
EMSCRIPTEN_KEEPALIVE void kelmory_arrow_key(const char* key, int shift) {
    static const std::pair<std::string_view, ArrowKey> keys[] = {{"ArrowLeft", ArrowKey::Left},
                                                                 {"ArrowRight", ArrowKey::Right},
                                                                 {"ArrowUp", ArrowKey::Up},
                                                                 {"ArrowDown", ArrowKey::Down}};
    for (const auto& [name, arrow] : keys) {
        if (name == key) {
            FrontEnd().ArrowKey(arrow, shift != 0);
        }
    }
}

// The fragment of the page's address, at start-up and whenever it changes.
EMSCRIPTEN_KEEPALIVE void kelmory_open_link(const char* fragment) {
    FrontEnd().OpenLink(fragment);
}

// The link of the puzzle as it stands, as the fragment of an address; valid until the next
// call.
EMSCRIPTEN_KEEPALIVE const char* kelmory_puzzle_link() {
    static std::string link;
    link = FrontEnd().Link();
    return link.c_str();
}

EMSCRIPTEN_KEEPALIVE void kelmory_file_chosen(const char* fileName, const std::uint8_t* bytes,
                                              int size) {
    FrontEnd().FileChosen(fileName, std::span(bytes, static_cast<std::size_t>(std::max(size, 0))));
}

EMSCRIPTEN_KEEPALIVE void kelmory_file_unreadable(const char* fileName, const char* reason) {
    FrontEnd().FileUnreadable(fileName, reason);
}

EMSCRIPTEN_KEEPALIVE void kelmory_file_choice_cancelled() {
    FrontEnd().FileChoiceCancelled();
}

} // extern "C"

int main() {
    FrontEnd().Start();
    return 0;
}
