// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The Records window: for each mode, what the player's record adds up to (puzzles solved,
// moves over par, the puzzles of the day and the days in a row) and a chart of the last
// puzzles solved, their moves against par. It stays open beside the game, which it leaves
// to be played.

#include "records/Records.h"

#include <QDialog>
#include <QWidget>
#include <array>

class QLabel;
class QTabWidget;

namespace kelmory {

// The last puzzles solved as bars of their moves, with a mark at each one's par.
class RecordsChart final : public QWidget {
    Q_OBJECT
public:
    explicit RecordsChart(QWidget* parent = nullptr);
    void SetPoints(std::vector<ChartPoint> points);
    const std::vector<ChartPoint>& Points() const { return points_; }
    // The chart's figures in words, for a screen reader: its accessible description.
    static QString Describe(const std::vector<ChartPoint>& points);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ChartPoint> points_;
};

class RecordsWindow final : public QDialog {
    Q_OBJECT
public:
    explicit RecordsWindow(QWidget* parent = nullptr);
    // Shows the record as it now stands, `today` by the player's calendar.
    void ShowRecord(const std::vector<RecordEntry>& entries, CalendarDate today);

private:
    // One mode's page: its figures, each a value beside its caption, and its chart.
    struct Page {
        std::array<QLabel*, 6> values{};
        RecordsChart* chart = nullptr;
    };
    Page BuildPage(PuzzleMode mode);

    QTabWidget* tabs_ = nullptr;
    std::array<Page, 2> pages_{};
};

} // namespace kelmory
