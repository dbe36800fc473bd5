// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The game window's controls and menus, laid out as designed, and what each one tells the
// game.

#include "app/GameWindow.h"
#include "app/PuzzleView.h"
#include "app/SpokenText.h"
#include "app/TurnButtonAccessible.h"
#include "app/ViewBarAccessible.h"
#include "dialogs/WindowDesign.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

namespace kelmory {

namespace {

QFont TahomaBold() {
    return TahomaFont(CaptionPixels, true);
}
QFont TimesNewRoman(bool italic = false) {
    return TimesNewRomanFont(CaptionPixels, italic);
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                    const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

// A label whose access key moves the focus to the control after it, and does nothing more.
// (A plain QLabel with a button as its buddy clicks the button: "&Top" would turn the layer.)
class AccessKeyLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut && buddy() != nullptr) {
            buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return QLabel::event(event);
    }
};

QLabel* Label(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* label = new AccessKeyLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(TimesNewRoman(true));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QGroupBox* FrameBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    frame->setFont(TahomaBold());
    return frame;
}

// Both view values run backwards: the larger end at the left or top. Qt's bars run the
// other way, and an inverted bar would move its thumb against its own arrows; so each bar
// holds the negated value (see GameWindow::View).
QScrollBar* ViewScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation,
                          int largest, int smallChange, int largeChange, QRect geometry) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(geometry);
    bar->setRange(-largest, largest);
    bar->setSingleStep(smallChange);
    bar->setPageStep(largeChange);
    bar->setValue(0);
    bar->setFocusPolicy(Qt::StrongFocus); // a tab stop: the arrow keys turn the view too
    bar->setEnabled(false);
    return bar;
}

} // namespace

