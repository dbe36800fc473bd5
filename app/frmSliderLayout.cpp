// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The main window's controls and menus, laid out as designed.

#include "app/PuzzleView.h"
#include "app/frmSlider.h"
#include "dialogs/WindowDesign.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

namespace kelmory {

namespace {

// Creates the widgets and menu actions of frmSlider at fixed positions, without Qt layouts, and
// connects their signals to the form's own methods. The widget helpers name, place and return what
// they make, while the parent widget owns it and deletes it. BuildControls keeps the results in
// the form's members, connects them, and ends with SetTabOrder, which reads those members and so
// needs the controls to exist. BuildMenus does the same for the menu bar and touches none of those
// controls.
QFont TahomaBold() {
    return TahomaFont(CaptionPixels, true);
}
QFont TimesNewRoman(bool italic = false) {
    return TimesNewRomanFont(CaptionPixels, italic);
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                    const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    // PlayBench looks up buttons such as cmdTop_0 by object name, so a renamed button would no
    // longer be found there.
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(TimesNewRoman(true));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    // Children inherit a parent's font in Qt, so labels and buttons inside a frame set their own;
    // otherwise they would turn bold Tahoma as well.
    frame->setFont(TahomaBold());
    return frame;
}

// Both view values run backwards: the larger end at the left or top. Qt's bars run the
// other way, and an inverted bar would move its thumb against its own arrows; so each bar
// holds the negated value (see RotateValue and ViewValue).
QScrollBar* ViewScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation,
                          int largest, int smallChange, int largeChange, QRect geometry) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(geometry);
    // The range is symmetric, so negating a value keeps it in range. With largest 314 the left end
    // holds -314, which stands for the view value 314.
    bar->setRange(-largest, largest);
    bar->setSingleStep(smallChange);
    bar->setPageStep(largeChange);
    bar->setValue(0);
    bar->setFocusPolicy(Qt::StrongFocus); // a tab stop: the arrow keys turn the view too
    bar->setEnabled(false);
    return bar;
}

} // namespace

void frmSlider::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmSliderClient"));
    // 602 by 392 pixels. The size is fixed because the children have absolute positions and would
    // not follow a resize.
    client->setFixedSize(9030 / 15, 5880 / 15);
    setCentralWidget(client);

    picPuzzle_ = new PuzzleView(client);
    // The scroll bars touch the view's edges: 120 + 7200 = 7320 is the left of vsbView_, and 120 +
    // 5400 = 5520 is the top of hsbRotate_. Moving or resizing the view means changing both bars
    // too.
    picPuzzle_->setGeometry(Twips(120, 120, 7200, 5400));
    hsbRotate_ =
        ViewScrollBar(client, "hsbRotate", Qt::Horizontal, 314, 5, 20, Twips(120, 5520, 7215, 255));
    vsbView_ =
        ViewScrollBar(client, "vsbView", Qt::Vertical, 105, 4, 10, Twips(7320, 120, 255, 5415));

    const QFont buttonFont = TimesNewRoman();
    fraRotate_ = Frame(client, "fraRotate", tr("&Rotate"), Twips(7680, 120, 1215, 2295));
    lblTop_ = Label(fraRotate_, "lblTop", tr("&Top"), Twips(120, 360, 975, 255));
    // Positions inside a frame count from the frame's corner, not the client's: 120 here lies at
    // 7680 + 120 = 7800 across the client.
    cmdTop_[0] = Button(fraRotate_, "cmdTop_0", tr("L"), Twips(120, 720, 375, 375), buttonFont);
    cmdTop_[1] = Button(fraRotate_, "cmdTop_1", tr("R"), Twips(720, 720, 375, 375), buttonFont);
    lblBottom_ = Label(fraRotate_, "lblBottom", tr("&Bottom"), Twips(120, 1320, 975, 255));
    cmdBottom_[0] =
        Button(fraRotate_, "cmdBottom_0", tr("L"), Twips(120, 1680, 375, 375), buttonFont);
    cmdBottom_[1] =
        Button(fraRotate_, "cmdBottom_1", tr("R"), Twips(720, 1680, 375, 375), buttonFont);
    // A label's access key moves the focus on to the control after it.
    lblTop_->setBuddy(cmdTop_[0]);
    lblBottom_->setBuddy(cmdBottom_[0]);

    fraSlide_ = Frame(client, "fraSlide", tr("&Slide"), Twips(7680, 3000, 1215, 1695));
    cmdSlide_[0] =
        Button(fraSlide_, "cmdSlide_0", tr("&Up"), Twips(240, 360, 735, 375), buttonFont);
    cmdSlide_[1] =
        Button(fraSlide_, "cmdSlide_1", tr("&Down"), Twips(240, 1080, 735, 375), buttonFont);

    cmdUndo_ = Button(client, "cmdUndo", tr("&Undo"), Twips(7680, 5400, 1215, 375), TahomaBold());
    cmdUndo_->setEnabled(false);

    for (int i = 0; i < 2; ++i) {
        // The lambda copies i, since it runs long after the loop has ended. Index 0 is L or Up, 1
        // is R or Down, matching the order in which the buttons were stored.
        connect(cmdTop_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdTop_Click(i); });
        connect(cmdBottom_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdBottom_Click(i); });
        connect(cmdSlide_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdSlide_Click(i); });
    }
    connect(cmdUndo_, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });
    // The view follows a dragged thumb as well as clicks: each new value draws a frame.
    for (QScrollBar* bar : {hsbRotate_, vsbView_}) {
        // Qt emits valueChanged for values set from code too, but not when the value stays the
        // same. The bars got their starting value before this connection, so building them draws
        // nothing.
        connect(bar, &QScrollBar::valueChanged, this, [this] { RenderPuzzle(NothingMoves, 0); });
    }
    connect(picPuzzle_, &PuzzleView::paintRequested, this, [this] { picPuzzle_Paint(); });
    SetTabOrder();
}

