// Screenshots of the message box and the developer's console over the phone's screens, in both
// designs and at the usual sizes, for looking at. They are written only when
// KESTRUNE_SCREENSHOTS names a folder:
//   KESTRUNE_SCREENSHOTS=/tmp/shots build/tests/kestrune_tests --gtest_filter='CoreShots.*'

#include "tests/look/ShotSheet.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Tooltip.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {
// Puts message boxes, the console and a sample chat on the phone and passes the list of scenes to
// takeShots. Each entry has a name and a function that prepares the phone; some add settings as
// JSON for what must be known when the phone starts. Most message scenes go through show, which
// takes UTF-8 text and a flag for the question form.
void show(PhoneDriver& phone, const char* tip, bool question)
{
    phone.scene().tooltip().Show(QString::fromUtf8(tip), question);
}

// These settings are given as the third value of an entry. Entries without one keep the default,
// so the console and the sample chat stay out of the other shots.
const QByteArray console = R"({"debugConsole": true})";
const QByteArray sampleChat = R"({"setChat": true, "setPictureBundle": true})";

const Shot shots[] = {
    {"message-box", [](PhoneDriver& p) { show(p, "Profil gespeichert!", false); }},
    {"message-box-long",
     [](PhoneDriver& p) {
         show(p,
              "Fehler beim Hochladen der Log-Datei: Connection refused while the request was being sent "
              "to the server, please try again later",
              true);
     }},
    {"message-box-stacked",
     [](PhoneDriver& p) {
         show(p, "Active Chat not set!", false);
         // Time passes between the two messages, so that the second arrives over one already on
         // screen instead of both starting together.
         p.advance(1000);
         show(p, "Speichern fehlgeschlagen!", true);
     }},
    {"message-box-menu",
     [](PhoneDriver& p) {
         p.tap(p.find(QStringLiteral("ABSettings")));
         show(p, "Kontakt gespeichert!", false);
     }},
    {"console-closed", [](PhoneDriver&) {}, console},
    {"console-open",
     [](PhoneDriver& p) {
         // Logged before the console is opened, so that there are lines in it to show.
         logs::message(QStringLiteral("Big Picture Sprite == NULL!"));
         logs::message(QStringLiteral("Loaded Profilepicture for Mara Lindqvist-Oberhauser"));
         p.tap(p.find(QStringLiteral("DebugButton")));
     },
     console},
    {"popup-panel-main", [](PhoneDriver& p) { p.scene().main().ShowPopup(); }},
    // The sample chat with every message revealed, its times shown.
    {"sample-chat",
     [](PhoneDriver& p) {
         p.scene().main().set(&MainFields::showMsgTime, true);
         p.tap(p.find(QStringLiteral("ABChat")));
         p.advance(300);
         p.tap(p.findText(QStringLiteral("TestChatContact")));
         p.advance(300);
         // Nine key presses with a pause after each let the messages come one after another. The
         // longer pause after the loop gives the last one time to settle before the shot.
         for (int i = 0; i < 9; ++i) {
             p.tapKey(Qt::Key_M);
             p.advance(400);
         }
         p.advance(1000);
     },
     sampleChat},
};
} // namespace

TEST(CoreShots, MessageBoxAndConsoleInBothDesignsAndSizes)
{
    const QString folder = shotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    takeShots(folder, shots);
}
