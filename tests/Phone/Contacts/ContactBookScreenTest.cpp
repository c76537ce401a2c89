// The contact book on its own screen: what the screen switch shows with it, and what opening it
// costs with a large book.

#include "tests/Phone/Contacts/ContactScreen.h"

#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/STBar.h"

#include <QElapsedTimer>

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

namespace {
// The cost of opening the book: the build, the switch and the first frame, the best of a few.
qint64 openingCost(int contacts)
{
    PhoneDriver phone;
    ContactBook& book = bookOf(phone);
    for (int i = 0; i < contacts; ++i)
        book.PhoneBook->items.push_back(
            std::make_shared<Contact>(Contact{i, QStringLiteral("Kontakt %1").arg(i, 4, 10, QLatin1Char('0')),
                                              QStringLiteral("0171 3920011"), false}));
    book.MakeContactBook();
    phone.scene().main().ShowMenu(QStringLiteral("HomeScreen"), false);
    qint64 best = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer timer;
        timer.start();
        book.DestroyContactBook();
        book.CreateContactBook(QStringLiteral("silent"));
        phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), true);
        phone.grab();
        best = std::min(best, timer.nsecsElapsed());
        phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), false);
        phone.grab();
    }
    return best;
}
} // namespace

TEST(ContactBookScreen, AThousandContactsOpenAtMostTwiceAsDearAsTwenty)
{
    const qint64 few = openingCost(20);
    const qint64 many = openingCost(1000);
    RecordProperty("twenty_us", int(few / 1000));
    RecordProperty("thousand_us", int(many / 1000));
    std::printf("opening 20 contacts: %lld us, 1000 contacts: %lld us\n", few / 1000, many / 1000);
    EXPECT_LE(many, 2 * few);
}
