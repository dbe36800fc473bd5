// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// A test page's program: the render-state picture of tests/render/DeviceStates.h drawn on
// the page's canvas by the game's WebGL device and read back from the canvas. It leaves
// what it found in window.deviceStates for the page tests: whether the device was made,
// whether it drew many draws a call, and the cases that failed.

#include "render/DeviceSetup.h"
#include "render/gl/GLDevice.h"
#include "tests/render/DeviceStates.h"
#include "web/WebGLDirect3D.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <string>
#include <vector>

namespace {

using namespace kelmory;

// What the page found, as JSON, to window.deviceStates.
// clang-format off
EM_JS(void, LeaveReport, (const char* json), {
    window.deviceStates = JSON.parse(UTF8ToString(json));
});
// clang-format on

// A pixel of the canvas, read from its drawing buffer (whose rows run from the bottom).
std::uint32_t CanvasPixel(int x, int y) {
    unsigned char rgba[4] = {};
    glReadPixels(x, testing::DeviceStatesHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return std::uint32_t(rgba[0]) << 16 | std::uint32_t(rgba[1]) << 8 | rgba[2];
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string Report(bool made, bool manyDraws, const std::vector<std::string>& faults) {
    std::string json = std::string("{\"made\":") + (made ? "true" : "false") +
                       ",\"manyDraws\":" + (manyDraws ? "true" : "false") + ",\"faults\":[";
    for (std::size_t i = 0; i < faults.size(); ++i) {
        json += (i > 0 ? "," : "") + JsonString(faults[i]);
    }
    return json + "]}";
}

} // namespace

int main() {
    WebCanvas canvas("#canvas");
    PuzzleDevice device([] { return std::make_unique<WebGLDirectX8>(); });
    const bool made = device.InitDirect3D(&canvas);
    std::vector<std::string> faults;
    bool manyDraws = false;
    if (made) {
        manyDraws = ContextOf(device.D3DDevice())->Functions().glMultiDrawArrays != nullptr;
        faults = testing::DeviceStateFaults(*device.D3DDevice(), CanvasPixel);
    }
    const std::string report = Report(made, manyDraws, faults);
    LeaveReport(report.c_str());
    return 0;
}
