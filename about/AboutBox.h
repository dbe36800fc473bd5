// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The About box, frmAbout: title, version, credits, a warning, and a button that starts the
// system's own system-information tool.

#include "about/Registry.h"

#include <QColor>
#include <QDialog>

class QLabel;
class QPushButton;

namespace kelmory {

class GameDialogs;

// How far apart two colours are for the eye, as the web's accessibility guidelines measure
// it: 1 : 1 for the same colour up to 21 : 1 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

class AboutBox final : public QDialog {
    Q_OBJECT
public:
    // `platform` says how to find and start the system-information tool.
    AboutBox(QWidget* owner, GameDialogs& dialogs, SysInfoPlatform& platform);

private:
    void fillTexts();
    void startSystemInfo();

    GameDialogs& dialogs_;
    SysInfoPlatform& platform_;
    QLabel* picIcon_;
    QLabel* lblTitle_;
    QLabel* lblVersion_;
    QLabel* lblDescription_;
    QLabel* lblDisclaimer_;
    QPushButton* cmdOK_;
    QPushButton* cmdSysInfo_;
};

} // namespace kelmory
