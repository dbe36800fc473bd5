// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "SliderFixture.h"
#include "about/frmAbout.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

namespace kelmory::testing {
namespace {

// A system-information tool that can be present or not.
struct FakeSysInfo {
    class NoRegistry final : public Registry {
        RegistryResult OpenKey(RegistryKey, const std::string&, std::uint32_t, std::uint32_t,
                               RegistryKey&) override {
            return RegistryFileNotFound;
        }
        RegistryResult QueryValue(RegistryKey, const std::string&, std::uint32_t&, char*,
                                  std::uint32_t&) override {
            return RegistryFileNotFound;
        }
        RegistryResult CloseKey(RegistryKey) override { return RegistrySuccess; }
    } registry;
    SysInfoPlatform platform{registry, [](const std::string&) { return false; },
                             [](const std::string&) { return false; }};
};

class About : public SliderTest {
protected:
    // Runs `check` on the About box once it is open, then closes it with Esc.
    void WhenOpen(std::function<void(QDialog&)> check) {
        QTimer::singleShot(0, [this, check] {
            auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            check(*about);
            QTest::keyClick(about, Qt::Key_Escape);
        });
    }
    FakeSysInfo sysInfo;
};

TEST_F(About, ShowsTitleVersionCreditsAndWarning) {
    frmAbout about(nullptr, dialogs, sysInfo.platform);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Kelmory"));
    const auto text = [&](const char* name) {
        return about.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(text("lblTitle"), QStringLiteral("Kelmory"));
    EXPECT_EQ(text("lblVersion"), QStringLiteral("Version 1.0.0"));
    EXPECT_TRUE(text("lblDescription").contains(QStringLiteral("Morvane 3D Puzzles")));
    EXPECT_TRUE(frmAbout::CreditText().contains(QStringLiteral("\r\n")));
    EXPECT_EQ(text("lblDisclaimer"),
              QStringLiteral("Warning:  The puzzles we have created are challenging beyond "
                             "belief!  Play at your sanity's risk!"));
    EXPECT_EQ(about.size(), QSize(330, 258));
    const QFont title = about.findChild<QLabel*>(QStringLiteral("lblTitle"))->font();
    EXPECT_EQ(title.pixelSize(), 16) << "12 points at 96 dots per inch";
    EXPECT_TRUE(title.bold());
    const QFont warning = about.findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->font();
    EXPECT_EQ(warning.family(), QStringLiteral("Times New Roman"));
    EXPECT_FALSE(warning.bold());
    const auto* ok = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(),
              QStringLiteral("&System Info..."));
}

TEST_F(About, SystemInfoWithoutAToolSaysSoAndStaysOpen) {
    frmAbout about(nullptr, dialogs, sysInfo.platform);
    about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Kelmory"));
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("System Information Is Unavailable At This Time"));
}

TEST_F(About, OpensFromTheHelpMenuEvenDuringTheSplash) {
    Make(200);
    bool seen = false;
    QTimer::singleShot(20, window.get(), [&] {
        EXPECT_TRUE(window->SplashShowing());
        WhenOpen([&](QDialog& about) {
            seen = true;
            EXPECT_EQ(about.parentWidget(), window.get());
            EXPECT_TRUE(about.isModal());
        });
        Action("mnuAbout")->trigger();
    });
    ASSERT_TRUE(window->Load());
    EXPECT_TRUE(seen);
    EXPECT_FALSE(window->SplashShowing());
}

TEST_F(About, EnterClosesTheBox) {
    frmAbout about(nullptr, dialogs, sysInfo.platform);
    QTimer::singleShot(0, [&] { QTest::keyClick(&about, Qt::Key_Return); });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

} // namespace
} // namespace kelmory::testing
