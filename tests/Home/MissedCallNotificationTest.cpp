// Missed-call notifications: the count, one card for every missed call so far naming the last
// caller, and what a tap on the card or the phone icon clears.

#include "tests/Home/NoteChats.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Home/Notification.h"
#include "Scripts/Shell/STBar.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace notes_test;

namespace {
const QString callCard = QStringLiteral("callPopup");
}

TEST(MissedCallNotification, OneCardCountsEveryMissedCallAndNamesTheLast)
{
    PhoneDriver phone;
    Notification& note = phone.scene().notification();
    const MAIN& main = phone.scene().main();
    // The arguments are the caller's name and number; with a name given, the card shows the name
    // and leaves the number out.
    note.NewCallNote(QStringLiteral("Mara"), QStringLiteral("0151 2345"));
    EXPECT_EQ(card(phone, callCard),
              (QStringList{QStringLiteral("Entgangener Anruf"), QStringLiteral("Mara")}));
    EXPECT_TRUE(main.inboxCallToggle && main.activeCallNote);
    EXPECT_TRUE(phone.scene().statusBar().callVisible);

    // Without a name, the card's second line falls back to the number.
    note.NewCallNote({}, QStringLiteral("0170 99"));
    EXPECT_EQ(card(phone, callCard),
              (QStringList{QStringLiteral("Entgangene Anrufe (2)"), QStringLiteral("0170 99")}));
    // A call with neither name nor number still counts, and its second line stays empty rather
    // than keeping the last caller's.
    note.NewCallNote({}, {});
    EXPECT_EQ(card(phone, callCard), (QStringList{QStringLiteral("Entgangene Anrufe (3)"), QString()}));
    EXPECT_EQ(note.cards()->rowCount(), 1);
    EXPECT_EQ(main.inboxCallValue, 3);
    // Both lists grow by one entry with each call, with an empty string for what is not known, so
    // the same index means the same call in both.
    EXPECT_EQ(note.callName, (QStringList{QStringLiteral("Mara"), QString(), QString()}));
    EXPECT_EQ(note.callNumber,
              (QStringList{QStringLiteral("0151 2345"), QStringLiteral("0170 99"), QString()}));
    // The middle line belongs to the last call, here without a name. The last line counts the
    // others: 3 - 1 = 2.
    EXPECT_EQ(note.missedCallBox(),
              (QStringList{QStringLiteral("3 Verpasste Anrufe"), QString(), QStringLiteral("+ 2 weitere")}));
}

TEST(MissedCallNotification, ALaterCardStandsBelowAndATapClearsOnlyItsKind)
{
    PhoneDriver phone;
    storeChat(phone, QStringLiteral("Mara"),
              {said("out", "text", QStringLiteral("Da?")), said("in", "text", QStringLiteral("Ja"))}, 0);
    Notification& note = phone.scene().notification();
    QAbstractItemModelTester tester(note.cards(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // The call comes first and the message second, which decides the order of the cards.
    note.NewCallNote(QStringLiteral("Jonas"), QStringLiteral("0151 1"));
    phone.tapKey(Qt::Key_M);
    QQuickItem* call = phone.find(callCard);
    QQuickItem* chat = phone.find(QStringLiteral("chatPopup"));
    ASSERT_TRUE(call && chat);
    // Scene coordinates grow downwards, so the smaller y is the card standing higher.
    EXPECT_LT(call->mapToScene({}).y(), chat->mapToScene({}).y());

    phone.tap(call);
    EXPECT_FALSE(phone.scene().homeScreen().showHomescreen());
    EXPECT_EQ(phone.scene().main().inboxCallValue, 0);
    EXPECT_FALSE(phone.scene().main().inboxCallToggle);
    // front() on an empty list is undefined, so the test has to stop here if the tap removed both
    // cards.
    ASSERT_EQ(note.cards()->rowCount(), 1);
    EXPECT_EQ(note.cards()->cards().front().kind, NotificationCards::Kind::Chat);
}

TEST(MissedCallNotification, PhoneIconClearsTheCardWhileCallsAreNotified)
{
    // The count goes to 0 in both cases, but the card is removed only while callNotification is
    // on. With it off, NewCallNote still raises a card, and that card outlasts the tap.
    for (bool notified : {true, false}) {
        SCOPED_TRACE(notified);
        PhoneDriver phone;
        phone.scene().main().set(&MainFields::callNotification, notified);
        phone.scene().notification().NewCallNote(QStringLiteral("Mara"), {});
        phone.tap(phone.find(QStringLiteral("ABPhone")));
        EXPECT_EQ(phone.scene().main().inboxCallValue, 0);
        EXPECT_EQ(phone.scene().notification().cards()->rowCount(), notified ? 0 : 1);
    }
}
