// The contact book on its own screen: what the screen switch shows with it and what it leaves
// when it goes.

#include "tests/Phone/Contacts/ContactScreen.h"

#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/STBar.h"

using namespace contact_tests;

TEST(ContactBookScreen, ShowsWithTheBarsAndHidesWithItsPanelClosed)
{
    PhoneDriver phone;
    openContacts(phone);
    ContactBook& book = bookOf(phone);
    EXPECT_TRUE(book.showContactBook());
    EXPECT_TRUE(phone.find(QStringLiteral("ContactBookCanvas")));
    EXPECT_TRUE(phone.scene().statusBar().isVisible());
    EXPECT_TRUE(phone.scene().navigation().showNavigationBar());
    tapPart(phone, 1, "MenuButton");
    phone.advance(300);

    phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), false);
    phone.advance(50);
    EXPECT_FALSE(book.showContactBook());
    EXPECT_FALSE(book.shown());
    EXPECT_FALSE(phone.find(QStringLiteral("ContactBookCanvas")));
    EXPECT_FALSE(phone.scene().navigation().showNavigationBar());
    EXPECT_FALSE(book.panels().state(book.find(QStringLiteral("Anna")).get()).isOpen);
}
