// New-message notifications in a take, on real keys and touches: M on the home screen raises a
// card and a badge, the card or the chat icon opens the chat where the notifications left it,
// and the take plays on from there.

#include "tests/Home/NoteChats.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Home/Notification.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/STBar.h"
#include "platform/Vibration.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace notes_test;

namespace {
const QString chatCard = QStringLiteral("chatPopup");

// Empty when the icon is not on show as well as when its count is hidden, so an empty result alone
// doesn't tell the two apart. The count is looked up below the chat icon because the phone icon
// has an item named "InboxInt" too.
QString badge(PhoneDriver& phone)
{
    QQuickItem* chat = phone.find(QStringLiteral("ABChat"));
    QQuickItem* count = chat ? chat->findChild<QQuickItem*>(QStringLiteral("InboxInt")) : nullptr;
    return count && count->isVisible() ? count->property("text").toString() : QString();
}

// Mara's chat opens at "Bist du schon da?"; then a date row with her answer, a voice message
// and the actor's reply.
void storeMara(PhoneDriver& phone)
{
    // Counted from 0, the start is row 1. The first M announces rows 2 and 3 together, the second
    // announces the voice message in row 4, and row 5 is outgoing, so this chat has just two
    // messages to announce.
    storeChat(phone, QStringLiteral("Mara"),
              {said("in", "text", QStringLiteral("Hallo!")),
               said("out", "text", QStringLiteral("Bist du schon da?")),
               said("in", "date", QStringLiteral("Heute")),
               said("in", "text", QStringLiteral("Gleich, stehe im Stau.")), said("in", "voice", {}, 75),
               said("out", "text", QStringLiteral("Alles klar"))},
              1);
}
} // namespace

TEST(MessageNotification, EachMCountsOnInOneCardThatOpensTheChat)
{
    PhoneDriver phone;
    storeMara(phone);
    Notification& note = phone.scene().notification();
    // Checks the model's signals and indexes at each change while it lives, here when a card is
    // replaced and when it is removed. In this mode a breach is logged as a warning and doesn't
    // fail the test by itself.
    QAbstractItemModelTester tester(note.cards(), QAbstractItemModelTester::FailureReportingMode::Warning);
    const MAIN& main = phone.scene().main();

    // The date row and the answer behind it are one message.
    phone.tapKey(Qt::Key_M);
    EXPECT_EQ(card(phone, chatCard),
              (QStringList{QStringLiteral("Mara"), QStringLiteral("Gleich, stehe im Stau.")}));
    EXPECT_EQ(badge(phone), QStringLiteral("1"));
    EXPECT_TRUE(phone.scene().statusBar().messageVisible);
    // Two rows were passed, the date and the answer, but only one message was received.
    EXPECT_EQ(std::tie(note.msgCounter, note.msgIndicator, main.inboxMessageValue), std::make_tuple(2, 2, 1));
    EXPECT_EQ(phone.scene().vibration().lastPattern(), (std::vector<qint64>{100, 200, 100, 200}));
    EXPECT_EQ(phone.scene().vibration().lastRepeatFrom(), -1);

    // The voice message is a single row, so all three counters rise by one. From the second
    // message on, the title holds the count and the name moves to the second line.
    phone.tapKey(Qt::Key_M);
    EXPECT_EQ(card(phone, chatCard),
              (QStringList{QStringLiteral("Neue Nachrichten (2)"), QStringLiteral("Mara")}));
    EXPECT_EQ(phone.scene().notification().cards()->rowCount(), 1)
        << "the new card takes the old one's place";
    EXPECT_EQ(badge(phone), QStringLiteral("2"));
    EXPECT_EQ(std::tie(note.msgCounter, note.msgIndicator, main.inboxMessageValue), std::make_tuple(3, 3, 2));

    // The next message is the actor's: nothing more to announce.
    phone.tapKey(Qt::Key_M);
    EXPECT_EQ(std::tie(note.msgCounter, note.msgIndicator, main.inboxMessageValue), std::make_tuple(3, 3, 2));
    // One vibration for each announced message; the third M started none.
    EXPECT_EQ(phone.scene().vibration().started(), 2);

    // The window opens at the starting message plus the unread count, then the counters go.
    phone.tap(phone.find(chatCard));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chatwindow"));
    // The start at row 1 plus two unread messages gives row 3, the text answer. The date row is
    // not counted as unread, so the window stops one row short of the voice message although that
    // was already announced.
    EXPECT_TRUE(phone.findText(QStringLiteral("Gleich, stehe im Stau.")));
    EXPECT_FALSE(phone.find(QStringLiteral("genericVoicemailIn")));
    EXPECT_EQ(std::tie(note.msgCounter, note.msgIndicator, main.inboxMessageValue), std::make_tuple(0, 0, 0));
    EXPECT_FALSE(main.inboxMessageToggle);
    EXPECT_FALSE(main.openNewMsg);
    EXPECT_EQ(note.cards()->rowCount(), 0);
    // The next row after the window's cursor is row 4, the voice message.
    pressInWindow(phone, Qt::Key_M);
    EXPECT_TRUE(phone.find(QStringLiteral("genericVoicemailIn"))) << "the take plays on in the window";
}

