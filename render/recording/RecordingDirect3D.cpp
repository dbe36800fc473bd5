// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "RecordingDirect3D.h"

#include "render/MatrixBuilders.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace kelmory {

// Answers Direct3D calls by logging them and returning a result, with nothing drawn. The Direct3D
// object hands its shared log to the device it makes, and the device passes it on to its vertex
// buffers, so their calls land in one list in the order made. Each of these objects logs through
// its own Recorder, which also looks up whether the call is to fail. Calls that create something
// fill their output only on Ok. Count and Named then pick calls out of the log by exact name.
std::size_t CallLog::Count(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [&](const RecordedCall& call) { return call.name == name; }));
}

// Gives copies in call order, so the result stays usable while the log goes on growing; no match
// gives an empty vector.
std::vector<RecordedCall> CallLog::Named(std::string_view name) const {
    std::vector<RecordedCall> named;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(named),
                 [&](const RecordedCall& call) { return call.name == name; });
    return named;
}

namespace {

// Records one call; answers with the failure the log asks for, if any.
class Recorder {
public:
    explicit Recorder(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

    // A call set to fail is logged too, so a test sees the attempt. `world` is captured here, so a
    // caller that changes it must do so before recording.
    D3DResult Record(const char* name, std::initializer_list<double> args,
                     const D3DMatrix& matrix = {}) {
        RecordedCall call{name, {}, matrix, world};
        // At most six arguments fit: further ones would be dropped, and with fewer the rest stay
        // 0.
        std::copy_n(args.begin(), std::min(args.size(), call.args.size()), call.args.begin());
        log_->calls.push_back(call);
        // Looked up at each call, so a failure added to the log later also reaches objects already
        // made.
        const auto failure = log_->failures.find(std::string_view(name));
        return failure == log_->failures.end() ? D3DResult::Ok : failure->second;
    }
    // The same lookup as in Record, but without logging, for a caller that must know before it
    // changes `world`.
    bool Fails(const char* name) const {
        return log_->failures.find(std::string_view(name)) != log_->failures.end();
    }

    // Kept per Recorder, not in the log: only the device changes its own, so calls logged by a
    // buffer carry the identity.
    D3DMatrix world = MatrixIdentity();
    std::shared_ptr<CallLog> log_;
};

class RecordingVertexBuffer final : public IDirect3DVertexBuffer8 {
public:
    explicit RecordingVertexBuffer(std::shared_ptr<CallLog> log) : recorder_(std::move(log)) {}
    // The bytes themselves are neither read nor kept; only where they would go and how many there
    // are.
    D3DResult Fill(std::uint32_t offset, std::uint32_t size, std::uint32_t flags,
                   const void*) override {
        return recorder_.Record("Fill", {double(offset), double(size), double(flags)});
    }

private:
    Recorder recorder_;
};

// A double holds every 32-bit integer exactly, so even a colour of 0xFFFFFFFF can be compared with
// ==.
double Number(auto value) {
    return static_cast<double>(value);
}

class RecordingDevice final : public IDirect3DDevice8 {
public:
    explicit RecordingDevice(std::shared_ptr<CallLog> log) : recorder_(std::move(log)) {}

    D3DResult SetRenderState(RenderState state, std::uint32_t value) override {
        return recorder_.Record("SetRenderState", {Number(state), Number(value)});
    }
    D3DResult CreateVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t format,
                                 MemoryPool pool,
                                 std::unique_ptr<IDirect3DVertexBuffer8>& buffer) override {
        const D3DResult result = recorder_.Record(
            "CreateVertexBuffer", {Number(length), Number(usage), Number(format), Number(pool)});
        // On failure `buffer` is left as the caller passed it.
        if (result == D3DResult::Ok) {
            buffer = std::make_unique<RecordingVertexBuffer>(recorder_.log_);
        }
        return result;
    }
    D3DResult Clear(std::uint32_t rectCount, std::uint32_t flags, std::uint32_t colour, float z,
                    std::uint32_t stencil) override {
        return recorder_.Record("Clear", {Number(rectCount), Number(flags), Number(colour),
                                          Number(z), Number(stencil)});
    }
    D3DResult BeginScene() override { return recorder_.Record("BeginScene", {}); }
    D3DResult EndScene() override { return recorder_.Record("EndScene", {}); }
    D3DResult Present() override { return recorder_.Record("Present", {}); }
    D3DResult SetStreamSource(std::uint32_t stream, IDirect3DVertexBuffer8* buffer,
                              std::uint32_t stride) override {
        // A pointer means nothing to a test, so the log holds just whether a buffer was set (1) or
        // none (0).
        return recorder_.Record("SetStreamSource",
                                {Number(stream), buffer ? 1.0 : 0.0, Number(stride)});
    }
    D3DResult SetVertexShader(std::uint32_t format) override {
        return recorder_.Record("SetVertexShader", {Number(format)});
    }
    D3DResult SetTransform(TransformState state, const D3DMatrix& matrix) override {
        // Updated before Record, which copies `world` into the entry. A call set to fail must
        // leave it alone, as must any state other than World.
        if (state == TransformState::World && !recorder_.Fails("SetTransform")) {
            recorder_.world = matrix;
        }
        return recorder_.Record("SetTransform", {Number(state)}, matrix);
    }
    D3DResult MultiplyTransform(TransformState state, const D3DMatrix& matrix) override {
        if (state == TransformState::World && !recorder_.Fails("MultiplyTransform")) {
            // The new matrix is the left operand and the current world the right. Matrix products
            // depend on order, so swapping them would log a different world.
            recorder_.world = MatrixMultiply(matrix, recorder_.world);
        }
        return recorder_.Record("MultiplyTransform", {Number(state)}, matrix);
    }
    D3DResult DrawPrimitive(PrimitiveType type, std::uint32_t start, std::uint32_t count) override {
        return recorder_.Record("DrawPrimitive", {Number(type), Number(start), Number(count)});
    }

private:
    Recorder recorder_;
};

class RecordingDirect3D8 final : public IDirect3D8 {
public:
    explicit RecordingDirect3D8(std::shared_ptr<CallLog> log) : recorder_(std::move(log)) {}

    D3DResult GetAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) override {
        const D3DResult result = recorder_.Record("GetAdapterDisplayMode", {Number(adapter)});
        if (result == D3DResult::Ok) {
            mode = DisplayMode{640, 480, 60, FormatX8R8G8B8};
        }
        return result;
    }
    D3DResult CreateDevice(std::uint32_t adapter, DeviceType type, DeviceWindow*,
                           std::uint32_t behaviour, PresentParameters& parameters,
                           std::unique_ptr<IDirect3DDevice8>& device) override {
        // These six numbers fill the record's argument array; the window is not logged.
        const D3DResult result = recorder_.Record(
            "CreateDevice",
            {Number(adapter), Number(type), Number(behaviour), Number(parameters.backBufferFormat),
             Number(parameters.autoDepthStencilFormat), Number(parameters.windowed)});
        if (result == D3DResult::Ok) {
            device = std::make_unique<RecordingDevice>(recorder_.log_);
        }
        return result;
    }

private:
    Recorder recorder_;
};

} // namespace

std::unique_ptr<IDirect3D8> RecordingDirectX8::Direct3DCreate() {
    // Logged before the check, so the attempt shows up even when no object is made.
    log_->calls.push_back({"Direct3DCreate", {}, {}, {}});
    if (log_->noDirect3D) {
        return nullptr;
    }
    return std::make_unique<RecordingDirect3D8>(log_);
}

} // namespace kelmory
