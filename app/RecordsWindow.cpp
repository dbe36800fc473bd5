// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "app/RecordsWindow.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kelmory {

namespace {

// Builds a dialog with one tab for each of two modes, each holding six figures and a bar chart,
// and fills it from a list of record entries. The constructor makes both pages once. ShowRecord
// then works out one mode's statistics at a time, rewrites that page's labels in place and hands
// the last solved puzzles to its chart, so it can be called again whenever the record changes. The
// chart keeps its own points and makes both the painted bars and the spoken description from them.
const char* ModeName(PuzzleMode mode) {
    return mode == PuzzleMode::Asps ? "Asps" : "Boa";
}

// The figures' captions, in the order shown.
constexpr std::array<const char*, 6> Captions = {
    QT_TRANSLATE_NOOP("kelmory::RecordsWindow", "Puzzles solved:"),
    QT_TRANSLATE_NOOP("kelmory::RecordsWindow", "Best moves over par:"),
    QT_TRANSLATE_NOOP("kelmory::RecordsWindow", "Average moves over par:"),
    QT_TRANSLATE_NOOP("kelmory::RecordsWindow", "Puzzles of the day solved:"),
    QT_TRANSLATE_NOOP("kelmory::RecordsWindow", "Longest run of days:"),
    QT_TRANSLATE_NOOP("kelmory::RecordsWindow", "Present run of days:"),
};

// Moves over par with their sign: "+3", "0".
QString OverPar(int over) {
    // Only a positive number needs its sign added: a negative one brings its own minus, and zero
    // has none.
    return over > 0 ? QStringLiteral("+%1").arg(over) : QString::number(over);
}

constexpr QColor MovesColour(70, 110, 170);       // a bar of a puzzle with par proven
constexpr QColor UnknownParColour(118, 118, 118); // a bar of one without: 4.5:1 on white
constexpr QColor ParColour(200, 60, 40);          // the mark at par

} // namespace

RecordsChart::RecordsChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picRecordsChart"));
    setMinimumSize(420, 200);
    setAccessibleName(tr("Chart of the last puzzles solved"));
    // Gives a screen reader the "no puzzle" sentence until SetPoints first runs.
    setAccessibleDescription(Describe({}));
}

void RecordsChart::SetPoints(std::vector<ChartPoint> points) {
    points_ = std::move(points);
    // The description is built here rather than while painting, so it is right even when the
    // chart's tab has not been shown.
    setAccessibleDescription(Describe(points_));
    update();
}

QString RecordsChart::Describe(const std::vector<ChartPoint>& points) {
    if (points.empty()) {
        return tr("No puzzle solved yet.");
    }
    QStringList each;
    for (const ChartPoint& point : points) {
        each.append(point.par ? tr("moves %1, par %2").arg(point.moves).arg(*point.par)
                              : tr("moves %1, no par").arg(point.moves));
    }
    // A single puzzle gets its own sentence, since "the last 1 puzzles, the oldest first" would
    // read wrongly.
    if (points.size() == 1) {
        return tr("The one puzzle solved: %1.").arg(each.front());
    }
    return tr("The last %1 puzzles solved, the oldest first: %2.")
        .arg(points.size())
        .arg(each.join(QStringLiteral("; ")));
}

// Bars of the moves, from the left the oldest; a red line across each bar at its par; a grey
// bar where par was not proven. The scale's figures at the left, and a key below.
void RecordsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics = fontMetrics();
    const int keyHeight = metrics.height() + 6;
    // The left margin leaves room for a three-digit scale figure, and the bottom one for the key's
    // line of text.
    const QRect plot = rect().adjusted(metrics.horizontalAdvance(QStringLiteral("000")) + 10, 8, -8,
                                       -keyHeight - 6);
    painter.setPen(palette().text().color());
    if (points_.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, tr("No puzzle solved yet."));
        return;
    }
    // Starting at 10 keeps the scale readable for short solutions and keeps y() from dividing by
    // zero. A missing par counts as 0, so it never raises the top.
    int top = 10;
    for (const ChartPoint& point : points_) {
        top = std::max({top, point.moves, point.par.value_or(0)});
    }
    // The step grows with the range so that the grid lines stay few. A top of 37 takes step 10 and
    // is rounded up to 40; a top of 300 gives (300 / 5 / 50 + 1) * 50 = 100 and stays 300. The
    // rounding puts the highest grid line at or above the tallest bar.
    const int step = top <= 20 ? 5 : top <= 60 ? 10 : top <= 150 ? 25 : (top / 5 / 50 + 1) * 50;
    top = (top + step - 1) / step * step;
    // Turns a count of moves into a height in the widget, where y grows downwards: 0 lies on the
    // plot's bottom edge. It captures `top` by reference and so relies on the rounded value.
    const auto y = [&](int moves) {
        return plot.bottom() - static_cast<double>(moves) * plot.height() / top;
    };
    // The scale.
    QColor grid = palette().text().color();
    grid.setAlpha(50);
    for (int value = 0; value <= top; value += step) {
        const double at = y(value);
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(0, at - metrics.height() / 2.0, plot.left() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    // The bars, ChartLength places wide whatever their number, so that a bar keeps its width.
    const double slot = static_cast<double>(plot.width()) / ChartLength;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const ChartPoint& point = points_[i];
        // Each slot is 15% gap, 70% bar and 15% gap. The par mark reaches 10% of a slot past the
        // bar on both sides, which still leaves a tenth of a slot between neighbouring marks.
        const double left = plot.left() + slot * static_cast<double>(i) + slot * 0.15;
        const double width = slot * 0.7;
        painter.fillRect(QRectF(left, y(point.moves), width, plot.bottom() - y(point.moves)),
                         point.par ? MovesColour : UnknownParColour);
        // Drawn after the bar, so that the mark stays visible when par is below the moves made.
        if (point.par) {
            painter.setPen(QPen(ParColour, 3));
            painter.drawLine(QPointF(left - slot * 0.1, y(*point.par)),
                             QPointF(left + width + slot * 0.1, y(*point.par)));
        }
    }
    // The base line comes last, over the feet of the bars.
    painter.setPen(palette().text().color());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // The key.
    const int keyTop = rect().bottom() - keyHeight + 3;
    int x = plot.left();
    // Draws one entry of the key and moves x past it: a 14-pixel sample, a 6-pixel gap, the text,
    // then 16 pixels before the next. The order of the calls is therefore the order from left to
    // right.
    const auto key = [&](const QColor& colour, bool line, const QString& text) {
        if (line) {
            painter.setPen(QPen(colour, 3));
            painter.drawLine(x, keyTop + metrics.height() / 2, x + 14,
                             keyTop + metrics.height() / 2);
        } else {
            painter.fillRect(x, keyTop + 2, 14, metrics.height() - 4, colour);
        }
        painter.setPen(palette().text().color());
        painter.drawText(x + 20, keyTop + metrics.ascent(), text);
        x += 20 + metrics.horizontalAdvance(text) + 16;
    };
    key(MovesColour, false, tr("Moves"));
    key(ParColour, true, tr("Par"));
    key(UnknownParColour, false, tr("Moves, par not proven"));
}

