// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game in the player's language: Qt's own translations (its standard buttons, its file
// dialog) from where Qt keeps them, and the game's own, built into the program. The game's
// English texts are the source of every translation; a language without one stays English.

#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace kelmory {

// Loads and installs the translations for `locale` in the running application; they stay in
// force for as long as the translators returned live.
std::vector<std::unique_ptr<QTranslator>> InstallTranslations(const QLocale& locale = QLocale());

} // namespace kelmory
