// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// main() for test programs that need a window system: the application object is made when
// the tests run, not when they are merely listed, so that listing needs no display.

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GuiEnvironment final : public ::testing::Environment {
public:
    GuiEnvironment(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    void SetUp() override {
        app_ = std::make_unique<QApplication>(argc_, argv_);
        // No test reads or writes the player's own data folder.
        QStandardPaths::setTestModeEnabled(true);
    }
    void TearDown() override { app_.reset(); }

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> app_;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
