// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The About box as the page shows it: the same words as the desktop's. The page has no
// system information tool to start, so its System Info button says so.

#include <string>

namespace kelmory {

struct AboutTexts {
    std::string caption;      // "About Kelmory"
    std::string title;        // "Kelmory"
    std::string version;      // "Version 1.0.0"
    std::string credit;       // a few lines, CR LF between them
    std::string disclaimer;   // the warning under the line
    std::string noSystemInfo; // what System Info says
};

AboutTexts PageAboutTexts();

} // namespace kelmory
