// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "app/GameWindow.h"

#include "about/AboutBox.h"
#include "app/IdleMemory.h"
#include "app/PuzzleView.h"
#include "app/RecordsWindow.h"
#include "app/SplashHolder.h"
#include "app/SpokenText.h"
#include "dialogs/WindowDesign.h"
#include "game/PuzzleDescription.h"
#include "render/opengl/OpenGLDirect3D.h"
#include "render/opengl/PuzzleWindow.h"
#include "savefile/PuzzleFile.h"
#include "solver/BackgroundAdvisor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTimer>
#include <filesystem>
#include <future>
#include <thread>

namespace kelmory {

namespace {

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

// The game's solver tables, kept between runs in the player's cache folder (built there on
// a thread of their own the first time, with weaker first tables for the hints meanwhile).
std::shared_ptr<TableShelf> GameSolverTables() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const std::filesystem::path folder =
        cache.isEmpty() ? std::filesystem::path{}
                        : std::filesystem::path(cache.toStdString()) / "solver-tables";
    auto tables = std::make_shared<TableShelf>(GameTablePlan, folder,
                                               std::thread::hardware_concurrency(), FirstTablePlan);
    tables->WorkAtIdlePriority(); // so that the player never feels them
    return tables;
}

std::shared_ptr<Advisor> MakeAdvisor(std::shared_ptr<TableShelf> tables) {
    if (!tables) {
        return nullptr;
    }
    return std::make_shared<BackgroundAdvisor>(std::move(tables));
}

std::shared_ptr<TableShelf> Paused(std::shared_ptr<TableShelf> tables) {
    if (tables) {
        tables->Pause();
    }
    return tables;
}

constexpr auto MarksKey = "view/marks";

// How long the game stands idle before it gives memory back.
constexpr int RestMilliseconds = 1000;

DateTime LocalDateTime() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return DateTime{{date.year(), date.month(), date.day()}, time.hour(), time.minute(),
                    time.second()};
}

std::unique_ptr<RecordsFile> RecordsIn(const QString& path) {
    return path.isEmpty() ? nullptr : std::make_unique<RecordsFile>(path);
}

GameWindow::Options WithDefaults(GameWindow::Options options) {
    if (!options.makeRoot) {
        options.makeRoot = [] { return std::make_unique<OpenGLDirectX8>(); };
    }
    if (!options.makeSolverTables) {
        options.makeSolverTables = GameSolverTables;
    }
    if (!options.wallClock) {
        options.wallClock = LocalDateTime;
    }
    return options;
}

// One refresh of a display that refreshes `hertz` times a second; 60 when it does not say.
GameTime RefreshOf(double hertz) {
    constexpr double DefaultRefreshRate = 60;
    const double rate = hertz > 0 ? hertz : DefaultRefreshRate;
    return std::chrono::duration_cast<GameTime>(std::chrono::duration<double>(1.0 / rate));
}

} // namespace

GameWindow::GameWindow() : GameWindow(Options{}) {}

