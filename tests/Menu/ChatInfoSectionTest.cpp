/*
 * Covers the chat section's switches and bubble colours, and the info section's sources page and
 * log upload. The chat tests touch a control and compare the fields of MAIN, including the rule
 * that vibration cannot stay on without notifications. The info tests hand the driver their own
 * settings as JSON, because the addresses come from there. The upload test runs against a local
 * server that stays silent, so the request ends by its time limit, once with the menu open and
 * once after leaving it.
 */
#include "tests/Menu/MenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Menu/MainMenu.h"
#include "platform/Http.h"

#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace menu_touches;

TEST(ChatSection, NotificationsOffLockAndClearTheVibration)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_chat");
    MAIN& main = phone.scene().main();
    // Vibration depends on notifications: turning them off clears it and locks its switch. Turning
    // them on again only unlocks the switch, so it takes a touch of its own to bring vibration
    // back.
    ASSERT_TRUE(touch(phone, "menu_toggle_chatNotifications"));
    EXPECT_FALSE(main.msgNotification);
    EXPECT_FALSE(main.msgNoteVibration);
    ASSERT_TRUE(touch(phone, "menu_toggle_msgVibration"));
    EXPECT_FALSE(main.msgNoteVibration) << "locked while notifications are off";
    ASSERT_TRUE(touch(phone, "menu_toggle_chatNotifications"));
    EXPECT_FALSE(main.msgNoteVibration) << "unlocked, but still off";
    ASSERT_TRUE(touch(phone, "menu_toggle_msgVibration"));
    EXPECT_TRUE(main.msgNoteVibration);
    // Frameless pictures only show their value.
    ASSERT_TRUE(touch(phone, "menu_toggle_flPictures"));
    EXPECT_TRUE(main.framelessPictures);
    ASSERT_TRUE(touch(phone, "menu_toggle_msgTimes"));
    EXPECT_TRUE(main.showMsgTime);
}

TEST(ChatSection, ChatNotificationsOffInTheDesignSectionClearTheVibrationOnTheNextOpening)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    openSection(phone, "main_btn_design");
    ASSERT_TRUE(touch(phone, "menu_toggle_chatNotes"));
    // The design section changes the notifications alone, so vibration is still on here. The chat
    // section applies the rule when it opens, which is why the field changes only after the way
    // back and into that section.
    EXPECT_TRUE(main.msgNoteVibration);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
    // The menu is already open, so the section is entered from its main page by a plain tap.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_chat"))));
    phone.advance(300);
    EXPECT_FALSE(main.msgNoteVibration);
}

