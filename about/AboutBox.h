// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The About box, frmAbout: title, version, credits, a warning, and a button that starts the
// system's own system-information tool.

#include "about/Registry.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kelmory {

class GameDialogs;

class AboutBox final : public QDialog {
    Q_OBJECT
public:
    // `platform` says how to find and start the system-information tool.
    AboutBox(QWidget* owner, GameDialogs& dialogs, SysInfoPlatform& platform);

    // The credit text, lines broken with CR LF.
    static QString CreditText();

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
