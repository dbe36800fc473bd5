// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game's window: the 3D view, the two view scroll bars, the move buttons, Undo and the
// menus. It owns the board, the 3D device, the mode, the undo record and the flags, and runs
// start-up, every command and closing.

#include "about/Registry.h"
#include "app/FramePacer.h"
#include "dialogs/GameDialogs.h"
#include "model/SliderHandling.h"
#include "render/PuzzleRenderer.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace kelmory {

class frmSplash;
class PuzzleView;

class frmSlider : public QMainWindow, public FrameSource {
    Q_OBJECT
public:
    // What the window is built with; tests change these.
    struct Options {
        PuzzleRenderer::RootFactory makeRoot; // the 3D interface's root; OpenGL when empty
        GameDialogs* dialogs = nullptr;       // message boxes; Qt's when null
        int splashMilliseconds = 2000;        // how long the splash picture shows
        FramePacer pacer;                     // keeps animation frames on screen
        SysInfoPlatform* sysInfo = nullptr;   // the About box's way to system information;
                                              // this system's when null
    };

    frmSlider();
    explicit frmSlider(Options options);
    ~frmSlider() override;

    // Start-up: shows the window with the splash, makes the 3D device and the vertex buffer,
    // scrambles a puzzle and, when the splash is over, draws it. False when the game could not
    // start; the player has then been told why.
    bool Load();

    // FrameSource: what each frame reads.
    const TileGrid& Grid() const override { return puzzle_.Grid(); }
    PuzzleMode Mode() const override { return puzzleMode_; }
    std::int16_t RotateValue() const override;
    std::int16_t ViewValue() const override;

    // Replaces the whole puzzle, as a loaded file does: the mode moves its check mark without
    // a question, the board is shown at rest, nothing is left to undo and nothing would be
    // lost by closing. Refuses a board that does not hold exactly one empty cell.
    bool TakeOverPuzzle(PuzzleMode mode, const TileGrid& grid);

    const SliderHandling& Puzzle() const { return puzzle_; }
    bool SplashShowing() const { return splashShowing_; }
    bool PuzzleSaved() const { return puzzleSaved_; }
    std::int16_t LastMove() const { return lastMove_; }
    const PuzzleRenderer& Renderer() const { return renderer_; }

signals:
    // The game is over; the application should end with this status.
    void gameEnded(int exitStatus);

protected:
    // Draws one frame with the moving part displaced by `offset`, and presents it.
    virtual void RenderPuzzle(std::int16_t code, float offset);
    void closeEvent(QCloseEvent* event) override;

private:
    // Building the window (frmSliderLayout.cpp).
    void BuildControls();
    void BuildMenus();
    void SetTabOrder();

    // Start-up and the splash.
    void CentreOnScreen();
    void tmrSplash_Timer();
    void picPuzzle_Paint();
    void EndGame(int exitStatus);
    // Commands work once the splash is over, until the game ends.
    bool Ready() const { return !splashShowing_ && !ended_; }
    void ReportDeviceFailure(const std::string& failure);

    // Moves, animation and undo.
    void cmdTop_Click(int index);
    void cmdBottom_Click(int index);
    void cmdSlide_Click(int index);
    void cmdUndo_Click();
    void PlayerTurn(std::int16_t layer, int index);
    void MoveMade(std::int16_t undoing);
    void TurnLayer(std::int16_t layer, int direction);
    void SlideTile(int direction);
    void CompletionCheck();
    void AnimateFrame(std::int16_t code, float offset);
    void RestFrame();
    void UpdateSlideButtons();

    // Saved puzzle files.
    void mnuSave_Click();
    void mnuLoad_Click();

    // New puzzle, mode change, About.
    void mnuNew_Click();
    void mnoMode_Click(int index);
    void mnuAbout_Click();
    void ShowModeCheck();
    void ForgetLastMove();

    Options options_;
    QtGameDialogs qtDialogs_;
    GameDialogs& dialogs_;
    std::unique_ptr<Registry> systemRegistry_;
    std::unique_ptr<SysInfoPlatform> systemSysInfo_;
    SysInfoPlatform& sysInfo_;
    SliderHandling puzzle_;
    PuzzleRenderer renderer_;

    PuzzleMode puzzleMode_ = AspsMode;
    bool puzzleSaved_ = false;
    bool splashShowing_ = false;
    std::int16_t lastMove_ = -1;
    bool ended_ = false;

    frmSplash* splash_ = nullptr;
    QTimer* tmrSplash_ = nullptr;
    PuzzleView* picPuzzle_ = nullptr;
    QScrollBar* hsbRotate_ = nullptr;
    QScrollBar* vsbView_ = nullptr;
    QGroupBox* fraRotate_ = nullptr;
    QLabel* lblTop_ = nullptr;
    std::array<QPushButton*, 2> cmdTop_{};
    QLabel* lblBottom_ = nullptr;
    std::array<QPushButton*, 2> cmdBottom_{};
    QGroupBox* fraSlide_ = nullptr;
    std::array<QPushButton*, 2> cmdSlide_{};
    QPushButton* cmdUndo_ = nullptr;
    QAction* mnuNew_ = nullptr;
    QAction* mnuLoad_ = nullptr;
    QAction* mnuSave_ = nullptr;
    QAction* mnuExit_ = nullptr;
    std::array<QAction*, 2> mnoMode_{};
    QAction* mnuAbout_ = nullptr;
};

} // namespace kelmory