TEST(MessageNotification, ChatIconOpensTheNotifiedChatOnceThenTheList)
{
    PhoneDriver phone;
    storeChat(phone, QStringLiteral("Mara"),
              {said("in", "text", QStringLiteral("Hallo!")),
               said("out", "text", QStringLiteral("Bist du da?")),
               said("in", "text", QStringLiteral("Gleich.")), said("in", "text", QStringLiteral("Stau!")),
               said("in", "text", QStringLiteral("Jetzt aber."))},
              1);
    Notification& note = phone.scene().notification();
    // From the start at row 1, the two presses announce rows 2 and 3. The window then opens at 1 +
    // 2 = 3, "Stau!", and row 4 stays back until M is pressed in the window.
    phone.tapKey(Qt::Key_M);
    phone.tapKey(Qt::Key_M);
    phone.tap(phone.find(QStringLiteral("ABChat")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chatwindow"));
    EXPECT_TRUE(phone.findText(QStringLiteral("Stau!")));
    EXPECT_FALSE(phone.findText(QStringLiteral("Jetzt aber.")));
    EXPECT_FALSE(phone.find(QStringLiteral("ChatRow:Mara"))) << "the list stays hidden under the window";
    EXPECT_EQ(note.msgCounter, 0);
    // This differs from a tap on the card, which sets msgIndicator to 0 as well.
    EXPECT_EQ(note.msgIndicator, 2) << "kept for an \"Empty Chat\"";
    EXPECT_EQ(phone.scene().main().inboxMessageValue, 0);
    EXPECT_FALSE(phone.scene().main().openNewMsg);
    pressInWindow(phone, Qt::Key_M);
    EXPECT_TRUE(phone.findText(QStringLiteral("Jetzt aber.")));

    // Back to the home screen for a second tap on the icon. The first tap cleared openNewMsg, so
    // this time the list opens.
    phone.tapKey(Qt::Key_Q);
    phone.tap(phone.find(QStringLiteral("ABChat")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chat"));
}

TEST(MessageNotification, ChatIconWithoutTheActiveChatOpensTheList)
{
    PhoneDriver phone;
    storeMara(phone);
    phone.tapKey(Qt::Key_M);
    // Changed only after M, so that a message is already waiting when the name stops matching a
    // stored chat. The waiting message alone does not open a window.
    phone.scene().main().set(&MainFields::active_chat, QStringLiteral("Niemand"));
    phone.tap(phone.find(QStringLiteral("ABChat")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chat"));
    EXPECT_TRUE(phone.find(QStringLiteral("ChatRow:Mara")));
}

// An "Empty Chat" opens with what the notifications revealed and nothing before: its first
// message is the first one announced, and the window goes on after the last one.
TEST(MessageNotification, EmptyChatPlaysOnWithoutSkippingOrRepeating)
{
    // Both ways into the window have to show the same rows. Each gets a new phone because opening
    // the chat uses up the notifications.
    for (const char* opener : {"chatPopup", "ABChat"}) {
        SCOPED_TRACE(opener);
        PhoneDriver phone;
        storeChat(phone, QStringLiteral("Mara"),
                  {said("in", "text", QStringLiteral("Eins")), said("in", "text", QStringLiteral("Zwei")),
                   said("in", "text", QStringLiteral("Drei")), said("out", "text", QStringLiteral("Vier"))},
                  0, true);
        // With the chat marked empty and its start at 0, row 0 is announced itself; in an ordinary
        // chat the first M would bring row 1. Two presses thus reveal rows 0 and 1, and the window
        // goes on with row 2.
        phone.tapKey(Qt::Key_M);
        EXPECT_EQ(card(phone, chatCard), (QStringList{QStringLiteral("Mara"), QStringLiteral("Eins")}));
        phone.tapKey(Qt::Key_M);
        phone.tap(phone.find(QLatin1String(opener)));
        EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chatwindow"));
        EXPECT_TRUE(phone.findText(QStringLiteral("Eins")));
        EXPECT_TRUE(phone.findText(QStringLiteral("Zwei")));
        EXPECT_FALSE(phone.findText(QStringLiteral("Drei")));
        pressInWindow(phone, Qt::Key_M);
        EXPECT_TRUE(phone.findText(QStringLiteral("Drei")));
        // An exact count, because a row shown both on opening and by the next M would still pass a
        // plain search.
        EXPECT_EQ(phone.visibleTexts().count(QStringLiteral("Zwei")), 1);
        // Row 3 is outgoing, and M doesn't bring it up.
        pressInWindow(phone, Qt::Key_M);
        EXPECT_FALSE(phone.findText(QStringLiteral("Vier"))) << "the actor's message waits for the keyboard";
    }
}

TEST(MessageNotification, ReloadTakesTheCardsAndStartsTheCountAgain)
{
    PhoneDriver phone;
    storeMara(phone);
    phone.tapKey(Qt::Key_M);
    phone.tapKey(Qt::Key_M);
    // By now both messages of the chat are announced, so without a fresh count the next M would
    // meet the outgoing row and raise no card. After R it announces rows 2 and 3 again.
    phone.tapKey(Qt::Key_R);
    EXPECT_FALSE(phone.find(chatCard));
    EXPECT_EQ(phone.scene().notification().msgCounter, 0);
    EXPECT_EQ(phone.scene().main().inboxMessageValue, 0) << "the stored count comes back";
    phone.tapKey(Qt::Key_M);
    EXPECT_EQ(card(phone, chatCard),
              (QStringList{QStringLiteral("Mara"), QStringLiteral("Gleich, stehe im Stau.")}));
}

TEST(MessageNotification, CardsAndVibrationFollowTheirSwitches)
{
    struct Case {
        bool cards, vibrate;
        bool cardShown;
        int vibrations;
    };
    // The last case has vibration switched on but expects none: with the cards off, the phone
    // doesn't vibrate either. The message is counted and the badge shown in all three cases.
    for (const Case c :
         {Case{true, true, true, 1}, Case{true, false, true, 0}, Case{false, true, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "cards " << c.cards << ", vibration " << c.vibrate);
        PhoneDriver phone;
        storeMara(phone);
        phone.scene().main().set(&MainFields::popupNotifications, c.cards);
        phone.scene().main().set(&MainFields::msgNoteVibration, c.vibrate);
        phone.tapKey(Qt::Key_M);
        EXPECT_EQ(phone.find(chatCard) != nullptr, c.cardShown);
        EXPECT_EQ(phone.scene().vibration().started(), c.vibrations);
        EXPECT_EQ(phone.scene().main().inboxMessageValue, 1);
        EXPECT_EQ(badge(phone), QStringLiteral("1"));
    }
}

TEST(MessageNotification, LockScreenShowsTheCardsUnderTheClockButOpensNothing)
{
    PhoneDriver phone;
    storeMara(phone);
    phone.scene().main().set(&MainFields::lockscreenValue, 1);
    // The message arrives before the phone is locked, so the card has to carry over from the home
    // screen to the lock screen.
    phone.tapKey(Qt::Key_M);
    phone.tapKey(Qt::Key_L);
    EXPECT_TRUE(phone.find(QStringLiteral("ClockText")));
    EXPECT_FALSE(phone.find(QStringLiteral("ABChat")));
    ASSERT_TRUE(phone.find(chatCard));
    phone.tap(phone.find(chatCard));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("HomeScreen"));
    // The tap neither opens the chat nor uses up the card.
    EXPECT_EQ(phone.scene().notification().cards()->rowCount(), 1);
    phone.tapKey(Qt::Key_L); // the PIN pad takes the cards' place
    EXPECT_FALSE(phone.find(chatCard));
}

TEST(MessageNotification, AMessageOverTheBlackScreenWakesThePhoneWithItsBrightnessAndLock)
{
    PhoneDriver phone;
    storeMara(phone);
    const MAIN& main = phone.scene().main();
    phone.tapKey(Qt::Key_B);
    ASSERT_TRUE(main.blackscreenIsOn);
    // The message has to clear the black screen's flag as well as restore the brightness. If the
    // flag stayed set, the next B would not blank the screen.
    phone.tapKey(Qt::Key_M);
    EXPECT_FALSE(main.blackscreenIsOn);
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 1.0);
    EXPECT_EQ(badge(phone), QStringLiteral("1"));
    EXPECT_TRUE(phone.find(QStringLiteral("NavHome")));
    phone.tapKey(Qt::Key_B);
    EXPECT_TRUE(main.blackscreenIsOn) << "one B blanks it again";
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 0.0);
    // Takes the black screen off again, so that the second half starts from a lit phone.
    phone.tapKey(Qt::Key_B);

    // A locked phone shows its lock again.
    phone.tapKey(Qt::Key_L);
    phone.tapKey(Qt::Key_B);
    // This is the second and last message the chat can announce; another M on this phone would
    // meet the outgoing row and could not serve as a wake-up.
    phone.tapKey(Qt::Key_M);
    EXPECT_TRUE(phone.findText(QStringLiteral("Slide to Unlock")));
    // Waking must not skip the lock: the brightness is back, but the home screen's icons are not.
    EXPECT_FALSE(phone.find(QStringLiteral("ABChat")));
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 1.0);
}
