// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "render/DeviceSetup.h"

#include "render/recording/RecordingDirect3D.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

// Checks how PuzzleDevice makes, fills and gives up its Direct3D objects, against a recording
// Direct3D that notes the calls and can be told to fail them. The fixture's factory hands the
// renderer a root object that shares log_, so a test sets failures there before a step and reads
// the calls there after it. InitDirect3D comes before BuildVertexBuffer, and ReleaseDirect3D takes
// back what both made. The root object outlives a release and serves the next start.
class DeviceSetup : public ::testing::Test {
protected:
    std::vector<std::string_view> Names() const {
        std::vector<std::string_view> names;
        for (const RecordedCall& call : log_->calls) {
            names.push_back(call.name);
        }
        return names;
    }

    std::shared_ptr<CallLog> log_ = std::make_shared<CallLog>();
    int rootsMade_ = 0;
    // Declared after log_ and rootsMade_, which the factory uses, so both are ready whenever the
    // renderer calls it.
    PuzzleDevice renderer_{[this] {
        ++rootsMade_;
        return std::make_unique<RecordingDirectX8>(log_);
    }};
};

TEST_F(DeviceSetup, MakesAWindowedDeviceWithDepthAndSetsItsStates) {
    ASSERT_TRUE(renderer_.InitDirect3D(nullptr));
    // The whole sequence is compared, so an added, missing or reordered call fails too. The
    // display mode has to be asked for before the device is made, because its format is passed to
    // CreateDevice.
    EXPECT_EQ(Names(),
              (std::vector<std::string_view>{"Direct3DCreate", "GetAdapterDisplayMode",
                                             "CreateDevice", "SetRenderState", "SetRenderState",
                                             "SetRenderState", "SetRenderState"}));
    // Adapter 0, hardware, software vertex processing, the desktop's format, 16-bit depth,
    // windowed.
    EXPECT_EQ(log_->Named("CreateDevice")[0].args, (std::array<double, 6>{0, 1, 0x20, 22, 80, 1}));
    const std::vector<RecordedCall> states = log_->Named("SetRenderState");
    // Pairs of a render state and its value, in the order they are sent.
    const std::pair<double, double> expected[] = {{22, 3}, {7, 1}, {8, 3}, {137, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(states[i].args[0], expected[i].first);
        EXPECT_EQ(states[i].args[1], expected[i].second);
    }
}

// A missing root product or device ends the start, and a failed CreateDevice also drops the
// Direct3D object already made. The other two failures leave a working device.
TEST_F(DeviceSetup, HowEachFailureEnds) {
    struct Case {
        const char* name;
        const char* failingCall; // null: no Direct3D object at all
        bool made;
        bool keepsD3D;
    };
    const Case cases[] = {
        {"no Direct3D object", nullptr, false, false},
        {"no device", "CreateDevice", false, false},
        {"no display mode: the device decides", "GetAdapterDisplayMode", true, true},
        {"a refused render state is ignored", "SetRenderState", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The renderer and the log are shared by all the cases, so what the last one recorded and
        // refused is cleared first.
        log_->calls.clear();
        log_->failures.clear();
        log_->noDirect3D = c.failingCall == nullptr;
        if (c.failingCall != nullptr) {
            log_->failures[c.failingCall] = D3DResult::NotAvailable;
        }
        EXPECT_EQ(renderer_.InitDirect3D(nullptr), c.made);
        EXPECT_EQ(renderer_.D3DDevice() != nullptr, c.made);
        EXPECT_EQ(renderer_.D3D() != nullptr, c.keepsD3D);
        EXPECT_NE(renderer_.DX(), nullptr);
        // Without the release, a device from one case would still be there for the next case's
        // checks.
        renderer_.ReleaseDirect3D();
    }
    EXPECT_EQ(rootsMade_, 1); // the root object is made once and kept
}

TEST_F(DeviceSetup, AFailedDisplayModeQueryPassesFormatZero) {
    // The fourth argument of CreateDevice is the format, 22 when the query succeeds. The start
    // goes on with 0 in its place.
    log_->failures["GetAdapterDisplayMode"] = D3DResult::NotAvailable;
    ASSERT_TRUE(renderer_.InitDirect3D(nullptr));
    EXPECT_EQ(log_->Named("CreateDevice")[0].args[3], 0);
}

TEST_F(DeviceSetup, TheVertexBufferHoldsTheWholeArray) {
    ASSERT_TRUE(renderer_.InitDirect3D(nullptr));
    // Drops the calls of the start, so the list below holds those of BuildVertexBuffer alone.
    log_->calls.clear();
    ASSERT_TRUE(renderer_.BuildVertexBuffer());
    EXPECT_EQ(Names(), (std::vector<std::string_view>{"CreateVertexBuffer", "Fill"}));
    EXPECT_EQ(log_->calls[0].args, (std::array<double, 6>{185892, 0, 0x52, 0, 0, 0}));
    // The fill starts at offset 0 and has the same length as the buffer, 185892 bytes, so no part
    // stays unwritten.
    EXPECT_EQ(log_->calls[1].args, (std::array<double, 6>{0, 185892, 0, 0, 0, 0}));
}

TEST_F(DeviceSetup, AVertexBufferThatCannotBeMadeIsReportedAndAFailedFillIsNot) {
    ASSERT_TRUE(renderer_.InitDirect3D(nullptr));
    log_->failures["CreateVertexBuffer"] = D3DResult::OutOfVideoMemory;
    EXPECT_FALSE(renderer_.BuildVertexBuffer());
    EXPECT_EQ(renderer_.VertexBuffer(), nullptr);
    EXPECT_EQ(log_->Count("Fill"), 0u);

    // Assigning a new map also removes the refusal of CreateVertexBuffer, so this time the buffer
    // is made and only the filling fails. The buffer is kept all the same.
    log_->failures = {{"Fill", D3DResult::DriverInternalError}};
    EXPECT_TRUE(renderer_.BuildVertexBuffer());
    EXPECT_NE(renderer_.VertexBuffer(), nullptr);
}

TEST_F(DeviceSetup, ReleaseEmptiesAllButTheRootObject) {
    ASSERT_TRUE(renderer_.InitDirect3D(nullptr));
    ASSERT_TRUE(renderer_.BuildVertexBuffer());
    renderer_.ReleaseDirect3D();
    EXPECT_EQ(renderer_.VertexBuffer(), nullptr);
    EXPECT_EQ(renderer_.D3DDevice(), nullptr);
    EXPECT_EQ(renderer_.D3D(), nullptr);
    EXPECT_NE(renderer_.DX(), nullptr);
    // The pointers are already empty here, and a second release must bear that.
    renderer_.ReleaseDirect3D(); // again: nothing to do
}

} // namespace
} // namespace kelmory