GameWindow::GameWindow(Options options)
    : options_(WithDefaults(std::move(options))),
      dialogs_(options_.dialogs ? *options_.dialogs : qtDialogs_),
      systemRegistry_(options_.sysInfo ? nullptr : SystemRegistry()),
      systemSysInfo_(options_.sysInfo ? nullptr : SystemSysInfo(*systemRegistry_)),
      sysInfo_(options_.sysInfo ? *options_.sysInfo : *systemSysInfo_),
      solverTables_(Paused(options_.makeSolverTables())),
      records_(RecordsIn(options_.recordsFile)),
      game_(GameOptions{options_.random, options_.splashTime, MakeAdvisor(solverTables_),
                        records_.get(), options_.wallClock}),
      renderer_(options_.makeRoot) {
    // The icon's pictures are decoded meanwhile, on a thread of their own (or, where no
    // thread can be had, when they are needed).
    std::future<std::vector<QImage>> iconPictures =
        std::async(std::launch::async | std::launch::deferred, ReadGameIconPictures);
    setObjectName(QStringLiteral("frmSlider"));
    setWindowTitle(tr("Morvane 3D Puzzles:  Kelmory"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildControls();
    BuildMenus();
    BuildPlayMenu();
    if (!options_.settingsFile.isEmpty()) {
        marks_ = QSettings(options_.settingsFile, QSettings::IniFormat)
                     .value(QLatin1String(MarksKey), false)
                     .toBool();
    }
    BuildLevelMenu();
    BuildViewMenu();
    BuildStatusLine();
    layout()->setSizeConstraint(QLayout::SetFixedSize); // a fixed single border

    splashHolder_ = new SplashHolder(this);
    tickTimer_ = new QTimer(this);
    tickTimer_->setSingleShot(true);
    tickTimer_->setTimerType(Qt::PreciseTimer);
    connect(tickTimer_, &QTimer::timeout, this, &GameWindow::advance);
    restTimer_ = new QTimer(this);
    restTimer_->setSingleShot(true);
    restTimer_->setInterval(RestMilliseconds);
    connect(restTimer_, &QTimer::timeout, this, &GameWindow::GiveBackMemory);
    setWindowIcon(GameIcon(iconPictures.get()));
}

QString GameWindow::PlayerSettingsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Kelmory/Kelmory.conf");
}

void GameWindow::showMarks(bool on) {
    if (on == marks_) {
        return;
    }
    marks_ = on;
    marksAction_->setChecked(on);
    if (!options_.settingsFile.isEmpty()) {
        QSettings settings(options_.settingsFile, QSettings::IniFormat);
        settings.setValue(QLatin1String(MarksKey), on);
    }
    RequestRepaint();
}

GameWindow::~GameWindow() {
    renderer_.Device().ReleaseDirect3D();
}

// The bars hold the negated values, so that 314 and 105 lie at the left and top ends.
ViewValues GameWindow::View() const {
    return ViewValues{static_cast<std::int16_t>(-rotateBar_->value()),
                      static_cast<std::int16_t>(-viewBar_->value()), zoom_};
}

GameTime GameWindow::Now() const {
    return options_.clock ? options_.clock() : std::chrono::steady_clock::now().time_since_epoch();
}

// ---- Start-up ------------------------------------------------------------------------------

bool GameWindow::Start() {
    puzzleView_->ShowSplash(splashHolder_->Pictures());
    CentreOnScreen();
    show();
    if (const QScreen* display = screen()) {
        game_.SetRefreshInterval(RefreshOf(display->refreshRate()));
    }
    game_.Start(Now()); // the splash's two seconds count from here
    if (!options_.fileToOpen.isEmpty()) {
        game_.OpenWhenReady(options_.fileToOpen.toStdString(), LoadPuzzleFile(options_.fileToOpen));
    }
    ShowControls();
    // The splash is painted before the device is made, which takes a moment.
    QApplication::processEvents();

    PuzzleDevice& device = renderer_.Device();
    drawnSize_ = puzzleView_->Window3D()->PixelSize(); // the size the device starts out at
    if (!device.InitDirect3D(puzzleView_->Window3D())) {
        game_.StartupFailed(StartupFailure::NoDevice);
    } else if (!device.BuildVertexBuffer()) {
        device.DropDevice();
        game_.StartupFailed(StartupFailure::NoVertexBuffer);
    }
    ServeDialogs();
    if (finished_) {
        return false;
    }
    const std::optional<GameTime> splashEnds = game_.NextTick();
    if (game_.Phase() == GamePhase::Splash && splashEnds && *splashEnds > Now()) {
        BeginSolver(); // the splash is the first picture; without one, the puzzle's frame is
    }
    ScheduleTick();
    return true;
}

void GameWindow::BeginSolver() {
    if (solverTables_ && !solverBegun_) {
        solverBegun_ = true;
        // The searches' boards and the tables being built go back to the system once freed,
        // so that the game at rest holds what it held before them. (Only now: the game's
        // start, the 3D driver's among it, keeps the heap's usual ways.)
        ReturnLargeBlocksWhenFreed();
        solverTables_->Resume();
    }
}

void GameWindow::GiveBackMemory() {
    if (solverTables_) {
        solverTables_->ReleaseMemory();
    }
    GiveBackIdleMemory();
}

void GameWindow::CentreOnScreen() {
    adjustSize();
    if (const QScreen* display = screen()) {
        QRect placed(QPoint(0, 0), frameSize());
        placed.moveCenter(display->availableGeometry().center());
        move(placed.topLeft());
    }
}

// ---- Commands ------------------------------------------------------------------------------

void GameWindow::turnTop(TurnDirection direction) {
    Command([direction](Game& game) { game.Press(TurnMove(Layer::Top, direction)); });
}

void GameWindow::turnBottom(TurnDirection direction) {
    Command([direction](Game& game) { game.Press(TurnMove(Layer::Bottom, direction)); });
}

void GameWindow::slide(SlideDirection direction) {
    Command([direction](Game& game) { game.Press(SlideMove(direction)); });
}

void GameWindow::undo() {
    Command([](Game& game) { game.Undo(); });
}

void GameWindow::newPuzzle() {
    Command([](Game& game) { game.NewPuzzle(); });
}

void GameWindow::chooseMode(PuzzleMode mode) {
    Command([mode](Game& game) { game.ChooseMode(mode); });
}

void GameWindow::savePuzzle() {
    Command([](Game& game) { game.Save(); });
}

void GameWindow::loadPuzzle() {
    Command([](Game& game) { game.Load(); });
}

void GameWindow::hint() {
    Command([](Game& game) { game.Hint(); });
}

void GameWindow::solve() {
    Command([](Game& game) { game.Solve(); });
}

// What a gesture asks for: a turn or a tile for the game, or new values for the view bars.
void GameWindow::pointerOnPuzzle(const PointerEvent& event) {
    const PuzzleScreen screen = Screen();
    const GestureOutcome outcome = gestures_.Pointer(event, screen);
    if (const Move* move = std::get_if<Move>(&outcome)) {
        Command([move = *move](Game& game) { game.Press(move); });
    } else if (const SlideFrom* slide = std::get_if<SlideFrom>(&outcome)) {
        Command([cell = slide->cell](Game& game) { game.SlideFrom(cell); });
    } else if (const ViewValues* view = std::get_if<ViewValues>(&outcome)) {
        SetView(*view);
    }
    pointerAt_ = event.at;
    FollowPointer();
}

// The pointer's shape says what a press where it rests would do, which every move, turn of
// the view and question changes, as well as the pointer's own moves. A press held keeps the
// shape it began with. (Where the pointer has left the view, its shape there is not seen.)
void GameWindow::FollowPointer() {
    if (!gestures_.Pressed()) {
        puzzleView_->ShowPointerShape(pointerAt_ ? ShapeAt(Screen(), *pointerAt_)
                                                 : PointerShape::Arrow);
    }
}

void GameWindow::wheelOnPuzzle(double notches, bool zoom) {
    if (const std::optional<ViewValues> view =
            zoom ? gestures_.ZoomWheel(notches, Screen()) : gestures_.Wheel(notches, Screen())) {
        SetView(*view);
    }
}

void GameWindow::pinchOnPuzzle(double factor) {
    if (const std::optional<ViewValues> view = gestures_.ZoomBy(factor, Screen())) {
        SetView(*view);
    }
}

void GameWindow::arrowKeyOnPuzzle(ArrowKey key, bool shift) {
    Command([move = MoveForKey(key, shift)](Game& game) { game.Press(move); });
}

PuzzleScreen GameWindow::Screen() const {
    const double ratio = puzzleView_->Window3D()->devicePixelRatio();
    const bool playing = !finished_ && game_.Playing();
    const QStyleHints* hints = QGuiApplication::styleHints();
    return PuzzleScreen{Frame{game_.Frame(), View(), marks_},
                        puzzleView_->PixelSize(),
                        hints->startDragDistance() * ratio,
                        playing,
                        DesignZoom,
                        hints->mouseDoubleClickInterval() / 1000.0};
}

// The bars hold the negated values (see View).
void GameWindow::SetView(ViewValues view) {
    rotateBar_->setValue(-view.rotate);
    viewBar_->setValue(-view.view);
    if (view.zoom != zoom_) {
        zoom_ = view.zoom;
        RequestRepaint();
    }
}

// Works during the splash too; the splash ends behind the box if its time is up.
void GameWindow::showAbout() {
    AboutBox about(this, dialogs_, sysInfo_);
    about.exec();
}

void GameWindow::showRecords() {
    if (!recordsWindow_) {
        recordsWindow_ = new RecordsWindow(this);
    }
    const DateTime now = options_.wallClock();
    recordsWindow_->ShowRecord(records_ ? records_->Entries() : std::vector<RecordEntry>{},
                               now.date);
    recordsWindow_->show();
    recordsWindow_->raise();
    recordsWindow_->activateWindow();
    ServeDialogs(); // what reading the record had to tell
}

void GameWindow::Command(const std::function<void(Game&)>& command) {
    command(game_);
    ServeDialogs();
    ShowControls();
    ScheduleTick();
}

// Whatever the reason for closing, the game decides: it refuses during the splash, asks
// first while the puzzle is unsaved, and waits for a move on its way to end.
void GameWindow::closeEvent(QCloseEvent* event) {
    if (!finished_) {
        Command([](Game& game) { game.Close(); });
    }
    event->setAccepted(finished_);
}

// ---- Dialogs -------------------------------------------------------------------------------

void GameWindow::ServeDialogs() {
    if (servingDialogs_) {
        return; // a box is already open further up: it serves the rest when it closes
    }
    servingDialogs_ = true;
    for (;;) {
        // What the record has to tell comes first: it is about the puzzle just solved.
        if (const std::optional<RecordNotice> notice =
                records_ ? records_->TakeNotice() : std::nullopt) {
            dialogs_.ShowMessage(this, QString::fromLatin1(ApplicationTitle),
                                 ShownText(RecordNoticeText(*notice)));
        } else if (const std::optional<Dialog> dialog = game_.OpenDialog()) {
            if (dialog->kind == DialogKind::Solved && recordsWindow_ &&
                recordsWindow_->isVisible()) {
                showRecords(); // with the puzzle just solved
            }
            const QString title = ShownText(dialog->title);
            const QString text = ShownText(dialog->text);
            if (dialog->IsQuestion()) {
                game_.Reply(dialogs_.AskYesNo(this, title, text));
            } else {
                dialogs_.ShowMessage(this, title, text);
                game_.Reply(true);
            }
            emit dialogAnswered(dialog->kind);
        } else if (const std::optional<FileChoice> choice = game_.FileRequest()) {
            ServeFileRequest(*choice);
        } else {
            break;
        }
    }
    servingDialogs_ = false;
    if (game_.EndedWith()) {
        FinishGame();
    }
}

void GameWindow::ServeFileRequest(FileChoice choice) {
    const QString path = choice == FileChoice::Save ? dialogs_.ChooseFileToSave(this)
                                                    : dialogs_.ChooseFileToOpen(this);
    if (path.isEmpty()) {
        game_.FileChoiceCancelled();
    } else if (choice == FileChoice::Save) {
        game_.SaveFinished(path.toStdString(), SavePuzzleFile(path, game_.FileToSave()));
    } else {
        game_.LoadFinished(path.toStdString(), LoadPuzzleFile(path));
    }
}

// ---- Time and drawing ----------------------------------------------------------------------

void GameWindow::advance() {
    if (finished_) {
        return;
    }
    if (game_.Tick(Now())) {
        repaintWanted_ = true;
    }
    ShowControls();
    if (repaintWanted_ && game_.Phase() == GamePhase::Ready &&
        puzzleView_->Window3D()->isExposed()) {
        DrawFrame();
    }
    ScheduleTick();
    // A box is not opened from inside the drawing: it waits for the event loop.
    if (game_.OpenDialog() || game_.FileRequest() || game_.EndedWith()) {
        QMetaObject::invokeMethod(this, &GameWindow::ServeDialogs, Qt::QueuedConnection);
    }
}

// The 3D view was uncovered, resized, or the view scroll bars moved: the same picture again,
// once the events at hand are handled. (Not on the window's requestUpdate(): under Wayland it
// waits for the compositor's word that the last frame was shown, and for the 3D view's
// sub-surface that word may never come.)
void GameWindow::RequestRepaint() {
    repaintWanted_ = true;
    if (!repaintQueued_) {
        repaintQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                repaintQueued_ = false;
                advance();
            },
            Qt::QueuedConnection);
    }
}

