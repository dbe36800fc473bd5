// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the game's windows share in their design: places given in twips and the two
// families of their captions.

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <vector>

namespace kelmory {

// A place designed in twips (1/1440 inch), in pixels at 96 dots per inch: 15 twips to the
// pixel. Qt scales the whole on high-density screens.
constexpr QRect Twips(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// 9.75 points at 96 dots per inch.
inline constexpr int CaptionPixels = 13;

// "Tahoma": a font with its metrics ships with Wine's fonts, outside fontconfig's folders,
// and is taken in when installed; DejaVu Sans stands in otherwise.
QFont TahomaFont(int pixels, bool bold);
// "Times New Roman": fontconfig answers with Liberation Serif, which has its metrics. Bold
// and italic are set outright, so that nothing is inherited from a bold frame around it.
QFont TimesNewRomanFont(int pixels, bool italic);

// The game's icon in every size it comes in, 32 to 256 pixels, for title bars, task bars and
// window switchers: each picks the size it needs rather than scaling one up.
QIcon GameIcon();
// The same in two steps, for a window that reads the pictures (a few milliseconds of
// decoding) on another thread while it builds itself: the pictures, smallest first, read
// on any thread, and the icon made of them on the GUI thread.
std::vector<QImage> ReadGameIconPictures();
QIcon GameIcon(const std::vector<QImage>& pictures);

} // namespace kelmory
