// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// main() for test programs that need a window system: the application object is made when
// the tests run, not when they are merely listed, so that listing needs no display.

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GuiEnvironment final : public ::testing::Environment {
public:
    GuiEnvironment(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    void SetUp() override {
        // No test reads or writes the player's own data folder, nor another test's: one
        // that left a kept puzzle or solver tables behind would change what the next one
        // sees. Each program gets a home folder of its own, gone when it ends.
        home_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home_->isValid());
        ::setenv("HOME", home_->path().toLocal8Bit().constData(), 1);
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            ::unsetenv(variable);
        }
        app_ = std::make_unique<QApplication>(argc_, argv_);
        QStandardPaths::setTestModeEnabled(true);
    }
    void TearDown() override { app_.reset(); }

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<QApplication> app_;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