void GameWindow::ScheduleTick() {
    const std::optional<GameTime> next = game_.NextTick();
    if (!next || finished_) {
        tickTimer_->stop();
        if (!finished_) {
            restTimer_->start();
        }
        return;
    }
    restTimer_->stop();
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Now());
    tickTimer_->start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count())));
}

void GameWindow::DrawFrame() {
    repaintWanted_ = false;
    if (const std::optional<std::string> failure =
            RenderPuzzle(Frame{game_.Frame(), View(), marks_})) {
        game_.DeviceFailed(*failure);
        return;
    }
    FollowPointer();
    BeginSolver();
    // A driver may present the first frame after a change of size at the old size (Mesa
    // does): a frame at a new size is followed by one more.
    const QSize size = puzzleView_->Window3D()->PixelSize();
    if (size != drawnSize_) {
        drawnSize_ = size;
        RequestRepaint();
    }
}

std::optional<std::string> GameWindow::RenderPuzzle(const Frame& frame) {
    return renderer_.RenderPuzzle(frame);
}

void GameWindow::ShowControls() {
    const ControlStates controls = game_.Controls();
    slideButtons_[0]->setEnabled(controls.slideUp);
    slideButtons_[1]->setEnabled(controls.slideDown);
    undoButton_->setEnabled(controls.undo);
    undoShortcut_->setEnabled(controls.undo);
    rotateBar_->setEnabled(controls.viewBars);
    viewBar_->setEnabled(controls.viewBars);
    for (PuzzleMode mode : {PuzzleMode::Asps, PuzzleMode::Boa}) {
        modeActions_[static_cast<std::size_t>(ModeCode(mode))]->setChecked(controls.checkedMode ==
                                                                           mode);
    }
    hintAction_->setEnabled(controls.hint);
    solveAction_->setEnabled(controls.solve);
    for (QAction* level : levelActions_) {
        level->setEnabled(controls.hint); // with the solver, once the splash is over
    }
    dailyAction_->setEnabled(controls.hint);
    copyResultAction_->setEnabled(game_.DailyResult().has_value());
    statusLabel_->setText(ShownText(game_.StatusLine()));
    DescribePuzzle();
    if (game_.Phase() != GamePhase::Splash && puzzleView_->ShowingSplash()) {
        puzzleView_->ShowPuzzle(); // it draws itself once it is shown
    }
}