TEST(ChatSection, TheArrowsStepTheBubbleColoursAndANewColourJoinsThePalette)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_chat");
    MAIN& main = phone.scene().main();
    QQuickItem* in = reach(phone, QStringLiteral("btn_outPanel"));
    EXPECT_NE(phone.findText(QStringLiteral("17")), nullptr);
    EXPECT_NE(phone.findText(QStringLiteral("18")), nullptr);
    in = reach(phone, QStringLiteral("btn_inPanel"));
    // Incoming bubbles start at colour 17 and outgoing ones at 18. One step forward makes the
    // first 18, and one step back makes the second 17.
    ASSERT_TRUE(phone.tap(child(in, "btn_forward")));
    EXPECT_EQ(main.inBubbleColor, 18);
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("btn_outPanel")), "btn_back")));
    EXPECT_EQ(main.outBubbleColor, 17);
    // The preview must show the palette's colour for the new index, not just a changed number.
    EXPECT_EQ(phone.find(QStringLiteral("bubble_in"))->property("color").value<QColor>(),
              main.bubbleColor(18));

    const qsizetype before = main.bubbleColors.size();
    ASSERT_TRUE(touch(phone, "menu_button_customColor"));
    // Red goes to its full value and the other sliders stay untouched. The colour is stored in
    // parts from 0 to 1, as {1, 0, 0, 1}, and joins the palette's end as QColor(255, 0, 0).
    slide(phone, "menu_slider_r", 1.0);
    EXPECT_NE(phone.findText(QStringLiteral("R: 255")), nullptr);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("HINZUFÜGEN"))));
    phone.advance(300);
    ASSERT_EQ(main.customColors->items.size(), 1u);
    EXPECT_EQ(main.customColors->items[0], (ColorValue{1, 0, 0, 1}));
    EXPECT_EQ(main.bubbleColors.size(), before + 1);
    EXPECT_EQ(main.bubbleColors.last(), QColor(255, 0, 0));
    EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 0);

    // No adds nothing.
    ASSERT_TRUE(touch(phone, "menu_button_customColor"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ABBRECHEN"))));
    EXPECT_EQ(main.customColors->items.size(), 1u);
}

TEST(InfoSection, TheSourcesPageNeedsTheSiteAddress)
{
    {
        // The block ends this driver before the next one is made with other settings. Without an
        // address the button gives a message and opens no page.
        PhoneDriver phone;
        openSection(phone, "main_btn_info");
        ASSERT_TRUE(touch(phone, "menu_button_sources"));
        EXPECT_NE(phone.findText(QStringLiteral("Keine Adresse eingestellt!")), nullptr);
        EXPECT_TRUE(phone.openedPages().isEmpty());
        EXPECT_NE(phone.findText(QStringLiteral("Version 0.1.0")), nullptr);
    }
    PhoneDriver phone({.settingsJson = R"({"siteUrl": "https://example.org/"})"});
    openSection(phone, "main_btn_info");
    ASSERT_TRUE(touch(phone, "menu_button_sources"));
    // The page's path is appended to the configured address, which ends in a slash here.
    EXPECT_EQ(phone.openedPages(),
              QList<QUrl>{QUrl(QStringLiteral("https://example.org/Kestrune/sources.php"))});
}

// The upload belongs to the menu: its answer or failure shows while the menu is open, and
// once the operator has left, nothing comes up over the take. The server takes the connection
// and never answers, so the time limit ends the wait.
TEST(InfoSection, LeavingTheMenuEndsTheLogUpload)
{
    QTcpServer silent;
    // No port is given, so the system picks a free one. The settings below are built after this
    // call because they need that port.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QByteArray settings =
        QStringLiteral(R"({"serverUrl": "https://127.0.0.1:%1/Kestrune/logUpload.php"})")
            .arg(silent.serverPort())
            .toUtf8();
    // The round with the menu open shows that the failure message does come up. Without it, the
    // silence after leaving would prove nothing.
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "left" : "open");
        PhoneDriver phone({.settingsJson = settings});
        openSection(phone, "main_btn_info");
        ASSERT_TRUE(touch(phone, "menu_button_log"));
        // Waits in real time, up to 10 seconds, until the upload has reached the server. Leaving
        // earlier might end the menu before there is a request to end.
        ASSERT_TRUE(QTest::qWaitFor([&silent] { return silent.hasPendingConnections(); }, 10000));
        // Takes the connection out of the queue. If it stayed there, the second round's wait would
        // be satisfied at once by the first round's connection.
        silent.nextPendingConnection(); // kept open and silent by the server
        if (leave) {
            ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
            phone.advance(300);
            ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
        }
        // A failure would be on show for a while from here.
        phone.advance(Http::timeoutMs);
        const QStringList texts = phone.visibleTexts();
        // Compares the start of the text, as the reason after the colon may differ. The message
        // must be there exactly when the operator stayed in the menu.
        EXPECT_EQ(std::any_of(texts.begin(), texts.end(),
                              [](const QString& text) {
                                  return text.startsWith(
                                      QStringLiteral("Fehler beim Hochladen der Log-Datei: "));
                              }),
                  !leave)
            << texts.join(QLatin1Char('|')).toStdString();
    }
}
