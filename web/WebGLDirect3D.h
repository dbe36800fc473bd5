// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The 3D interface on WebGL 2, drawing into a canvas of the page: the game's one GL device
// (render/gl/) on the canvas's context. A context the browser takes away makes every later
// call fail, and so the frame that meets it reports the device's failure. The device hears
// of that from the canvas's event, not by asking WebGL for its errors: each such question
// waits until the GPU process has drawn everything asked of it so far, tens of milliseconds
// with software rendering. Only a debug build asks, after every frame.

#include "render/Direct3D8.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace kelmory {

// A canvas of the page, named by a CSS selector such as "#picPuzzle3D".
class WebCanvas final : public DeviceWindow {
public:
    explicit WebCanvas(std::string selector) : selector_(std::move(selector)) {}
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;
    const std::string& Selector() const { return selector_; }

    // Gives the canvas as many pixels as it shows on this display: its size in CSS pixels
    // times the device pixel ratio. True when that changed its size, so that the picture
    // must be drawn again.
    bool FitToDisplay();
    // The canvas's size in its own pixels, in which the page reports the pointer.
    std::pair<int, int> PixelSize() const;

    // Listens for the browser taking the canvas's WebGL context away (a reset of the GPU,
    // too many contexts): `lost` is called then. The canvas stays where it is meanwhile.
    void WatchContext(std::function<void()> lost);
    // Whether the browser has taken the context away since WatchContext. It is not asked
    // back (the event is not cancelled), so it stays lost: the game ends, as it does on the
    // desktop when its device fails.
    bool ContextLost() const { return contextLost_; }

private:
    std::string selector_;
    bool contextLost_ = false;
    std::function<void()> lost_;
};

class WebGLDirectX8 final : public DirectX8 {
public:
    std::unique_ptr<IDirect3D8> Direct3DCreate() override;
};

} // namespace kelmory
