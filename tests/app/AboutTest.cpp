// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WindowFixture.h"
#include "about/AboutBox.h"
#include "game/AboutTexts.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

namespace kelmory::testing {
namespace {

// A system-information tool that can be present or not.
struct FakeSysInfo {
    // Opening or querying any key gives RegistryFileNotFound and leaves the output arguments
    // untouched, so nothing read through this registry can lead to a tool.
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
    // Built from `registry`, so it has to stay declared after it: members are initialised in
    // declaration order. Both callbacks answer false whatever string they are given.
    SysInfoPlatform platform{registry, [](const std::string&) { return false; },
                             [](const std::string&) { return false; }};
};

class About : public WindowTest {
protected:
    // Runs `check` on the About box once it is open, then closes it with Esc.
    void WhenOpen(std::function<void(QDialog&)> check) {
        // An open box runs an event loop of its own and holds up the call that opened it, so
        // WhenOpen has to be called before that call; the zero timer then fires inside the loop.
        // `check` is captured by copy because WhenOpen has already returned by then.
        QTimer::singleShot(0, [this, check] {
            auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            check(*about);
            // Esc ends the box's event loop; without it the call that opened the box would not
            // return and the test would hang.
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
    // Shows that the source text does hold CR LF pairs, so the next check, that the label holds no
    // CR, cannot pass merely because there was none to convert.
    EXPECT_NE(AboutBoxTexts().credit.English().find("\r\n"), std::string::npos)
        << "the credit keeps the game's CR LF line breaks";
    EXPECT_FALSE(text("lblDescription").contains(QLatin1Char('\r'))) << "shown as one break each";
    EXPECT_EQ(text("lblDisclaimer"),
              QStringLiteral("Warning:  The puzzles we have created are challenging beyond "
                             "belief!  Play at your sanity's risk!"));
    EXPECT_EQ(about.size(), QSize(330, 258));
    const QFont title = about.findChild<QLabel*>(QStringLiteral("lblTitle"))->font();
    // A point is 1/72 inch, so 12 * 96 / 72 = 16 pixels.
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
    // click() runs the connected code before it returns, so the message is already in
    // dialogs.shown although the box was never executed.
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
    // Proves that the callback ran: if the timer had not fired while the box was open, its checks
    // would be skipped without a failure.
    bool seen = false;
    WhenOpen([&](QDialog& about) {
        seen = true;
        EXPECT_EQ(about.parentWidget(), window.get());
        EXPECT_TRUE(about.isModal());
        // Only the test's clock moves here; Settle, after the box has closed, lets the window
        // reach Ready.
        now += Splash; // the splash may end behind the box
    });
    Trigger("mnuAbout");
    EXPECT_TRUE(seen);
    Settle();
    EXPECT_EQ(window->game().Phase(), GamePhase::Ready);
}

// The credits and the warning stay black; on a dark theme they keep a light background of
// their own, so that they can still be read.
TEST_F(About, TheBlackTextsCanBeReadOnLightAndDarkThemes) {
    struct Case {
        const char* theme;
        QColor window;
        bool ownBackground;
    };
    const Case cases[] = {{"light", QColor(239, 239, 239), false},
                          {"dark", QColor(53, 53, 53), true}};
    // The palette belongs to the whole application. Each case starts from this copy, so the light
    // theme's colours do not carry over into the dark one, and it is put back at the end for the
    // tests that follow.
    const QPalette original = QApplication::palette();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        QPalette theme = original;
        theme.setColor(QPalette::Window, c.window);
        // Text contrasts with the window as in a real theme: lightness 239 gets black, 53 gets
        // white. A label that merely inherited its colour would therefore fail on the dark theme.
        theme.setColor(QPalette::WindowText, c.window.lightness() < 128 ? Qt::white : Qt::black);
        QApplication::setPalette(theme);
        AboutBox about(nullptr, dialogs, sysInfo.platform);
        for (const char* name : {"lblDescription", "lblDisclaimer"}) {
            SCOPED_TRACE(name);
            const auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
            EXPECT_EQ(label->autoFillBackground(), c.ownBackground);
            // What is really seen behind the text: a label that does not fill its background lets
            // the box's own colour through.
            const QColor behind = label->autoFillBackground()
                                      ? label->palette().color(QPalette::Window)
                                      : about.palette().color(QPalette::Window);
            // Black on the dark window, grey 53, reaches only about 1.71, so that case passes only
            // if the label's own background is light enough.
            EXPECT_GE(ContrastRatio(Qt::black, behind), 4.5);
        }
    }
    QApplication::setPalette(original);
}

TEST(ContrastRatio, RunsFromOneToTwentyOne) {
    // The order of the colours does not matter. The expected values fit (lighter + 0.05) / (darker
    // + 0.05) on relative luminance: white 1 and black 0 give 1.05 / 0.05 = 21.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(53, 53, 53), QColor(53, 53, 53)), 1.0, 1e-9);
    // Black on the dark theme's grey: what the box had before.
    EXPECT_NEAR(ContrastRatio(Qt::black, QColor(53, 53, 53)), 1.71, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::black, QColor(128, 128, 128)), 5.32, 0.01);
}

TEST_F(About, EnterClosesTheBox) {
    AboutBox about(nullptr, dialogs, sysInfo.platform);
    // Queued before exec(), which blocks until the box closes. Return reaches the default button,
    // and the result must be Accepted, not merely closed.
    QTimer::singleShot(0, [&] { QTest::keyClick(&about, Qt::Key_Return); });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

} // namespace
} // namespace kelmory::testing
