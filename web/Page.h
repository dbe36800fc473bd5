// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the page can show, as the game's front end asks it to: written in JavaScript
// (PageBridge.js hands each call to the page's own code, page/page.js). Texts cross as
// UTF-8; the game's CR LF line breaks are kept, and the page shows each as one break.

#include <cstdint>

extern "C" {

// The splash picture instead of the 3D view, or the 3D view.
void kelmory_page_show_splash(int showing);
// When the splash's picture was first on screen, in milliseconds on the clock of
// emscripten_get_now(); the page starts the game only once it has been.
double kelmory_page_splash_shown_at();
// The controls' states: the slide buttons, Undo, the two view scroll bars, the Mode menu's
// check mark (-1 none, else the mode's code), whether leaving the page would lose an unsaved
// puzzle, the Play menu's Hint and Solve, the Levels menu's levels and Puzzle of the Day, its
// Copy Result, whether the solver is making a new puzzle; and the status line's text.
void kelmory_page_show_controls(int slideUp, int slideDown, int undo, int viewBars, int checkedMode,
                                int unsaved, int hint, int solve, int levels, int result,
                                int making, const char* status);
// A message (OK only) or a question (Yes and No), until the player answers it; the answer
// comes back through kelmory_reply. Null texts close the box.
void kelmory_page_show_dialog(const char* title, const char* text, int question);
// The bytes of a saved puzzle, offered as a download of that name.
void kelmory_page_offer_download(const std::uint8_t* bytes, int size, const char* fileName);
// The player chooses a puzzle file to load; it comes back through kelmory_file_chosen, or
// kelmory_file_choice_cancelled.
void kelmory_page_choose_file();
// The game is over: the page cannot close itself, so it says so and offers another game.
void kelmory_page_show_end(int success);
// The view scroll bars moved by a drag on the puzzle or the wheel: hsbRotate -314..314,
// vsbView -105..105; and the picture's zoom, 1 for the design's.
void kelmory_page_set_view(int rotate, int view, double zoom);
// The pointer's shape over the 3D view, as a CSS cursor name.
void kelmory_page_show_pointer(const char* cursor);
// The puzzle in words, for screen readers: the 3D view's description.
void kelmory_page_describe(const char* words);
// What a screen reader says unasked: the move just made, the puzzle as it then faces the
// player, and the status line when it changes.
void kelmory_page_announce(const char* words);
// The browser's storage of the page's origin (localStorage). The text under `key`, in memory
// the caller frees, or null where there is none; `failed` is set to 1 where the browser keeps
// nothing (storage turned off or refused).
char* kelmory_page_stored_text(const char* key, int* failed);
// Keeps `text` under `key`, or forgets the key: 0 where the browser refused (turned off, full).
int kelmory_page_store_text(const char* key, const char* text);
int kelmory_page_remove_text(const char* key);
// The Records window: first one mode's figures (its code; its puzzles solved; the best and
// the average moves over par, where any par was proven; the days whose puzzle was solved; the
// longest and the present run of them; the moves and par of the last puzzles solved, the
// oldest first, par -1 where it was not proven), for each mode; then the window itself,
// with the game's words where the browser keeps no record ("" where it does).
void kelmory_page_records_of_mode(int mode, int solved, int hasBest, int bestOverPar,
                                  int hasAverage, double averageOverPar, int dailySolved,
                                  int longestRun, int presentRun, const int* moves, const int* pars,
                                  int count);
void kelmory_page_show_records(const char* notKept);
// What the game tells the player of the record, once, under the game's name.
void kelmory_page_records_notice(const char* text);
// The About box's texts.
void kelmory_page_set_about(const char* caption, const char* title, const char* version,
                            const char* credit, const char* disclaimer, const char* noSystemInfo);
}
