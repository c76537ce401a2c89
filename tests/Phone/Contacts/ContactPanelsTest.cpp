// Opening and closing the contact panels on touches: one open at a time, the info part shown
// when a panel has grown and hidden at once when it shrinks, and the close at once.

#include "tests/Phone/Contacts/ContactScreen.h"

#include <QJSValue>

#include <functional>

using namespace contact_tests;

namespace {
// Anna's panel is row 1, Bert's row 3.
qreal heightOf(PhoneDriver& phone, int row)
{
    return panel(phone, row)->height();
}
bool infoShown(PhoneDriver& phone, int row)
{
    QQuickItem* info = panel(phone, row)->findChild<QQuickItem*>(QStringLiteral("InfoPanel"));
    return info && info->isVisible();
}
} // namespace

TEST(ContactPanels, OnePanelOpensAtATimeAndShowsItsInfoOnceGrown)
{
    PhoneDriver phone;
    openContacts(phone);
    const qreal closed = heightOf(phone, 1);
    EXPECT_EQ(closed, phone.window().height() / 12);

    tapPart(phone, 1, "MenuButton");
    phone.advance(75);
    EXPECT_GT(heightOf(phone, 1), closed);
    EXPECT_LT(heightOf(phone, 1), 2 * closed);
    EXPECT_FALSE(infoShown(phone, 1)) << "still growing";
    phone.advance(100);
    EXPECT_EQ(heightOf(phone, 1), 2 * closed);
    EXPECT_TRUE(infoShown(phone, 1));

    tapPart(phone, 3, "MenuButton");
    phone.advance(16);
    EXPECT_FALSE(infoShown(phone, 1)) << "the first loses its info at once";
    EXPECT_GT(heightOf(phone, 1), closed);
    phone.advance(140);
    EXPECT_EQ(heightOf(phone, 1), closed);
    EXPECT_EQ(heightOf(phone, 3), 2 * closed);
    EXPECT_TRUE(infoShown(phone, 3));

    // The open panel's own button closes it, and opens it again.
    tapPart(phone, 3, "MenuButton");
    phone.advance(200);
    EXPECT_EQ(heightOf(phone, 3), closed);
    EXPECT_FALSE(bookOf(phone).panels().lastPanel());
    tapPart(phone, 3, "MenuButton");
    phone.advance(200);
    EXPECT_TRUE(infoShown(phone, 3));
}

// Outside an edit the name, the picture and the free space of the head take no touch; in an
// edit the picture asks the gallery.
TEST(ContactPanels, OnlyTheMenuButtonOpensAPanel)
{
    PhoneDriver phone;
    openContacts(phone);
    const qreal closed = heightOf(phone, 1);
    QQuickItem* head = part(panel(phone, 1), "HeadPanel");
    for (const char* name : {"NameTextInputField", "ImageMask"}) {
        tapPart(phone, 1, name);
        phone.advance(300);
        EXPECT_EQ(heightOf(phone, 1), closed) << name;
    }
    phone.tapAt(head->mapToScene(QPointF(head->width() * 0.7, head->height() / 2)));
    phone.advance(300);
    EXPECT_EQ(heightOf(phone, 1), closed) << "between the name and the call button";
    EXPECT_EQ(phone.gallery().opened, 0);

    editPanel(phone, 1);
    EXPECT_EQ(heightOf(phone, 1), 2 * closed);
    tapPart(phone, 1, "ImageMask");
    EXPECT_EQ(phone.gallery().opened, 1);
    EXPECT_TRUE(bookOf(phone).editor()->editMode());
}

