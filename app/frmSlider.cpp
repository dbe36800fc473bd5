// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "app/frmSlider.h"

#include "about/frmAbout.h"
#include "app/PuzzleView.h"
#include "app/frmSplash.h"
#include "render/opengl/OpenGLDirect3D.h"
#include "render/opengl/PuzzleWindow.h"
#include "savefile/PuzzleFile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>

namespace kelmory {

namespace {

constexpr double P = 3.1415;
constexpr int TurnFrames = 14; // about 6 degrees each, stopping short of the quarter turn
constexpr int SlideFrames = 9; // 0.2 units each, stopping short of the 2 between rows
constexpr std::int16_t NoMove = -1;

// The undo record holds the move that takes the last one back: a slide stores the other
// slide's button index (0 or 1), a turn the layer's code (16 top, 32 bottom) plus the other
// turn button's index.
std::int16_t UndoingSlide(int direction) {
    return static_cast<std::int16_t>(1 - direction);
}
std::int16_t UndoingTurn(std::int16_t layer, int direction) {
    return static_cast<std::int16_t>(layer + 1 - direction);
}

// The system's own way to its system-information tool: the tool is started directly, never
// through a shell.
std::unique_ptr<SysInfoPlatform> SystemSysInfo(Registry& registry) {
    return std::make_unique<SysInfoPlatform>(
        SysInfoPlatform{registry,
                        [](const std::string& path) {
                            std::error_code error;
                            return std::filesystem::is_regular_file(path, error);
                        },
                        [](const std::string& program) {
                            return QProcess::startDetached(QString::fromStdString(program), {});
                        }});
}

frmSlider::Options WithDefaults(frmSlider::Options options) {
    if (!options.makeRoot) {
        options.makeRoot = [] { return std::make_unique<OpenGLDirectX8>(); };
    }
    return options;
}

} // namespace

frmSlider::frmSlider() : frmSlider(Options{}) {}

frmSlider::frmSlider(Options options)
    : options_(WithDefaults(std::move(options))),
      dialogs_(options_.dialogs ? *options_.dialogs : qtDialogs_),
      systemRegistry_(options_.sysInfo ? nullptr : SystemRegistry()),
      systemSysInfo_(options_.sysInfo ? nullptr : SystemSysInfo(*systemRegistry_)),
      sysInfo_(options_.sysInfo ? *options_.sysInfo : *systemSysInfo_),
      renderer_(options_.makeRoot, *this) {
    setObjectName(QStringLiteral("frmSlider"));
    setWindowTitle(QStringLiteral("Morvane 3D Puzzles:  Kelmory"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon.bmp")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildControls();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize); // a fixed single border

    splash_ = new frmSplash(this);
    tmrSplash_ = new QTimer(this);
    tmrSplash_->setObjectName(QStringLiteral("tmrSplash"));
    tmrSplash_->setSingleShot(true);
    tmrSplash_->setInterval(options_.splashMilliseconds);
    connect(tmrSplash_, &QTimer::timeout, this, [this] { tmrSplash_Timer(); });
    renderer_.SetFailureHandler(
        [this](const std::string& failure) { ReportDeviceFailure(failure); });
}

frmSlider::~frmSlider() {
    renderer_.ReleaseDirect3D();
}

// The bars hold the negated values, so that 314 and 105 lie at the left and top ends.
std::int16_t frmSlider::RotateValue() const {
    return static_cast<std::int16_t>(-hsbRotate_->value());
}
std::int16_t frmSlider::ViewValue() const {
    return static_cast<std::int16_t>(-vsbView_->value());
}

// ---- Start-up and the splash ---------------------------------------------------------------

bool frmSlider::Load() {
    splashShowing_ = true;
    picPuzzle_->ShowSplash(splash_->SplashPicture());
    CentreOnScreen();
    show();
    if (const QScreen* display = screen()) {
        options_.pacer.SetRefreshRate(display->refreshRate());
    }
    tmrSplash_->start(); // the splash's two seconds count from here
    QApplication::processEvents();

    if (!renderer_.InitDirect3D(picPuzzle_->Window3D())) {
        dialogs_.ShowMessage(this, ApplicationTitle, tr("Unable to create Direct3D device."));
        EndGame(EXIT_FAILURE);
        return false;
    }
    if (!renderer_.BuildVertexBuffer()) {
        dialogs_.ShowMessage(this, ApplicationTitle, tr("Unable to create vertex buffer."));
        renderer_.DropDevice();
        EndGame(EXIT_FAILURE);
        return false;
    }
    puzzleMode_ = AspsMode;
    ShowModeCheck();
    ForgetLastMove();
    puzzle_.InitPuzzle(puzzleMode_);
    puzzle_.ScramblePuzzle();

    // Wait inside the event loop for the splash to end; clicks meanwhile reach their
    // handlers, which do nothing yet, and an About box opened now holds start-up until it
    // is closed.
    QEventLoop splashWait;
    connect(tmrSplash_, &QTimer::timeout, &splashWait, &QEventLoop::quit);
    while (splashShowing_ && !ended_) {
        splashWait.exec();
    }
    if (ended_) {
        return false;
    }
    UpdateSlideButtons();
    RenderPuzzle(NothingMoves, 0);
    puzzleSaved_ = false;
    return true;
}

void frmSlider::CentreOnScreen() {
    adjustSize();
    if (const QScreen* display = screen()) {
        QRect placed(QPoint(0, 0), frameSize());
        placed.moveCenter(display->availableGeometry().center());
        move(placed.topLeft());
    }
}

void frmSlider::tmrSplash_Timer() {
    tmrSplash_->stop();
    splashShowing_ = false;
    hsbRotate_->setEnabled(true);
    vsbView_->setEnabled(true);
    picPuzzle_->ShowPuzzle();
}

void frmSlider::picPuzzle_Paint() {
    if (!splashShowing_) {
        RenderPuzzle(NothingMoves, 0);
    }
}

void frmSlider::RenderPuzzle(std::int16_t code, float offset) {
    renderer_.RenderPuzzle(code, offset);
}

void frmSlider::ReportDeviceFailure(const std::string& failure) {
    if (ended_) {
        return;
    }
    ended_ = true;
    dialogs_.ShowMessage(
        this, ApplicationTitle,
        tr("The 3D device failed while drawing the puzzle:\r\n%1\r\nThe game has to end.")
            .arg(QString::fromStdString(failure)));
    EndGame(EXIT_FAILURE);
}

// ---- Closing ------------------------------------------------------------------------------

void frmSlider::closeEvent(QCloseEvent* event) {
    if (ended_) {
        event->accept();
        return;
    }
    if (splashShowing_) {
        event->ignore();
        return;
    }
    if (!puzzleSaved_ &&
        !dialogs_.AskYesNo(
            this, tr("Are You Sure?"),
            tr("The current puzzle has not been saved.\r\nDo you still want to exit %1?")
                .arg(ApplicationTitle))) {
        event->ignore();
        return;
    }
    event->accept();
    EndGame(EXIT_SUCCESS);
}

void frmSlider::EndGame(int exitStatus) {
    ended_ = true;
    renderer_.ReleaseDirect3D();
    hide();
    emit gameEnded(exitStatus);
}

// ---- Moves, animation and undo -------------------------------------------------------------

void frmSlider::cmdTop_Click(int index) {
    PlayerTurn(TopLayerMoves, index);
}

void frmSlider::cmdBottom_Click(int index) {
    PlayerTurn(BottomLayerMoves, index);
}

void frmSlider::cmdSlide_Click(int index) {
    if (!Ready()) {
        return;
    }
    SlideTile(index);
    MoveMade(UndoingSlide(index));
}

void frmSlider::PlayerTurn(std::int16_t layer, int index) {
    if (!Ready()) {
        return;
    }
    TurnLayer(layer, index);
    MoveMade(UndoingTurn(layer, index));
}

// After every move of the player's own: what undoes it, and whether it solved the puzzle.
void frmSlider::MoveMade(std::int16_t undoing) {
    lastMove_ = undoing;
    cmdUndo_->setEnabled(true);
    CompletionCheck();
}

void frmSlider::cmdUndo_Click() {
    if (ended_) {
        return;
    }
    const int direction = lastMove_ % 2;
    const auto layer = static_cast<std::int16_t>(lastMove_ - direction);
    if (lastMove_ == 0 || lastMove_ == 1) {
        SlideTile(direction);
    } else if (layer == TopLayerMoves || layer == BottomLayerMoves) {
        TurnLayer(layer, direction);
    } else {
        RestFrame();
    }
    ForgetLastMove();
}

// Animates a quarter turn of the layer ("L" turns with positive angles), makes it on the
// board and shows the result at rest.
void frmSlider::TurnLayer(std::int16_t layer, int direction) {
    for (int i = 1; i <= TurnFrames; ++i) {
        AnimateFrame(layer, static_cast<float>(i * P / 30 * (1 - 2 * direction)));
    }
    puzzle_.RotateLayer(layer == TopLayerMoves, static_cast<TurnDirection>(direction));
    RestFrame();
}

// Animates the tile below ("&Up") or above ("&Down") the empty cell on its way into it,
// moves it on the board and shows the result at rest.
void frmSlider::SlideTile(int direction) {
    const Cell gap = puzzle_.Gap();
    const auto tile = static_cast<std::int16_t>(4 * gap.column + gap.row + 1 - 2 * direction);
    for (int i = 1; i <= SlideFrames; ++i) {
        const auto units = static_cast<std::int16_t>((1 - 2 * direction) * i * 2);
        AnimateFrame(tile, static_cast<float>(units / 10.0));
    }
    puzzle_.SlideTile(static_cast<SlideDirection>(direction));
    RestFrame();
    UpdateSlideButtons();
}

void frmSlider::AnimateFrame(std::int16_t code, float offset) {
    options_.pacer.WaitForNextFrame();
    options_.pacer.FrameBegins();
    RenderPuzzle(code, offset);
}

// The board at rest; after an animation, once its last frame has had its time on screen.
void frmSlider::RestFrame() {
    options_.pacer.WaitForNextFrame();
    RenderPuzzle(NothingMoves, 0);
    options_.pacer.Stop();
}

void frmSlider::CompletionCheck() {
    puzzleSaved_ = false;
    if (ended_ || !puzzle_.IsSolved(puzzleMode_)) {
        return;
    }
    if (dialogs_.AskYesNo(this, tr("Congratulations!"),
                          tr("You solved it!  Would you like to try another?"))) {
        puzzle_.ScramblePuzzle(); // from where the player stands, in the same mode
        UpdateSlideButtons();
        RenderPuzzle(NothingMoves, 0);
        ForgetLastMove();
        return;
    }
    puzzleSaved_ = true;
    close();
}

void frmSlider::UpdateSlideButtons() {
    const int row = puzzle_.Gap().row;
    cmdSlide_[1]->setEnabled(row != 0); // "&Down" brings the tile above down
    cmdSlide_[0]->setEnabled(row != 3); // "&Up" brings the tile below up
}

void frmSlider::ForgetLastMove() {
    lastMove_ = NoMove;
    cmdUndo_->setEnabled(false);
}

// ---- Saved puzzle files ------------------------------------------------------------------

void frmSlider::mnuSave_Click() {
    if (!Ready()) {
        return;
    }
    const QString path = dialogs_.ChooseFileToSave(this);
    if (path.isEmpty()) {
        return;
    }
    const FileError error = SavePuzzleFile(path, puzzleMode_, puzzle_.Grid());
    if (!error.isEmpty()) {
        dialogs_.ShowMessage(this, CannotSaveTitle, CannotSaveText(path, error));
        return;
    }
    puzzleSaved_ = true;
}

// A file that is not a whole puzzle changes nothing: no tile code above 15 and no board
// without exactly one empty cell ever reaches the game.
void frmSlider::mnuLoad_Click() {
    if (!Ready()) {
        return;
    }
    const QString path = dialogs_.ChooseFileToOpen(this);
    if (path.isEmpty()) {
        return;
    }
    const LoadedFile loaded = LoadPuzzleFile(path);
    if (!loaded.error.isEmpty()) {
        dialogs_.ShowMessage(this, CannotLoadTitle, CannotLoadText(path, loaded.error));
    } else if (loaded.outcome == DecodeOutcome::NotAPuzzleFile) {
        dialogs_.ShowMessage(this, InvalidFileTitle, InvalidFileText(path, ApplicationTitle));
    } else if (loaded.outcome == DecodeOutcome::Corrupt) {
        dialogs_.ShowMessage(this, CorruptFileTitle, CorruptFileText(path));
    } else {
        TakeOverPuzzle(loaded.puzzle.mode, loaded.puzzle.grid);
    }
}

// ---- New puzzle, mode change, About --------------------------------------------------------

void frmSlider::mnuNew_Click() {
    if (!Ready()) {
        return;
    }
    if (!puzzleSaved_ &&
        !dialogs_.AskYesNo(this, tr("New Puzzle?"),
                           tr("By selecting this option, the current puzzle will be lost.\r\n"
                              "Are you certain you wish to start a new puzzle?"))) {
        return;
    }
    puzzle_.ResetPuzzle(puzzleMode_);
    puzzle_.ScramblePuzzle();
    UpdateSlideButtons();
    RenderPuzzle(NothingMoves, 0);
    ForgetLastMove();
    puzzleSaved_ = false;
}

void frmSlider::mnoMode_Click(int index) {
    const auto mode = static_cast<PuzzleMode>(index);
    const bool go = Ready() && mode != puzzleMode_ &&
                    (puzzleSaved_ ||
                     dialogs_.AskYesNo(this, tr("Mode Change?"),
                                       tr("If you change to this mode, the current puzzle will be "
                                          "lost.  Do you wish to continue?")));
    if (go) {
        puzzleMode_ = mode;
        ForgetLastMove();
        puzzle_.ResetPuzzle(puzzleMode_);
        puzzle_.ScramblePuzzle();
        UpdateSlideButtons();
        RenderPuzzle(NothingMoves, 0);
        puzzleSaved_ = false;
    }
    ShowModeCheck(); // Qt has toggled the item clicked: one check mark, on the mode in force
}

void frmSlider::mnuAbout_Click() {
    frmAbout about(this, dialogs_, sysInfo_);
    about.exec();
}

bool frmSlider::TakeOverPuzzle(PuzzleMode mode, const TileGrid& grid) {
    if ((mode != AspsMode && mode != BoaMode) || !puzzle_.SetBoard(grid)) {
        return false;
    }
    puzzleMode_ = mode;
    ShowModeCheck();
    UpdateSlideButtons();
    RenderPuzzle(NothingMoves, 0);
    ForgetLastMove();
    puzzleSaved_ = true;
    return true;
}

void frmSlider::ShowModeCheck() {
    for (std::size_t i = 0; i < mnoMode_.size(); ++i) {
        mnoMode_[i]->setChecked(static_cast<int>(i) == puzzleMode_);
    }
}

} // namespace kelmory
