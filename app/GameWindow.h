// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game's window, frmSlider: the 3D view, the two view scroll bars, the move buttons,
// Undo, the menus and the status line. It is a thin front end on the game: each control gives the
// game a command, and the window shows what the game says, the board in 3D, which controls can be
// used, the check mark, the dialogs. Frames are drawn when the game's clock says one is
// due, or when the 3D view needs painting afresh; nothing waits inside an event handler.

#include "about/Registry.h"
#include "dialogs/GameDialogs.h"
#include "game/Announcer.h"
#include "game/Game.h"
#include "input/Gestures.h"
#include "records/RecordsFile.h"
#include "render/PuzzleRenderer.h"
#include "solver/TableShelf.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace kelmory {

class RecordsWindow;
class SplashHolder;
class PuzzleView;

class GameWindow : public QMainWindow {
    Q_OBJECT
public:
    // What the window is built with; tests change these.
    struct Options {
        PuzzleDevice::RootFactory makeRoot; // the 3D interface's root; OpenGL when empty
        GameDialogs* dialogs = nullptr;     // message boxes; Qt's when null
        SysInfoPlatform* sysInfo = nullptr; // the About box's way to system information;
                                            // this system's when null
        GameTime splashTime = std::chrono::seconds(2);
        RandomSource* random = nullptr;  // the scramble's draws; the game's own if null
        std::function<GameTime()> clock; // the steady clock when empty
        // The solver's tables for Hint, Solve and par: when empty, the game's own, kept in
        // the player's cache folder; a factory that gives none leaves the game without them.
        std::function<std::shared_ptr<TableShelf>()> makeSolverTables;
        QString fileToOpen; // a saved puzzle to open once the splash is over; empty for none
        // Where the player's choices (the tiles' marks) are kept between runs, an INI file;
        // when empty they last only as long as the window.
        QString settingsFile;
        // Where the player's record of puzzles solved is kept (RecordsFile::PlayerRecordsFile);
        // when empty, nothing is kept.
        QString recordsFile;
        // The player's local date and time, for the record; the system's when empty.
        std::function<DateTime()> wallClock;
    };
    // The player's own settings file.
    static QString PlayerSettingsFile();

    GameWindow();
    explicit GameWindow(Options options);
    ~GameWindow() override;

    // Start-up: shows the window with the splash, starts the game and makes the 3D device
    // and its vertex buffer. False when the game could not start; the player has then been
    // told why. The splash ends, and the puzzle shows, as the event loop runs.
    bool Start();

    const Game& game() const { return game_; }
    // The values of the two view scroll bars.
    ViewValues View() const;
    const PuzzleDevice& Device() const { return renderer_.Device(); }

    // The player's commands, one for each control.
    void turnTop(TurnDirection direction);
    void turnBottom(TurnDirection direction);
    void slide(SlideDirection direction);
    void undo();
    void newPuzzle();
    void chooseMode(PuzzleMode mode);
    void savePuzzle();
    void loadPuzzle();
    void showAbout();
    // Opens the Records window beside the game, or brings it up to date.
    void showRecords();
    void hint();
    void solve();
    // Puts each Asps tile's dots on its plate, or takes them off, and keeps the choice.
    void showMarks(bool on);
    bool MarksShown() const { return marks_; }
    // Playing on the 3D view itself: the pointer, the wheel and the cursor keys.
    void pointerOnPuzzle(const PointerEvent& event);
    void wheelOnPuzzle(double notches, bool zoom);
    void pinchOnPuzzle(double factor);
    void arrowKeyOnPuzzle(ArrowKey key, bool shift);
    // A puzzle kept when the game last ended unsaved: once the splash is over, the player is
    // asked whether to continue it.
    void offerRecovered(const SavedPuzzle& puzzle) { game_.OfferRecovered(puzzle); }

    // Moves the game on to the clock's time and draws what it shows, if anything. The window
    // calls it itself whenever a frame is due and whenever the 3D view needs painting.
    void advance();

signals:
    // The game is over; the application should end with this status.
    void gameEnded(int exitStatus);
    // The player has answered a question of the game's, or confirmed its message.
    void dialogAnswered(kelmory::DialogKind kind);

protected:
    // Draws one frame and presents it; a device call that failed comes back named.
    virtual std::optional<std::string> RenderPuzzle(const Frame& frame);
    void closeEvent(QCloseEvent* event) override;

private:
    // Building the window (GameWindowLayout.cpp).
    void BuildControls();
    void BuildMenus();
    void BuildPlayMenu();
    void BuildLevelMenu();
    void BuildViewMenu();
    void BuildStatusLine();
    void DescribeControls();
    void SetTabOrder();
    void CentreOnScreen();