void frmSlider::SetTabOrder() {
    QWidget* const order[] = {picPuzzle_,    hsbRotate_,    vsbView_,     cmdTop_[0],   cmdTop_[1],
                              cmdBottom_[0], cmdBottom_[1], cmdSlide_[0], cmdSlide_[1], cmdUndo_};
    // Each call puts one widget right after the one before it, so the pairs must run from first to
    // last: picPuzzle_ to hsbRotate_, then hsbRotate_ to vsbView_, and finally cmdSlide_[1] to
    // cmdUndo_.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void frmSlider::BuildMenus() {
    // The menu owns the action it adds; the pointer returned is only for connecting and updating
    // it later.
    const auto item = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNew_ = item(mnuFile, "mnuNew", tr("&New Puzzle"));
    mnuLoad_ = item(mnuFile, "mnuLoad", tr("&Load Puzzle"));
    mnuSave_ = item(mnuFile, "mnuSave", tr("&Save Puzzle"));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSep"));
    mnuExit_ = item(mnuFile, "mnuExit", tr("E&xit"));

    QMenu* mnuMode = menuBar()->addMenu(tr("&Mode"));
    mnuMode->setObjectName(QStringLiteral("mnuMode"));
    mnoMode_[0] = item(mnuMode, "mnoMode_0", tr("&Asps"));
    mnoMode_[1] = item(mnuMode, "mnoMode_1", tr("&Boa"));

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout_ = item(mnuHelp, "mnuAbout", tr("&About Morvane 3D Puzzles ..."));

    connect(mnuNew_, &QAction::triggered, this, [this] { mnuNew_Click(); });
    connect(mnuLoad_, &QAction::triggered, this, [this] { mnuLoad_Click(); });
    connect(mnuSave_, &QAction::triggered, this, [this] { mnuSave_Click(); });
    // Goes through close(), so leaving by the menu takes the same close event as the window's own
    // close button.
    connect(mnuExit_, &QAction::triggered, this, [this] { close(); });
    for (int i = 0; i < 2; ++i) {
        QAction* mode = mnoMode_[static_cast<std::size_t>(i)];
        // Qt flips the tick of a checkable item before triggered arrives. The two items share no
        // QActionGroup, so Qt leaves the other one's tick alone. Calling setChecked from code does
        // not emit triggered, and so does not run mnoMode_Click.
        mode->setCheckable(true);
        connect(mode, &QAction::triggered, this, [this, i] { mnoMode_Click(i); });
    }
    connect(mnuAbout_, &QAction::triggered, this, [this] { mnuAbout_Click(); });
}

} // namespace kelmory
