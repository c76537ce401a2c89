// Screenshots of the chat keyboard's pages in both designs and the usual sizes, for looking at. They are
// written only when KESTRUNE_SCREENSHOTS names a folder:
//   KESTRUNE_SCREENSHOTS=/tmp/shots build/tests/kestrune_tests --gtest_filter='KeyboardScreenshots.*'

#include "tests/Messenger/KeyboardHarness.h"
#include "tests/look/ShotSizes.h"

#include "Scripts/Core/EmojiSheet.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace keyboard_testing;
using testing_support::PhoneDriver;

namespace {
// Puts a keyboard harness on a new phone for each size, design and entry, brings the keyboard to
// one page and stores the picture. An entry's function gets both the phone, for touches, and the
// keyboard, for writing text directly. Most entries start with raise, which fills the input field
// and brings the keyboard up; the first two leave it down. An entry that keeps a finger on a key
// says so with held, and the test lifts that finger once the shot is taken.
struct Shot {
    const char* name;
    std::function<void(PhoneDriver&, InternalKeyboard&)> prepare;
    bool held = false; // a finger is still on a key
};
// The middle of one letter key in scene coordinates. Press and release both use it, so they meet
// the same key. The letters page has to be up, because the key is used without a check for null.
QPointF heldKey(PhoneDriver& phone)
{
    QQuickItem* key = phone.find(QStringLiteral("Letter2_4"));
    return key->mapToScene(QPointF(key->width() / 2, key->height() / 2));
}

// Writes a text that ends in an emoji, then taps the field. Writing alone does not raise the
// keyboard, which is why the entry with the unknown emoji stays lowered.
void raise(PhoneDriver& phone, InternalKeyboard& keyboard)
{
    keyboard.Write(QStringLiteral("Bin gleich da ") + emoji::tag(12));
    phone.tap(phone.find(QStringLiteral("InputField")));
}

const Shot shots[] = {
    {"lowered", [](PhoneDriver&, InternalKeyboard&) {}},
    // An index outside the sheet shows a square.
    {"unknown-emoji",
     [](PhoneDriver&, InternalKeyboard& keyboard) {
         keyboard.Write(QStringLiteral("Kein Bild ") + emoji::tag(500) + QStringLiteral(" hier"));
     }},
    {"letters",
     [](PhoneDriver& phone, InternalKeyboard& keyboard) {
         raise(phone, keyboard);
         // A finger stays on a key, so that its bubble shows.
         QTest::mousePress(&phone.window(), Qt::LeftButton, {}, heldKey(phone).toPoint());
     },
     true},
    {"capitals",
     [](PhoneDriver& phone, InternalKeyboard& keyboard) {
         raise(phone, keyboard);
         phone.tap(phone.find(QStringLiteral("ShiftKey")));
     }},
    {"symbols",
     [](PhoneDriver& phone, InternalKeyboard& keyboard) {
         raise(phone, keyboard);
         phone.tap(phone.find(QStringLiteral("SymbolKey")));
     }},
    {"emoji",
     [](PhoneDriver& phone, InternalKeyboard& keyboard) {
         raise(phone, keyboard);
         phone.tap(phone.find(QStringLiteral("TopBarIcon0")));
     }},
    {"recording",
     [](PhoneDriver& phone, InternalKeyboard& keyboard) {
         raise(phone, keyboard);
         phone.tap(phone.find(QStringLiteral("voiceMsgBtn")));
         // Time passes so that the shot shows a recording under way, not its first moment.
         phone.advance(7000);
     }},
    {"long",
     [](PhoneDriver& phone, InternalKeyboard& keyboard) {
         raise(phone, keyboard);
         // Six times 23 characters add 138 to the text written by raise, to show how the field
         // deals with a long message.
         for (int i = 0; i < 6; ++i)
             keyboard.Write(QStringLiteral(" und dann noch ein Satz"));
     }},
};
} // namespace

TEST(KeyboardScreenshots, EveryPageInBothDesignsAndSizes)
{
    const QString folder = qEnvironmentVariable("KESTRUNE_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    QDir().mkpath(folder);
    for (const QSize size : testing_support::shotSizes())
        for (int design : {0, 1})
            for (const Shot& shot : shots) {
                PhoneDriver phone({.size = size});
                // The look is chosen before the harness puts up its keyboard. The harness is
                // declared after the phone it uses and is therefore destroyed first.
                chooseLook(phone, 0, design);
                KeyboardHarness harness(phone);
                shot.prepare(phone, harness.keyboard());
                phone.advance(300);
                const QString file = QStringLiteral("%1/keyboard-%2-%3-%4x%5.png")
                                         .arg(folder, QLatin1String(shot.name),
                                              design ? QStringLiteral("light") : QStringLiteral("dark"))
                                         .arg(size.width())
                                         .arg(size.height());
                // An assertion would leave the test here on failure, with the finger of a held
                // entry still down; an expectation lets the release below run.
                EXPECT_TRUE(phone.screenshot(file)) << qPrintable(file);
                // Released after the picture, since the bubble shows while the key is held, and
                // before the phone goes out of scope, so that the next phone does not start with a
                // pressed button.
                if (shot.held)
                    QTest::mouseRelease(&phone.window(), Qt::LeftButton, {}, heldKey(phone).toPoint());
            }
}
