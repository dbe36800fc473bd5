// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A 3D backend that draws nothing and records every call with its arguments, for tests of
// what a frame asks of the device: the order of calls, their counts and the transforms.
// It can be told to fail any call.

#include "render/Direct3D8.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelmory {

struct RecordedCall {
    std::string_view name;        // the operation, as "DrawPrimitive"; names are literals,
                                  // so that recording a call allocates nothing for its name
    std::array<double, 6> args{}; // its numeric arguments in order; unused ones are 0
    D3DMatrix matrix;             // the matrix passed to SetTransform or MultiplyTransform
    D3DMatrix world;              // the device's world transform after the call
};

// Shared by every object the recorder makes, so that a test sees all calls in one list.
struct CallLog {
    std::vector<RecordedCall> calls;
    // Every call of these names fails with the result given.
    std::map<std::string, D3DResult, std::less<>> failures;
    // The root object makes no Direct3D object at all.
    bool noDirect3D = false;

    std::size_t Count(std::string_view name) const;
    std::vector<RecordedCall> Named(std::string_view name) const;
};

class RecordingDirectX8 final : public DirectX8 {
public:
    explicit RecordingDirectX8(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
    std::unique_ptr<IDirect3D8> Direct3DCreate() override;

private:
    std::shared_ptr<CallLog> log_;
};

} // namespace kelmory