void GameWindow::BuildControls() {
    // Before the bars exist: Qt keeps what assistive technology reads of a control from the
    // first time it is asked.
    ReadViewBarsInDegrees();
    MakePuzzleViewSpeak();
    ReadTurnRightButtonsWithoutAccessKey();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmSliderClient"));
    client->setFixedSize(9030 / 15, 5880 / 15);
    setCentralWidget(client);

    puzzleView_ = new PuzzleView(client);
    puzzleView_->setGeometry(Twips(120, 120, 7200, 5400));
    rotateBar_ =
        ViewScrollBar(client, "hsbRotate", Qt::Horizontal, 314, 5, 20, Twips(120, 5520, 7215, 255));
    viewBar_ =
        ViewScrollBar(client, "vsbView", Qt::Vertical, 105, 4, 10, Twips(7320, 120, 255, 5415));

    const QFont buttonFont = TimesNewRoman();
    rotateFrame_ = FrameBox(client, "fraRotate", tr("&Rotate"), Twips(7680, 120, 1215, 2295));
    topLabel_ = Label(rotateFrame_, "lblTop", tr("&Top"), Twips(120, 360, 975, 255));
    topButtons_[0] =
        Button(rotateFrame_, "cmdTop_0", tr("L"), Twips(120, 720, 375, 375), buttonFont);
    topButtons_[1] =
        Button(rotateFrame_, "cmdTop_1", tr("R"), Twips(720, 720, 375, 375), buttonFont);
    bottomLabel_ = Label(rotateFrame_, "lblBottom", tr("&Bottom"), Twips(120, 1320, 975, 255));
    bottomButtons_[0] =
        Button(rotateFrame_, "cmdBottom_0", tr("L"), Twips(120, 1680, 375, 375), buttonFont);
    bottomButtons_[1] =
        Button(rotateFrame_, "cmdBottom_1", tr("R"), Twips(720, 1680, 375, 375), buttonFont);
    ReadAfresh(topButtons_[1]);
    ReadAfresh(bottomButtons_[1]);
    topLabel_->setBuddy(topButtons_[0]);
    bottomLabel_->setBuddy(bottomButtons_[0]);

    slideFrame_ = FrameBox(client, "fraSlide", tr("&Slide"), Twips(7680, 3000, 1215, 1695));
    slideButtons_[0] =
        Button(slideFrame_, "cmdSlide_0", tr("&Up"), Twips(240, 360, 735, 375), buttonFont);
    slideButtons_[1] =
        Button(slideFrame_, "cmdSlide_1", tr("&Down"), Twips(240, 1080, 735, 375), buttonFont);

    undoButton_ =
        Button(client, "cmdUndo", tr("&Undo"), Twips(7680, 5400, 1215, 375), TahomaBold());
    undoButton_->setEnabled(false);

    DescribeControls();

    const auto onClick = [this](QPushButton* button, auto command) {
        connect(button, &QPushButton::clicked, this, command);
    };
    onClick(topButtons_[0], [this] { turnTop(TurnDirection::Left); });
    onClick(topButtons_[1], [this] { turnTop(TurnDirection::Right); });
    onClick(bottomButtons_[0], [this] { turnBottom(TurnDirection::Left); });
    onClick(bottomButtons_[1], [this] { turnBottom(TurnDirection::Right); });
    onClick(slideButtons_[0], [this] { slide(SlideDirection::Up); });
    onClick(slideButtons_[1], [this] { slide(SlideDirection::Down); });
    onClick(undoButton_, [this] { undo(); });
    // The view follows a dragged thumb as well as clicks: each new value asks for a frame.
    for (QScrollBar* bar : {rotateBar_, viewBar_}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { RequestRepaint(); });
    }
    connect(puzzleView_, &PuzzleView::repaintNeeded, this, [this] { RequestRepaint(); });
    connect(puzzleView_, &PuzzleView::pointer, this, &GameWindow::pointerOnPuzzle);
    connect(puzzleView_, &PuzzleView::wheelTurned, this, &GameWindow::wheelOnPuzzle);
    connect(puzzleView_, &PuzzleView::pinched, this, &GameWindow::pinchOnPuzzle);
    connect(puzzleView_, &PuzzleView::arrowKey, this, &GameWindow::arrowKeyOnPuzzle);
    // The view's description names the facing side, which the turn of the view changes.
    connect(rotateBar_, &QScrollBar::valueChanged, this, [this] { DescribePuzzle(); });
    SetTabOrder();
}

// What assistive technology tells of each control: a name that says what it does, and a
// description; of the view scroll bars, the angle each sets. The captions on screen stay as
// they are ("L", "R", ...).
void GameWindow::DescribeControls() {
    const auto describe = [](QWidget* control, const QString& name, const QString& description) {
        control->setAccessibleName(name);
        control->setAccessibleDescription(description);
    };
    // Once the puzzle shows, its description tells what lies where (GameWindow::DescribePuzzle).
    describe(puzzleView_, tr("Puzzle"),
             tr("The puzzle in 3D: a cylinder of four sides and four layers of snake tiles"));
    describe(rotateBar_, tr("Turn the puzzle"), tr("Turns the whole puzzle about its axis"));
    describe(viewBar_, tr("Tilt the view"), tr("Raises or lowers your eye above the puzzle"));
    describe(rotateFrame_, tr("Rotate"), tr("Turns the top or the bottom layer a quarter turn"));
    describe(topLabel_, tr("Top"), tr("The buttons that turn the top layer"));
    describe(topButtons_[0], tr("Turn the top layer left"),
             tr("Each tile of the top layer moves one side to the left"));
    describe(topButtons_[1], tr("Turn the top layer right"),
             tr("Each tile of the top layer moves one side to the right"));
    describe(bottomLabel_, tr("Bottom"), tr("The buttons that turn the bottom layer"));
    describe(bottomButtons_[0], tr("Turn the bottom layer left"),
             tr("Each tile of the bottom layer moves one side to the left"));
    describe(bottomButtons_[1], tr("Turn the bottom layer right"),
             tr("Each tile of the bottom layer moves one side to the right"));
    describe(slideFrame_, tr("Slide"), tr("Slides a tile into the empty cell"));
    describe(slideButtons_[0], tr("Slide up"),
             tr("Slides the tile below the empty cell up into it"));
    describe(slideButtons_[1], tr("Slide down"),
             tr("Slides the tile above the empty cell down into it"));
    describe(undoButton_, tr("Undo"), tr("Takes back the last move"));
}

