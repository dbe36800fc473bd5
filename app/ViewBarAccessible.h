// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What assistive technology reads of the two view scroll bars: the angle each one sets, in
// whole degrees, rather than the bar's own numbers (the turn in hundredths of a radian, the
// eye's height in fifteenths of a unit, each held negated so that the bar runs as designed).
//   hsbRotate: the puzzle's turn about its axis, -180 to 180 degrees, 0 at rest
//   vsbView:   how far the eye looks down on the puzzle (up from below when negative),
//              about -36 to 36 degrees, 0 level with its middle

class QScrollBar;

namespace kelmory {

// The angle that a view scroll bar's value stands for, in degrees.
double TurnDegrees(int barValue);
double TiltDegrees(int barValue);

// Makes assistive technology read the game's two view scroll bars (named hsbRotate and
// vsbView) in degrees. Once for the application; later calls change nothing.
void ReadViewBarsInDegrees();

} // namespace kelmory
