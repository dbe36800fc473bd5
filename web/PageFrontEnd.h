// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game in a browser page: a second front end on the game, beside the desktop window.
// The page's controls give the game its commands (main.cpp receives them); the front end
// shows what the game says through the page (Page.h) and draws the board into the page's
// canvas with WebGL 2. Nothing waits: the browser calls back when an animation frame or a
// timer is due, and the game's clock decides what that frame shows.

#include "game/Announcer.h"
#include "game/Game.h"
#include "input/Gestures.h"
#include "render/PuzzleRenderer.h"
#include "web/LocalStorage.h"
#include "web/StorageRecords.h"
#include "web/WebGLDirect3D.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kelmory {

class PageFrontEnd {
public:
    PageFrontEnd();
    PageFrontEnd(const PageFrontEnd&) = delete;
    PageFrontEnd& operator=(const PageFrontEnd&) = delete;

    // Start-up: the splash, the game's start and the 3D device on the page's canvas.
    void Start();

    // A command of the player's, then whatever the game says to it.
    void Command(const std::function<void(Game&)>& command);
    // The answer to the dialog on screen.
    void Reply(bool yes);
    // The view scroll bars moved; the zoom stays.
    void ViewBarsMoved(std::int16_t rotate, std::int16_t view);
    // The page is laid out for fingers, or as the window: the picture rests zoomed in so
    // that every tile is a finger's size, or at the design's zoom.
    void TouchLayout(bool touch);
    // The game's own texts in the page's language: the translation of each English source
    // the page has one for, given before the game starts.
    void AddTranslation(std::string source, std::string translation);
    // The player put each Asps tile's dots on its plate, or took them off.
    void ShowMarks(bool on);
    // Playing on the puzzle itself: the primary pointer on the canvas (in the canvas's own
    // pixels), the wheel over it (in notches, positive away from the player), and a cursor
    // key while it has the keyboard focus.
    void Pointer(const PointerEvent& event);
    void Wheel(double notches, bool zoom);
    void ArrowKey(kelmory::ArrowKey key, bool shift);
    // The file the player chose to load: its name and its first bytes (a puzzle has 22), or
    // why the browser could not read it.
    void FileChosen(const std::string& fileName, std::span<const std::uint8_t> bytes);
    void FileUnreadable(const std::string& fileName, const std::string& reason);
    // The fragment of the page's address, at start-up and whenever it changes: a puzzle's
    // link opens that puzzle as loading its file would, once the splash is over.
    void OpenLink(std::string_view fragment);
    // The link of the puzzle as it stands, as a fragment ("mode=1&grid=...").
    std::string Link() const;
    // How the last puzzle of the day solved went (Game::DailyResult), and the link of that
    // puzzle as it began, as a fragment; none until one is solved.
    const std::optional<std::string>& DailyResult() const { return game_.DailyResult(); }
    std::string DailyLink() const;
    void FileChoiceCancelled();
    // Levels › Records: the record of each mode, as it stands in the browser's storage.
    void ShowRecords();
    // The canvas must be drawn again: its size on the display changed, or the browser took
    // its context away (the frame then reports the device's failure).
    void RepaintWanted();

    // The browser's animation frame: the game's time moves on and the picture is drawn if it
    // changed.
    void AnimationFrame();
    // The timer set for the game's next tick went off.
    void TimerFired();

private:
    // A text of the game's, as the page shows it.
    std::string Shown(const GameText& text) const;
    // After every command, answer and frame: the dialog, the file request, the controls,
    // the splash, the end, and when to come back.
    void Sync();
    void ServeFileRequest(FileChoice choice);
    void ShowControls();
    // What the record's store has to tell the player, once, over the game's question.
    void TellOfRecords();
    void Describe();
    PuzzleScreen Screen() const;
    // The pointer's shape for where it rests over the canvas, in the game as it stands.
    void FollowPointer();
    // The view values a gesture asks for: the page's bars show them, the picture follows.
    void MoveView(ViewValues view);
    // The zoom the picture rests at in the page's layout and the canvas's size; the picture
    // follows it unless the player has zoomed.
    float RestZoom() const;
    void FollowRestZoom();
    void DrawFrame();
    void Finish();
    void Schedule();
    void RequestFrame();
    GameTime Now() const;

    // The record in the browser's storage, shared with the game's other pages there.
    LocalStorage storage_;
    StorageRecordStore records_;
    std::optional<RecordNotice> recordsNotice_; // not yet told
    Game game_;
    WebCanvas canvas_;
    PuzzleRenderer renderer_;
    ViewValues view_;
    bool marks_ = false;
    std::unordered_map<std::string, std::string> translations_;
    bool touchLayout_ = false;
    float restZoom_ = DesignZoom;
    GestureInterpreter gestures_;
    std::optional<ViewPoint> pointerAt_; // where the pointer rests over the canvas
    PointerShape shownShape_ = PointerShape::Arrow;
    std::string description_;
    Announcer announcer_; // what a screen reader hears unasked

    std::optional<Dialog> shownDialog_;
    // The controls and the status line as the page shows them: it is told only of a change,
    // so that a frame of a move touches nothing of the page but the canvas.
    struct ShownControls {
        ControlStates controls;
        bool unsaved = false;
        bool result = false;
        bool making = false;
        std::string status;
        friend bool operator==(const ShownControls&, const ShownControls&) = default;
    };
    std::optional<ShownControls> shownControls_;
    bool fileRequestServed_ = false;
    bool showingSplash_ = true;
    bool repaintWanted_ = false;
    bool frameRequested_ = false;
    std::optional<long> timer_;
    bool finished_ = false;
};

} // namespace kelmory
