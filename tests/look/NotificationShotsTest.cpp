// Screenshots of the notification cards over the home and lock screens, in both designs and at
// two sizes, for looking at. They are written only when KESTRUNE_SCREENSHOTS names a folder:
//   KESTRUNE_SCREENSHOTS=/tmp/shots build/tests/kestrune_tests --gtest_filter='NotificationShots.*'

#include "tests/Home/NoteChats.h"
#include "tests/look/ShotSizes.h"
#include "tests/support/EveryApp.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/EmojiSheet.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Home/Notification.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace notes_test;

namespace {
// One row of the table below. The flags are filled by position there, so a new flag goes at the
// end or every row must change with it.
struct Shot {
    const char* name;
    bool picture, twoMessages, lock, allApps, longNames;
};
// Rows read as picture, twoMessages, lock, allApps, longNames: "lock" has its own picture, gets
// two messages and is then locked.
const Shot shots[] = {{"home", true, false, false, false, false},
                      {"lock", true, true, true, false, false},
                      {"home-full", false, false, false, true, false},
                      {"long-names", true, false, false, false, true}};

// A missed call, then a message of a chat with or without its own picture.
void notify(PhoneDriver& phone, const Shot& shot)
{
    const ChatHistoryPtr chat = storeChat(
        phone,
        shot.longNames ? QStringLiteral("Maximiliane Alexandra von Hohenberg-Schönfeld")
                       : QStringLiteral("Lena Hoffmann"),
        {said("out", "text", QStringLiteral("Kommst du heute noch vorbei?")), said("in", "date"),
         said("in", "text",
              shot.longNames ? QStringLiteral("Wir stehen schon seit einer halben Stunde vor der Tür")
                             : QStringLiteral("Bin gleich da, mit Kuchen ") + emoji::tag(68)),
         said("in", "voice", {}, 42)},
        0);
    // A failed ASSERT leaves only notify(); the test body still goes on to its screenshot, and the
    // test counts as failed.
    if (shot.picture) {
        ASSERT_TRUE(phone.scene().pictures().ChangeChatProfilePicture(
            *chat, QStringLiteral(":/images/samples/profile.svg"), QStringLiteral("UP")));
        phone.scene().pictures().ReloadPicturesToArray();
    }
    MAIN& main = phone.scene().main();
    switchEveryApp(main, shot.allApps);
    main.set(&MainFields::dateToggle, shot.allApps);
    // The long case passes no name, so the card has only the long number to show.
    if (shot.longNames)
        phone.scene().notification().NewCallNote(QString(), QStringLiteral("+49 171 23456789012"));
    else
        phone.scene().notification().NewCallNote(QStringLiteral("Papa"), QStringLiteral("0171 2345678"));
    // The call was noted first, so the message arrives on top of an existing note.
    phone.tapKey(Qt::Key_M);
    if (shot.twoMessages)
        phone.tapKey(Qt::Key_M);
    // Locking comes last, so the lock screen is shown with notes that came in before it.
    if (shot.lock)
        phone.tapKey(Qt::Key_L);
}
} // namespace

TEST(NotificationShots, CardsOnTheHomeAndLockScreens)
{
    const QString folder = qEnvironmentVariable("KESTRUNE_SCREENSHOTS");
    // The skip returns before any phone is built, so an ordinary test run costs nothing here.
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    QDir().mkpath(folder);
    for (const QSize size : shotSizes()) {
        for (int skin : {0, 1}) {
            for (const Shot& shot : shots) {
                // A new phone for each picture, so that chats, notes and switches of one shot
                // don't reach the next.
                PhoneDriver phone({.size = size});
                phone.scene().skinHandler().setActiveSkin(skin);
                phone.scene().skinHandler().ChangeSkin(skin);
                notify(phone, shot);
                // Half a second of phone time between the last key and the picture.
                phone.advance(500);
                // The first arg() fills %1 to %3 at once, the next two the width and height:
                // "home" in skin 0 at 1080 by 2400 becomes notes-home-dark-1080x2400.png.
                const QString file = QStringLiteral("%1/notes-%2-%3-%4x%5.png")
                                         .arg(folder, QLatin1String(shot.name),
                                              skin ? QStringLiteral("light") : QStringLiteral("dark"))
                                         .arg(size.width())
                                         .arg(size.height());
                // EXPECT, not ASSERT: a picture that fails is named and the others are still made.
                EXPECT_TRUE(phone.screenshot(file)) << qPrintable(file);
            }
        }
    }
}
