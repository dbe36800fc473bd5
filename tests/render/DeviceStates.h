// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A picture that shows whether a device maps Direct3D's render states as Direct3D draws
// them: culling of either turn or none, the depth test on and off, lighting, the clip depth
// of 0 .. 1, ARGB colours and row-vector transforms. Each case is drawn into a cell of its
// own and read back in pixels. Both front ends run it on their device: the desktop off
// screen, the browser on a test page's canvas.

#include "render/Direct3D8.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kelmory::testing {

// The picture's size in pixels.
inline constexpr int DeviceStatesWidth = 128;
inline constexpr int DeviceStatesHeight = 96;

// A pixel of the picture as 0xRRGGBB, x from the left and y from the top.
using ReadPixel = std::function<std::uint32_t(int x, int y)>;

// Draws every case with `device` (made by PuzzleDevice::InitDirect3D on a picture of the
// size above), reads each one's pixel through `read` and describes each case that does
// not show as it should, or each call that failed; empty when every case holds.
std::vector<std::string> DeviceStateFaults(IDirect3DDevice8& device, const ReadPixel& read);

} // namespace kelmory::testing
