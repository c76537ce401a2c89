// Favourites keep their speed-dial numbers from 1 up across loads, whatever the stored list held.

#include "tests/Phone/CallScreen.h"
#include "tests/Phone/Contacts/ContactScreen.h"

#include "Scripts/Phone/Telephone.h"

using namespace contact_tests;

TEST(FavouriteNumbers, AFavouriteMarkedAfterALoadIsNumberedFromOneAndStays)
{
    // The stored list as the first start writes it, and as an earlier fault left it: a
    // favourite at position 0, where the placeholder belongs.
    const QStringList storedLists[][1] = {{QStringList{}}, {QStringList{"Anna"}}};
    for (const auto& [stored] : storedLists) {
        SCOPED_TRACE(stored.join(QLatin1Char(',')).toStdString());
        PhoneDriver phone;
        openContacts(phone);
        ContactBook& book = bookOf(phone);
        auto& favourites = book.FavoriteList->items;
        favourites.clear();
        for (const QString& name : stored)
            favourites.push_back(book.find(name));
        ASSERT_TRUE(phone.scene().store().SaveProfile());

        // R loads the stored profile under the contact book on show.
        phone.tapKey(Qt::Key_R);
        phone.advance(300);
        // "A", "Anna", "B", "Bert": Bert's panel is row 3.
        tapPart(phone, 3, "MenuButton");
        phone.advance(300);
        tapPart(phone, 3, "FavoriteButton");
        const QString number = QString::number(stored.size() + 1);
        EXPECT_EQ(part(panel(phone, 3), "favIndex")->property("text").toString(), number);

        phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), false);
        phone.scene().main().ShowMenu(QStringLiteral("HomeScreen"), true);
        phone.advance(300);
        call_test::openDialPad(phone);
        call_test::type(phone, QStringLiteral("*") + number);
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("Call_Start"))));
        EXPECT_TRUE(phone.scene().main().phone_activeCall);
        EXPECT_EQ(call_test::numberLine(phone), QStringLiteral("Bert"));
        phone.tap(phone.find(QStringLiteral("Call_End")));

        phone.restart();
        QStringList names;
        for (const ContactPtr& c : bookOf(phone).FavoriteList->items)
            names << c->name;
        EXPECT_EQ(names, QStringList{QString()} + stored + QStringList{"Bert"});
    }
}
