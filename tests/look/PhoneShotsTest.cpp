// Screenshots of the phone app in both designs and at each size, for looking at: the dial pad,
// before a call and after one, an outgoing call waiting and connected (to a number, to a contact with a round
// and with a full-screen picture), an incoming call with the round, the full-screen and no picture, its rings
// grown, and answered, and the call list, short and full. They are written only when KESTRUNE_SCREENSHOTS
// names a folder:
//   KESTRUNE_SCREENSHOTS=/tmp/shots build/tests/kestrune_tests --gtest_filter='PhoneShots.*'

#include "tests/Phone/CallScreen.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"

#include "tests/look/ShotSheet.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using namespace call_test;

namespace {
void ringWith(PhoneDriver& phone, int pictureMode)
{
    MAIN& main = phone.scene().main();
    main.set(&MainFields::incomingCallName, QStringLiteral("Lena Hoffmann"));
    main.set(&MainFields::icPictureMode, pictureMode);
    ASSERT_TRUE(phone.scene().pictures().SetICProfilepicture(QStringLiteral(":/images/samples/ic.svg"),
                                                             QStringLiteral("UP")));
    phone.tapKey(Qt::Key_Space);
}

// A contact with a long name, called from the contacts tab; with a full-screen picture when asked.
void callContact(PhoneDriver& phone, bool bigPicture)
{
    const QString name = QStringLiteral("Alexander von Hohenberg-Wagner");
    ContactBook& book = phone.scene().contactBook();
    Pictures& pictures = phone.scene().pictures();
    book.AddContact(name, QStringLiteral("0176 04069034"), false);
    if (bigPicture)
        ASSERT_TRUE(pictures.AddBigImageToContact(*book.find(name), QStringLiteral(":/images/samples/ic.svg"),
                                                  QStringLiteral("UP")));
    else
        ASSERT_TRUE(pictures.AddProfilePicture(name, QStringLiteral(":/images/samples/profile.svg"), 0));
    pictures.ReloadPicturesToArray();
    book.DestroyContactBook();
    book.CreateContactBook(QStringLiteral("silent"));
    phone.scene().main().set(&MainFields::outgoingAnswerWait, 20.0);
    openDialPad(phone);
    phone.tap(phone.find(QStringLiteral("button_Contacts")));
    phone.advance(300);
    phone.tap(phone.find(QStringLiteral("Contact_1"))->findChild<QQuickItem*>(QStringLiteral("CallButton")));
}

void fillCallList(PhoneDriver& phone)
{
    LastCalls& calls = phone.scene().lastCalls();
    calls.GenerateCallListFromOne(1, QStringLiteral("Eingehend"), QStringLiteral("Lena Hoffmann"), {}, 0);
    calls.GenerateCallListFromOne(1, QStringLiteral("Eingehend Unbeantwortet"), QStringLiteral("Mama"), {},
                                  0);
    calls.GenerateCallListFromOne(1, QStringLiteral("Ausgehend"), QStringLiteral("Jonas Becker"), {}, 1);
    calls.GenerateCallListFromOne(1, QStringLiteral("Ausgehend Unbeantwortet"), {},
                                  QStringLiteral("0171 5550123"), 1);
    calls.GenerateCallListFromContacts(6, QStringLiteral("Random"), 8, false);
    calls.GenerateCallListFromOne(2, QStringLiteral("Eingehend"), QStringLiteral("Praxis Dr. Weber"), {}, 7);
    calls.UpdateLastCalls();
    phone.tap(phone.find(QStringLiteral("ABPhone")));
    phone.tap(phone.find(QStringLiteral("button_LastCalls")));
}

const Shot shots[] = {
    {"phone-dialpad",
     [](PhoneDriver& p) {
         openDialPad(p);
         type(p, QStringLiteral("0151234567"));
     }},
    // The next number typed after a call, where the first one was.
    {"phone-dialpad-after-call",
     [](PhoneDriver& p) {
         openDialPad(p);
         type(p, QStringLiteral("0301234"));
         p.tap(p.find(QStringLiteral("Call_Start")));
         p.advance(2100);
         p.tap(p.find(QStringLiteral("Call_End")));
         type(p, QStringLiteral("0171"));
     }},
    {"phone-calling",
     [](PhoneDriver& p) {
         p.scene().main().set(&MainFields::outgoingAnswerWait, 20.0);
         openDialPad(p);
         type(p, QStringLiteral("0301234"));
         p.tap(p.find(QStringLiteral("Call_Start")));
     }},
    {"phone-connected",
     [](PhoneDriver& p) {
         ASSERT_TRUE(p.scene().pictures().AddProfilePicture(
             QStringLiteral("0301234"), QStringLiteral(":/images/samples/profile.svg"), 0));
         p.scene().pictures().ReloadPicturesToArray();
         openDialPad(p);
         type(p, QStringLiteral("0301234"));
         p.tap(p.find(QStringLiteral("Call_Start")));
         p.advance(65000);
     }},
    {"phone-calling-contact", [](PhoneDriver& p) { callContact(p, false); }},
    {"phone-calling-fullpicture", [](PhoneDriver& p) { callContact(p, true); }},
    {"phone-incoming", [](PhoneDriver& p) { ringWith(p, 0); }},
    // The rings late in their pulse (the shot is taken half a second on), near their largest.
    {"phone-incoming-rings",
     [](PhoneDriver& p) {
         ringWith(p, 0);
         p.advance(300);
     }},
    {"phone-incoming-nopicture",
     [](PhoneDriver& p) {
         p.scene().main().set(&MainFields::incomingCallName, QStringLiteral("Praxis Dr. Hohenberg-Wagner"));
         p.tapKey(Qt::Key_Space);
     }},
    {"phone-incoming-full", [](PhoneDriver& p) { ringWith(p, 1); }},
    {"phone-answered",
     [](PhoneDriver& p) {
         ringWith(p, 0);
         p.tap(p.find(QStringLiteral("Call_Start")));
         p.advance(3000);
     }},
    {"phone-calllist", fillCallList},
    {"phone-calllist-full",
     [](PhoneDriver& p) {
         LastCalls& calls = p.scene().lastCalls();
         calls.GenerateCallListFromOne(1, QStringLiteral("Eingehend"),
                                       QStringLiteral("Alexander von Hohenberg-Wagner"), {}, 0);
         calls.GenerateCallListFromContacts(30, QStringLiteral("Random"), 8, false);
         calls.GenerateCallListFromContacts(6, QStringLiteral("Random"), 7, true);
         fillCallList(p);
     }},
    {"phone-contacts-few",
     [](PhoneDriver& p) {
         p.scene().contactBook().AddContact(QStringLiteral("Anna Berger"), QStringLiteral("0171 1"), false);
         p.scene().contactBook().AddContact(QStringLiteral("Ben Kraus"), QStringLiteral("0171 2"), false);
         p.scene().contactBook().AddContact(QStringLiteral("Carla Dietz"), QStringLiteral("0171 3"), false);
         p.scene().contactBook().DestroyContactBook();
         p.scene().contactBook().CreateContactBook(QStringLiteral("silent"));
         openDialPad(p);
         p.tap(p.find(QStringLiteral("button_Contacts")));
     }},
};
} // namespace

TEST(PhoneShots, EveryPhoneScreenInBothDesignsAndSizes)
{
    const QString folder = shotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    takeShots(folder, shots);
}