// Once the puzzle shows, a screen reader reads it in words as the 3D view's description:
// the side facing the player and where the empty cell is, after every move and every turn
// of the view. What has changed is also said unasked, through the control the player is on
// when it is the view or a view scroll bar.
void GameWindow::DescribePuzzle() {
    if (game_.Phase() != GamePhase::Ready) {
        return;
    }
    const int facing = FacingColumn(View());
    const QString words =
        ShownText(kelmory::DescribePuzzle(game_.Board().Grid(), game_.Mode(), facing));
    if (puzzleView_->accessibleDescription() != words) {
        puzzleView_->setAccessibleDescription(words);
    }
    if (const std::optional<GameText> said = announcer_.Update(game_, facing)) {
        QWidget* focused = focusWidget();
        const bool speaks = focused == rotateBar_ || focused == viewBar_;
        Speak(speaks ? focused : puzzleView_, ShownText(*said), !announcer_.SaidUndo());
    }
}

void GameWindow::FinishGame() {
    if (finished_) {
        return;
    }
    finished_ = true;
    if (records_) {
        records_->WriteWaiting(); // the last chance for what a full disk held back
    }
    tickTimer_->stop();
    restTimer_->stop();
    renderer_.Device().ReleaseDirect3D();
    hide();
    emit gameEnded(game_.EndedWith() == ExitStatus::Success ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace kelmory
