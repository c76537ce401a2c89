// The phone driver itself: the real views on screen and on the clock, screenshots, restarts
// and the failing of warnings.

#include "tests/support/PhoneDriver.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Tooltip.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace testing_support;

// Uses the driver on the real scene and checks the promises other tests lean on: views follow the
// clock, screenshots have the phone's size, a restart keeps the folder, and a stray warning fails
// the test. What a phone starts with is handed over when it is built, so a test that needs another
// size builds another phone. Messages from the tooltip serve as the visible sign of which scene is
// on show.
TEST(PhoneDriver, MessageBoxShowsAndLeavesOnTheClock)
{
    PhoneDriver phone;
    phone.scene().tooltip().Show(QStringLiteral("Hallo"), false);
    EXPECT_TRUE(phone.visibleTexts().contains(QStringLiteral("Hallo")));
    ASSERT_TRUE(phone.findText(QStringLiteral("Hallo")));
    EXPECT_TRUE(phone.find(QStringLiteral("Tooltip")));
    // One millisecond short of its lifetime the box must still be there; the next 100 ms carry the
    // clock past the end.
    phone.advance(Tooltip::lifetimeMs - 1);
    EXPECT_TRUE(phone.findText(QStringLiteral("Hallo")));
    phone.advance(100);
    EXPECT_FALSE(phone.findText(QStringLiteral("Hallo")));
    EXPECT_FALSE(phone.find(QStringLiteral("Tooltip")));
}

TEST(PhoneDriver, ScreenshotHasThePhonesSize)
{
    for (const QSize size : {QSize(1080, 2400), QSize(720, 1600)}) {
        PhoneDriver phone({.size = size});
        const QString file = phone.path(QStringLiteral("shot.png"));
        ASSERT_TRUE(phone.screenshot(file));
        EXPECT_EQ(QImage(file).size(), size);
        EXPECT_EQ(phone.scene().root()->size(), QSizeF(size));
    }
}

TEST(PhoneDriver, RestartMakesANewSceneOnTheSameFolder)
{
    PhoneOptions options;
    options.settingsJson = R"({"emojisEnabled": false})";
    // The file is handed over with the options, so it is in the folder from the first start and
    // can be looked for again after the restart.
    options.files[QStringLiteral("Default/notes.txt")] = "kept";
    PhoneDriver phone(options);
    EXPECT_FALSE(phone.scene().main().emojisEnabled);
    EXPECT_TRUE(QFile::exists(phone.path(QStringLiteral("Default/notes.txt"))));
    phone.scene().tooltip().Show(QStringLiteral("before"), true);
    ASSERT_TRUE(phone.findText(QStringLiteral("before")));

    phone.restart();
    EXPECT_FALSE(phone.findText(QStringLiteral("before"))) << "the old scene's views are gone";
    EXPECT_FALSE(phone.scene().main().emojisEnabled) << "the settings are read again";
    EXPECT_TRUE(QFile::exists(phone.path(QStringLiteral("Default/notes.txt"))));
    phone.scene().tooltip().Show(QStringLiteral("after"), false);
    // Exactly one: views left over from the old scene could show the message a second time.
    EXPECT_EQ(phone.visibleTexts().count(QStringLiteral("after")), 1);
}

TEST(PhoneDriver, WarningsFailTheTestUnlessExpected)
{
    // The phone lives inside the block, so that what it reports on being destroyed is still
    // caught. The macro wants exactly one non-fatal failure containing the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            PhoneDriver phone;
            qWarning("a stray warning");
        },
        "unexpected warning: a stray warning");
    // An expected warning that never comes is a failure too, named by the text that was awaited.
    EXPECT_NONFATAL_FAILURE(
        {
            PhoneDriver phone;
            phone.expectWarning(QStringLiteral("never said"));
        },
        "never said");
    PhoneDriver phone;
    // Part of the message is enough: the warning below has more words in front.
    phone.expectWarning(QStringLiteral("the expected one"));
    qWarning("here comes the expected one");
    qInfo("messages are no warnings");
}