TEST(ContactPanels, AResetClosesAtOnceAndTheNextOpeningClosesItAgain)
{
    PhoneDriver phone;
    openContacts(phone);
    ContactBook& book = bookOf(phone);
    book.panels().ResetPanelAnimation(); // nothing recorded: nothing happens
    EXPECT_FALSE(book.panels().lastPanel());
    const qreal closed = heightOf(phone, 1);

    tapPart(phone, 1, "MenuButton");
    phone.advance(200);
    book.panels().ResetPanelAnimation();
    phone.advance(0);
    EXPECT_EQ(heightOf(phone, 1), closed) << "no animation";
    EXPECT_FALSE(infoShown(phone, 1));
    EXPECT_EQ(book.panels().lastPanel(), book.find(QStringLiteral("Anna"))) << "still the last one";

    // The closing clip plays on the reset panel, from twice its height.
    tapPart(phone, 3, "MenuButton");
    phone.advance(16);
    EXPECT_GT(heightOf(phone, 1), 1.5 * closed);
    phone.advance(200);
    EXPECT_EQ(heightOf(phone, 1), closed);
    EXPECT_TRUE(infoShown(phone, 3));
}

TEST(ContactPanels, OnlyTheRowsInViewExist)
{
    PhoneDriver phone;
    ContactBook& book = bookOf(phone);
    book.FillContactList(20, QStringLiteral("Handy"), false, false, false, false, false, false);
    book.FillContactList(20, QStringLiteral("Handy"), false, false, false, false, false, false);
    book.DestroyContactBook();
    book.CreateContactBook(QStringLiteral("silent"));
    phone.scene().main().ShowMenu(QStringLiteral("HomeScreen"), false);
    phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), true);
    phone.advance(300);
    ASSERT_GT(book.rows()->rowCount(), 40);
    int made = 0;
    std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
        made += item->objectName().startsWith(QLatin1String("Contact_"));
        for (QQuickItem* child : item->childItems())
            count(child);
    };
    count(phone.window().contentItem());
    EXPECT_GT(made, 5);
    EXPECT_LT(made, 20);
}

// On a 2400 pixel high screen a closed panel is 200 high, so its picture and name field are
// h = 150, its call and open buttons l = 100 and the buttons of the open panel m = 75, the
// favourite button (h, m); in an edit as outside one.
TEST(ContactPanels, APanelsPartsTakeTheirSizesFromItsHeight)
{
    PhoneDriver phone;
    openContacts(phone);
    editPanel(phone, 1);
    const auto sizeOf = [&](const char* name) {
        QQuickItem* item = part(panel(phone, 1), name);
        return item ? QSizeF(item->width(), item->height()) : QSizeF();
    };
    const std::pair<const char*, QSizeF> inEdit[] = {
        {"ImageMask", {150, 150}},      {"CallButton", {100, 100}},        {"MenuButton", {100, 100}},
        {"EditButton", {75, 75}},       {"cancelEditButton", {75, 75}},    {"deletePPButton", {75, 75}},
        {"addBigPictureBtn", {75, 75}}, {"deleteContactButton", {75, 75}},
    };
    for (const auto& [name, size] : inEdit)
        EXPECT_EQ(sizeOf(name), size) << name;
    EXPECT_EQ(sizeOf("NameTextInputField").height(), 150);

    tapPart(phone, 1, "cancelEditButton");
    phone.advance(50);
    EXPECT_EQ(sizeOf("FavoriteButton"), QSizeF(150, 75));
    EXPECT_EQ(sizeOf("InfoButton"), QSizeF(75, 75));
    EXPECT_EQ(sizeOf("VideoButton"), QSizeF(75, 75));
}

// A name too long for its field elides at the size of the names beside it, and the edit shows
// it whole.
TEST(ContactPanels, ALongNameElidesAtItsSize)
{
    PhoneDriver phone;
    bookOf(phone).AddContact(QStringLiteral("Alexander von Hohenberg-Wagner-Lindqvist"),
                             QStringLiteral("0171"), false);
    openContacts(phone);
    QQuickItem* shown = part(part(panel(phone, 1), "NameTextInputField"), "NameTextInputFieldShown");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->property("truncated").toBool());
    EXPECT_EQ(shown->property("fontInfo").value<QJSValue>().property("pixelSize").toInt(), 60);
    editPanel(phone, 1);
    EXPECT_EQ(part(part(panel(phone, 1), "NameTextInputField"), "NameTextInputFieldText")->property("text"),
              QStringLiteral("Alexander von Hohenberg-Wagner-Lindqvist"));
}