    // After every command and answer: the dialogs the game waits for, the controls, and
    // the next tick.
    void Command(const std::function<void(Game&)>& command);
    // Shows each dialog the game opens and hands back the answer, until none is left.
    void ServeDialogs();
    void ServeFileRequest(FileChoice choice);
    void RequestRepaint();
    void ScheduleTick();
    void DrawFrame();
    void ShowControls();
    void DescribePuzzle();
    // The 3D view as the player sees it now, for the gestures.
    PuzzleScreen Screen() const;
    // The pointer's shape for where it rests over the 3D view, in the game as it stands.
    void FollowPointer();
    // Moves the view scroll bars, which redraw the view.
    void SetView(ViewValues view);
    void FinishGame();
    GameTime Now() const;
    // The solver's tables are made from when the first picture is on screen.
    void BeginSolver();
    // At rest: the memory that the searches and the start left unused goes back.
    void GiveBackMemory();

    Options options_;
    QtGameDialogs qtDialogs_;
    GameDialogs& dialogs_;
    std::unique_ptr<Registry> systemRegistry_;
    std::unique_ptr<SysInfoPlatform> systemSysInfo_;
    SysInfoPlatform& sysInfo_;
    std::shared_ptr<TableShelf> solverTables_; // paused until BeginSolver
    std::unique_ptr<RecordsFile> records_; // none when no file is named
    Game game_;
    Announcer announcer_; // what a screen reader is told unasked
    PuzzleRenderer renderer_;

    bool repaintWanted_ = false; // the 3D view needs a frame though the game shows no change
    bool repaintQueued_ = false;
    QSize drawnSize_; // the 3D view's size in pixels at the last frame drawn
    bool servingDialogs_ = false;
    bool finished_ = false;
    bool solverBegun_ = false;
    bool marks_ = false; // the tiles' marks are shown
    GestureInterpreter gestures_;
    std::optional<ViewPoint> pointerAt_; // where the pointer rests over the 3D view
    float zoom_ = DesignZoom;            // the picture's zoom, beside the view bars' values

    SplashHolder* splashHolder_ = nullptr; // frmSplash
    QTimer* tickTimer_ = nullptr;
    QTimer* restTimer_ = nullptr;                 // a moment with nothing to do: GiveBackMemory
    PuzzleView* puzzleView_ = nullptr;            // picPuzzle
    QScrollBar* rotateBar_ = nullptr;             // hsbRotate
    QScrollBar* viewBar_ = nullptr;               // vsbView
    QGroupBox* rotateFrame_ = nullptr;            // fraRotate
    QLabel* topLabel_ = nullptr;                  // lblTop
    QLabel* bottomLabel_ = nullptr;               // lblBottom
    std::array<QPushButton*, 2> topButtons_{};    // cmdTop: "L", "R"
    std::array<QPushButton*, 2> bottomButtons_{}; // cmdBottom: "L", "R"
    QGroupBox* slideFrame_ = nullptr;             // fraSlide
    std::array<QPushButton*, 2> slideButtons_{};  // cmdSlide: "&Up", "&Down"
    QPushButton* undoButton_ = nullptr;           // cmdUndo
    QAction* newAction_ = nullptr;                // mnuNew
    QAction* loadAction_ = nullptr;               // mnuLoad
    QAction* saveAction_ = nullptr;               // mnuSave
    QAction* exitAction_ = nullptr;               // mnuExit
    std::array<QAction*, 2> modeActions_{};       // mnoMode: "&Asps", "&Boa"
    QAction* hintAction_ = nullptr;               // mnuHint
    QAction* solveAction_ = nullptr;              // mnuSolve
    std::array<QAction*, LevelCount> levelActions_{}; // mnuLevel: a puzzle of each level
    QAction* dailyAction_ = nullptr;                  // mnuDaily
    QAction* copyResultAction_ = nullptr;             // mnuCopyResult
    QAction* recordsAction_ = nullptr;                // mnuRecords
    RecordsWindow* recordsWindow_ = nullptr;          // frmRecords, once opened
    QAction* aboutAction_ = nullptr;              // mnuAbout
    QAction* marksAction_ = nullptr;              // mnuMarks
    QAction* undoShortcut_ = nullptr;             // Ctrl+Z for the Undo button
    QLabel* statusLabel_ = nullptr;               // lblStatus: moves and par
};

} // namespace kelmory
