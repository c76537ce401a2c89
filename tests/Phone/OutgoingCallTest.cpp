// Outgoing calls placed on the dial pad: they connect after the profile's wait or on the
// operator's V key, never after they were ended, and the end button logs them.

#include "tests/Phone/CallScreen.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"
#include "Scripts/Menu/MainMenu.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/PhoneElements.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/Navigation.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace call_test;

TEST(OutgoingCall, ATypedNumberConnectsAfterItsWaitAndTheEndButtonLogsIt)
{
    PhoneDriver phone;
    openDialPad(phone);
    type(phone, QStringLiteral("0151*#"));
    EXPECT_EQ(numberLine(phone), QStringLiteral("0151*#"));
    EXPECT_TRUE(phone.find(QStringLiteral("Back_btn")));
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    EXPECT_EQ(stateLine(phone), QStringLiteral("Ausgehender Anruf"));
    EXPECT_EQ(numberLine(phone), QStringLiteral("0151*#"));
    EXPECT_TRUE(phone.find(QStringLiteral("callAnimation")));
    EXPECT_FALSE(phone.find(QStringLiteral("Call_Start")));

    phone.advance(1900);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Ausgehender Anruf"));
    phone.advance(200);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
    EXPECT_EQ(textOf(phone, QStringLiteral("Call_Timer")), QStringLiteral("00:00:01"));
    EXPECT_TRUE(phone.scene().telephone().sensorsActive());
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("PhoneActiveCall"));
    phone.advance(3000);
    EXPECT_EQ(textOf(phone, QStringLiteral("Call_Timer")), QStringLiteral("00:00:04"));

    phone.tap(phone.find(QStringLiteral("Call_End")));
    EXPECT_FALSE(phone.scene().main().phone_activeCall);
    EXPECT_EQ(numberLine(phone), QString());
    EXPECT_TRUE(phone.find(QStringLiteral("Button_5")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Phone"));
    const auto& today = phone.scene().lastCalls().day(0)->items;
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0]->callState, QStringLiteral("Ausgehend"));
    EXPECT_EQ(today[0]->name, QStringLiteral("0151*#"));
}

namespace {
ContactPtr contact(const char* name, const char* number)
{
    auto c = std::make_shared<Contact>();
    c->name = QString::fromUtf8(name);
    c->number = QString::fromUtf8(number);
    return c;
}

void setFavourites(PhoneDriver& phone, int count)
{
    auto& favourites = phone.scene().store().gameData()->contacts.FavoriteList->items;
    favourites = {contact("", "")};
    for (int n = 1; n < count; ++n)
        favourites.push_back(contact(qPrintable(QStringLiteral("Favorit %1").arg(n)), "0170"));
}
} // namespace

TEST(OutgoingCall, SpeedDialCallsTheFavouriteOrClearsTheNumber)
{
    struct Case {
        const char* typed;
        int favourites;    // the placeholder included
        const char* shown; // null: the number is cleared and nothing calls
    };
    const Case cases[] = {{"*1", 1, nullptr},           {"*0", 3, nullptr},     {"*", 3, nullptr},
                          {"*99999999999", 3, nullptr}, {"*2", 3, "Favorit 2"}, {"*12#", 13, "Favorit 12"},
                          {"*3", 3, nullptr},           {"12*3", 3, "12*3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PhoneDriver phone;
        setFavourites(phone, c.favourites);
        openDialPad(phone);
        type(phone, QString::fromLatin1(c.typed));
        phone.tap(phone.find(QStringLiteral("Call_Start")));
        EXPECT_EQ(phone.scene().main().phone_activeCall, c.shown != nullptr);
        EXPECT_EQ(numberLine(phone), c.shown ? QString::fromUtf8(c.shown) : QString());
        EXPECT_EQ(phone.find(QStringLiteral("Call_End")) != nullptr, c.shown != nullptr);
    }
}

TEST(OutgoingCall, AnEmptyNumberDoesNothing)
{
    PhoneDriver phone;
    openDialPad(phone);
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    EXPECT_FALSE(phone.scene().main().phone_activeCall);
    EXPECT_TRUE(phone.find(QStringLiteral("Button_1")));
}

TEST(OutgoingCall, AWaitOfTenSecondsIsTimedAndALongerOneWaitsForV)
{
    for (double wait : {10.0, 10.5, 11.0}) {
        SCOPED_TRACE(wait);
        PhoneDriver phone;
        phone.scene().main().set(&MainFields::outgoingAnswerWait, wait);
        openDialPad(phone);
        type(phone, QStringLiteral("112"));
        phone.tap(phone.find(QStringLiteral("Call_Start")));
        phone.advance(10100);
        EXPECT_EQ(stateLine(phone),
                  wait <= 10 ? QStringLiteral("Verbunden") : QStringLiteral("Ausgehender Anruf"));
        phone.tapKey(Qt::Key_V);
        EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
    }
}

TEST(OutgoingCall, TheVKeyIsOffWhileTheMenuIsOpen)
{
    PhoneDriver phone;
    phone.scene().main().set(&MainFields::outgoingAnswerWait, 20.0);
    openDialPad(phone);
    type(phone, QStringLiteral("112"));
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    // The call goes on unseen while the operator works in the menu.
    phone.tapKey(Qt::Key_Q);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABSettings"))));
    phone.advance(300);
    ASSERT_TRUE(phone.scene().main().isWriting);
    phone.tapKey(Qt::Key_V);
    EXPECT_FALSE(phone.scene().telephone().sensorsActive());
    EXPECT_EQ(phone.scene().telephone().elements()->callstateText, QStringLiteral("Ausgehender Anruf"));
    phone.scene().mainMenu().SaveAndExit(QStringLiteral("Profil gespeichert!"));
    phone.tapKey(Qt::Key_V);
    EXPECT_TRUE(phone.scene().telephone().sensorsActive());
    EXPECT_EQ(phone.scene().telephone().elements()->callstateText, QStringLiteral("Verbunden"));
}

// A call left with Q or the lock connects on V where the phone then is: the record keeps naming
// the screen on show, so the black screen gives back that screen and not the call screen over it.
TEST(OutgoingCall, ACallLeftForAnotherScreenConnectsThereOnV)
{
    for (Qt::Key leave : {Qt::Key_Q, Qt::Key_L}) {
        PhoneDriver phone;
        phone.scene().main().set(&MainFields::outgoingAnswerWait, 20.0);
        openDialPad(phone);
        type(phone, QStringLiteral("0151"));
        phone.tap(phone.find(QStringLiteral("Call_Start")));
        phone.tapKey(leave);
        phone.tapKey(Qt::Key_V);
        phone.advance(300);
        EXPECT_TRUE(phone.scene().telephone().sensorsActive()) << "connected, key " << leave;
        EXPECT_EQ(phone.scene().navigation().actNavMenu().toStdString(), "HomeScreen") << leave;
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_B, Qt::Key_B}) {
            phone.tapKey(key);
            phone.advance(300);
        }
        EXPECT_FALSE(phone.scene().main().PhoneCanvas) << leave;
        EXPECT_EQ(phone.find(QStringLiteral("ABPhone")) != nullptr, leave == Qt::Key_Q) << leave;
    }
}

