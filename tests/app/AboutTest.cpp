// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WindowFixture.h"
#include "about/AboutBox.h"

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

class About : public WindowTest {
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
    AboutBox about(nullptr, dialogs, sysInfo.platform);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Kelmory"));
    const auto text = [&](const char* name) {
        return about.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(text("lblTitle"), QStringLiteral("Kelmory"));
    EXPECT_EQ(text("lblVersion"), QStringLiteral("Version 1.0.0"));
    EXPECT_TRUE(text("lblDescription").contains(QStringLiteral("Morvane 3D Puzzles")));
    EXPECT_TRUE(AboutBox::CreditText().contains(QStringLiteral("\r\n")));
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
    AboutBox about(nullptr, dialogs, sysInfo.platform);
    about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Kelmory"));
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("System Information Is Unavailable At This Time"));
}

TEST_F(About, OpensFromTheHelpMenuEvenDuringTheSplash) {
    Make();
    ASSERT_TRUE(window->Start());
    ASSERT_EQ(window->game().Phase(), GamePhase::Splash);
    bool seen = false;
    WhenOpen([&](QDialog& about) {
        seen = true;
        EXPECT_EQ(about.parentWidget(), window.get());
        EXPECT_TRUE(about.isModal());
        now += Splash; // the splash may end behind the box
    });
    Trigger("mnuAbout");
    EXPECT_TRUE(seen);
    Settle();
    EXPECT_EQ(window->game().Phase(), GamePhase::Ready);
}

TEST_F(About, EnterClosesTheBox) {
    AboutBox about(nullptr, dialogs, sysInfo.platform);
    QTimer::singleShot(0, [&] { QTest::keyClick(&about, Qt::Key_Return); });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

} // namespace
} // namespace kelmory::testing