RecordsWindow::RecordsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRecords"));
    setWindowTitle(tr("Records"));
    setAccessibleName(tr("Records"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabRecordsModes"));
    tabs_->setAccessibleName(tr("Records by mode"));
    tabs_->tabBar()->setAccessibleName(tr("Modes"));
    layout->addWidget(tabs_);
    for (PuzzleMode mode : {PuzzleMode::Asps, PuzzleMode::Boa}) {
        // The mode's code is the index into pages_, here and in ShowRecord, so the codes must stay
        // within its two places.
        pages_[static_cast<std::size_t>(ModeCode(mode))] = BuildPage(mode);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("cmdRecordsClose"));
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdRecordsCloseButton"));
    close->setAccessibleName(tr("Close the records"));
    // The Close button has the reject role, so pressing it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
}

// Makes one mode's tab and returns pointers to the widgets ShowRecord fills. Their Qt parents own
// them, so Page must not delete them. It needs tabs_ to exist already.
RecordsWindow::Page RecordsWindow::BuildPage(PuzzleMode mode) {
    const int code = ModeCode(mode);
    auto* page = new QWidget(tabs_);
    page->setObjectName(QStringLiteral("pgRecords_%1").arg(code));
    page->setAccessibleName(tr("Records in %1").arg(QString::fromLatin1(ModeName(mode))));
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    Page built;
    for (std::size_t i = 0; i < Captions.size(); ++i) {
        auto* value = new QLabel(page);
        value->setObjectName(QStringLiteral("lblRecord_%1_%2").arg(code).arg(i));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        auto* caption = new QLabel(tr(Captions[i]), page);
        caption->setBuddy(value);
        form->addRow(caption, value);
        built.values[i] = value;
    }
    layout->addLayout(form);
    built.chart = new RecordsChart(page);
    // Replaces the name the chart's constructor set, so that the two charts can be told apart.
    built.chart->setObjectName(QStringLiteral("picRecordsChart_%1").arg(code));
    // The stretch of 1 gives the chart the spare height when the window grows.
    layout->addWidget(built.chart, 1);
    tabs_->addTab(page, QString::fromLatin1(ModeName(mode)));
    return built;
}

void RecordsWindow::ShowRecord(const std::vector<RecordEntry>& entries, CalendarDate today) {
    const QLocale locale;
    for (PuzzleMode mode : {PuzzleMode::Asps, PuzzleMode::Boa}) {
        const ModeStats stats = StatsFor(entries, mode, today);
        const Page& page = pages_[static_cast<std::size_t>(ModeCode(mode))];
        const QString none = tr("none yet");
        // These must stay in the order of Captions, which labels them by index alone. Best and
        // average are missing when there is nothing to compare with par, and then read "none yet".
        // The average has one decimal, with the separator of the player's locale.
        const std::array<QString, 6> values = {
            QString::number(stats.solved),
            stats.bestOverPar ? OverPar(*stats.bestOverPar) : none,
            stats.averageOverPar ? locale.toString(*stats.averageOverPar, 'f', 1) : none,
            QString::number(stats.dailySolved),
            QString::number(stats.longestRun),
            QString::number(stats.presentRun),
        };
        for (std::size_t i = 0; i < values.size(); ++i) {
            page.values[i]->setText(values[i]);
            // Read as one: the caption with its value.
            page.values[i]->setAccessibleName(tr(Captions[i]) + QLatin1Char(' ') + values[i]);
        }
        page.chart->SetPoints(stats.lastSolved);
    }
}

} // namespace kelmory