TEST(OutgoingCall, ACallEndedWhileItWaitsNeverConnects)
{
    for (double wait : {2.0, 20.0}) {
        SCOPED_TRACE(wait);
        PhoneDriver phone;
        MAIN& main = phone.scene().main();
        main.set(&MainFields::outgoingAnswerWait, wait);
        openDialPad(phone);
        type(phone, QStringLiteral("0301"));
        phone.tap(phone.find(QStringLiteral("Call_Start")));
        phone.advance(500);
        phone.tap(phone.find(QStringLiteral("Call_End")));
        const auto& today = phone.scene().lastCalls().day(0)->items;
        ASSERT_EQ(today.size(), 1u);
        EXPECT_EQ(today[0]->callState, QStringLiteral("Ausgehend Unbeantwortet"));

        // Neither the old wait nor the V key reaches the idle phone or a newer, timed call.
        phone.advance(3000);
        phone.tapKey(Qt::Key_V);
        EXPECT_FALSE(main.phone_activeCall);
        EXPECT_FALSE(phone.scene().telephone().sensorsActive());
        main.set(&MainFields::outgoingAnswerWait, 5.0);
        type(phone, QStringLiteral("0302"));
        phone.tap(phone.find(QStringLiteral("Call_Start")));
        phone.tapKey(Qt::Key_V);
        phone.advance(3000);
        EXPECT_EQ(stateLine(phone), QStringLiteral("Ausgehender Anruf"));
        phone.advance(2100);
        EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
    }
}

TEST(OutgoingCall, WithTheTimerOffTheDotsLeaveTheirPlaceAndNoTimeShows)
{
    PhoneDriver phone;
    phone.scene().main().set(&MainFields::outgoingCallTimerToggle, false);
    phone.scene().main().set(&MainFields::callNotification, false);
    openDialPad(phone);
    type(phone, QStringLiteral("0301"));
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    phone.advance(2100);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
    EXPECT_FALSE(phone.find(QStringLiteral("Call_Timer")));
    EXPECT_FALSE(phone.find(QStringLiteral("callAnimation")));
    EXPECT_TRUE(phone.scene().telephone().elements()->callingDotsSpacer);
    phone.tap(phone.find(QStringLiteral("Call_End")));
    EXPECT_TRUE(phone.scene().lastCalls().LastCallList()->items.empty());
}

TEST(OutgoingCall, AContactOfTheContactsTabIsCalledByName)
{
    PhoneDriver phone;
    ContactBook& book = phone.scene().contactBook();
    book.AddContact(QStringLiteral("Anna"), QStringLiteral("0171 3920011"), false);
    book.DestroyContactBook();
    book.CreateContactBook(QStringLiteral("silent"));
    openDialPad(phone);
    phone.tap(phone.find(QStringLiteral("button_Contacts")));
    phone.advance(300);
    // Rows: the letter "A", then Anna.
    QQuickItem* anna = phone.find(QStringLiteral("Contact_1"));
    ASSERT_TRUE(anna);
    phone.tap(anna->findChild<QQuickItem*>(QStringLiteral("CallButton")));
    EXPECT_EQ(numberLine(phone), QStringLiteral("Anna"));
    EXPECT_EQ(stateLine(phone), QStringLiteral("Ausgehender Anruf"));
    EXPECT_FALSE(phone.find(QStringLiteral("CCScrollview")));
    phone.advance(2100);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
    phone.tap(phone.find(QStringLiteral("Call_End")));
    EXPECT_EQ(phone.scene().lastCalls().day(0)->items.at(0)->name, QStringLiteral("Anna"));
}