void GameWindow::SetTabOrder() {
    QWidget* const order[] = {
        puzzleView_,       rotateBar_,        viewBar_,         topButtons_[0],   topButtons_[1],
        bottomButtons_[0], bottomButtons_[1], slideButtons_[0], slideButtons_[1], undoButton_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void GameWindow::BuildMenus() {
    const auto item = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    newAction_ = item(fileMenu, "mnuNew", tr("&New Puzzle"));
    loadAction_ = item(fileMenu, "mnuLoad", tr("&Load Puzzle"));
    saveAction_ = item(fileMenu, "mnuSave", tr("&Save Puzzle"));
    fileMenu->addSeparator()->setObjectName(QStringLiteral("mnuFileSep"));
    exitAction_ = item(fileMenu, "mnuExit", tr("E&xit"));

    QMenu* modeMenu = menuBar()->addMenu(tr("&Mode"));
    modeMenu->setObjectName(QStringLiteral("mnuMode"));
    modeActions_[0] = item(modeMenu, "mnoMode_0", tr("&Asps"));
    modeActions_[1] = item(modeMenu, "mnoMode_1", tr("&Boa"));

    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    aboutAction_ = item(helpMenu, "mnuAbout", tr("&About Morvane 3D Puzzles ..."));

    // The platform's shortcuts, shown in the menus beside the access keys.
    newAction_->setShortcut(QKeySequence::New);
    loadAction_->setShortcut(QKeySequence::Open);
    saveAction_->setShortcut(QKeySequence::Save);
    exitAction_->setShortcut(QKeySequence::Quit);
    // Undo is a button, not a menu item: its shortcut is the window's, and its tip says so.
    undoShortcut_ = new QAction(this);
    undoShortcut_->setObjectName(QStringLiteral("actUndo"));
    undoShortcut_->setShortcut(QKeySequence::Undo);
    addAction(undoShortcut_);
    undoButton_->setToolTip(
        tr("Undo (%1)").arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
    connect(undoShortcut_, &QAction::triggered, this, [this] { undo(); });

    connect(newAction_, &QAction::triggered, this, [this] { newPuzzle(); });
    connect(loadAction_, &QAction::triggered, this, [this] { loadPuzzle(); });
    connect(saveAction_, &QAction::triggered, this, [this] { savePuzzle(); });
    connect(exitAction_, &QAction::triggered, this, [this] { close(); });
    for (PuzzleMode mode : {PuzzleMode::Asps, PuzzleMode::Boa}) {
        QAction* action = modeActions_[static_cast<std::size_t>(ModeCode(mode))];
        action->setCheckable(true);
        // Qt toggles the item clicked; the game says where the one check mark goes.
        connect(action, &QAction::triggered, this, [this, mode] { chooseMode(mode); });
    }
    connect(aboutAction_, &QAction::triggered, this, [this] { showAbout(); });
}

// Play, between Mode and Help: the solver's help.
void GameWindow::BuildPlayMenu() {
    auto* playMenu = new QMenu(tr("&Play"), this);
    playMenu->setObjectName(QStringLiteral("mnuPlay"));
    menuBar()->insertMenu(menuBar()->actions().constLast(), playMenu);
    hintAction_ = playMenu->addAction(tr("&Hint"));
    hintAction_->setObjectName(QStringLiteral("mnuHint"));
    solveAction_ = playMenu->addAction(tr("&Solve"));
    solveAction_->setObjectName(QStringLiteral("mnuSolve"));
    hintAction_->setShortcut(Qt::Key_H);
    hintAction_->setEnabled(false);
    solveAction_->setEnabled(false);
    connect(hintAction_, &QAction::triggered, this, [this] { hint(); });
    connect(solveAction_, &QAction::triggered, this, [this] { solve(); });
}

// Levels, after Play: a new puzzle whose par lies in the level's band.
void GameWindow::BuildLevelMenu() {
    auto* levelMenu = new QMenu(tr("&Levels"), this);
    levelMenu->setObjectName(QStringLiteral("mnuLevels"));
    menuBar()->insertMenu(menuBar()->actions().constLast(), levelMenu);
    static constexpr std::array<const char*, LevelCount> Names = {
        QT_TR_NOOP("&1 Beginner, par %1 to %2"), QT_TR_NOOP("&2 Easy, par %1 to %2"),
        QT_TR_NOOP("&3 Medium, par %1 to %2"), QT_TR_NOOP("&4 Hard, par %1 to %2"),
        QT_TR_NOOP("&5 Expert, par %1 to %2")};
    for (int level = 0; level < LevelCount; ++level) {
        const ParBand band = LevelBand(level);
        QAction* action = levelMenu->addAction(
            tr(Names[static_cast<std::size_t>(level)]).arg(band.lowest).arg(band.highest));
        action->setObjectName(QStringLiteral("mnuLevel_%1").arg(level));
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, level] {
            Command([level](Game& game) { game.LevelPuzzle(level); });
        });
        levelActions_[static_cast<std::size_t>(level)] = action;
    }
    levelMenu->addSeparator();
    dailyAction_ = levelMenu->addAction(tr("Puzzle of the &Day"));
    dailyAction_->setObjectName(QStringLiteral("mnuDaily"));
    dailyAction_->setEnabled(false);
    connect(dailyAction_, &QAction::triggered, this, [this] {
        const QDate today = QDate::currentDate();
        const CalendarDate day{today.year(), today.month(), today.day()};
        Command([day](Game& game) { game.PuzzleOfTheDay(day); });
    });
    copyResultAction_ = levelMenu->addAction(tr("&Copy Result"));
    copyResultAction_->setObjectName(QStringLiteral("mnuCopyResult"));
    copyResultAction_->setEnabled(false);
    connect(copyResultAction_, &QAction::triggered, this, [this] {
        if (const std::optional<std::string>& result = game_.DailyResult()) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(*result));
        }
    });
    levelMenu->addSeparator();
    recordsAction_ = levelMenu->addAction(tr("&Records ..."));
    recordsAction_->setObjectName(QStringLiteral("mnuRecords"));
    connect(recordsAction_, &QAction::triggered, this, [this] { showRecords(); });
}

// View, after Levels: how the puzzle is shown. The marks tell each snake's tiles by shape,
// for a player who cannot tell the plates' colours apart.
void GameWindow::BuildViewMenu() {
    auto* viewMenu = new QMenu(tr("&View"), this);
    viewMenu->setObjectName(QStringLiteral("mnuView"));
    menuBar()->insertMenu(menuBar()->actions().constLast(), viewMenu);
    marksAction_ = viewMenu->addAction(tr("&Marks on the Tiles"));
    marksAction_->setObjectName(QStringLiteral("mnuMarks"));
    marksAction_->setCheckable(true);
    marksAction_->setChecked(marks_);
    connect(marksAction_, &QAction::toggled, this, [this](bool on) { showMarks(on); });
}

// Under the window: the moves made and par, as the game words them.
void GameWindow::BuildStatusLine() {
    statusBar()->setObjectName(QStringLiteral("sbrStatus"));
    statusBar()->setSizeGripEnabled(false); // the window keeps its size
    statusLabel_ = new QLabel(statusBar());
    statusLabel_->setObjectName(QStringLiteral("lblStatus"));
    statusBar()->addWidget(statusLabel_);
}

} // namespace kelmory
