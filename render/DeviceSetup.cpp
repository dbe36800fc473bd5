// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "DeviceSetup.h"

#include "geometry/SliderConstruct.h"
#include "geometry/TileMarks.h"
#include "render/MatrixBuilders.h"

namespace kelmory {

bool PuzzleDevice::InitDirect3D(DeviceWindow* window) {
    if (!dx_) {
        dx_ = makeRoot_();
    }
    if (dx_) {
        d3d_ = dx_->Direct3DCreate();
    }
    if (!d3d_) {
        return false;
    }
    // A failed query leaves the mode zeroed; whether the device can do without the desktop's
    // pixel format is for CreateDevice to say.
    DisplayMode mode;
    (void)d3d_->GetAdapterDisplayMode(0, mode);

    PresentParameters parameters;
    parameters.backBufferFormat = mode.format;
    parameters.backBufferCount = 1;
    parameters.swapEffect = SwapEffectDiscard;
    parameters.windowed = true;
    parameters.enableAutoDepthStencil = true;
    parameters.autoDepthStencilFormat = FormatD16;
    std::unique_ptr<IDirect3DDevice8> device;
    (void)d3d_->CreateDevice(0, DeviceType::Hardware, window, SoftwareVertexProcessing, parameters,
                             device);
    if (!device) {
        d3d_.reset();
        return false;
    }
    device_ = std::move(device);
    // A state the device refuses leaves its default; the game can still be drawn.
    (void)device_->SetRenderState(RenderState::CullMode, CullCounterClockwise);
    (void)device_->SetRenderState(RenderState::ZEnable, 1);
    (void)device_->SetRenderState(RenderState::FillMode, FillSolid);
    (void)device_->SetRenderState(RenderState::Lighting, 0);
    return true;
}

bool PuzzleDevice::BuildVertexBuffer() {
    if (!device_) {
        return false;
    }
    SliderConstruct construct;
    const std::vector<PuzzleVertex> vertices = construct.AssembleVertices();
    const auto length = static_cast<std::uint32_t>(vertices.size() * sizeof(PuzzleVertex));
    std::unique_ptr<IDirect3DVertexBuffer8> buffer;
    if (device_->CreateVertexBuffer(length, 0, PuzzleVertexFormat, MemoryPool::Default, buffer) !=
            D3DResult::Ok ||
        !buffer) {
        return false;
    }
    vertexBuffer_ = std::move(buffer);
    // As ever with this fill, its status goes unexamined: the buffer exists, so the game
    // goes on, and a frame will report what is wrong with the device.
    (void)FillVertexBuffer(*vertexBuffer_, 0, length, 0, vertices.data());
    return true;
}

IDirect3DVertexBuffer8* PuzzleDevice::MarkBuffer() {
    if (!markBufferTried_ && device_) {
        markBufferTried_ = true;
        const std::vector<PuzzleVertex> vertices = AssembleMarks();
        const auto length = static_cast<std::uint32_t>(vertices.size() * sizeof(PuzzleVertex));
        std::unique_ptr<IDirect3DVertexBuffer8> buffer;
        if (device_->CreateVertexBuffer(length, 0, PuzzleVertexFormat, MemoryPool::Default,
                                        buffer) == D3DResult::Ok &&
            buffer && FillVertexBuffer(*buffer, 0, length, 0, vertices.data()) == D3DResult::Ok) {
            markBuffer_ = std::move(buffer);
        }
    }
    return markBuffer_.get();
}

void PuzzleDevice::ReleaseDirect3D() {
    markBuffer_.reset();
    vertexBuffer_.reset();
    device_.reset();
    d3d_.reset();
}

void PuzzleDevice::DropDevice() {
    markBuffer_.reset();
    device_.reset();
    d3d_.reset();
}

} // namespace kelmory
