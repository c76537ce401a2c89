// Screenshots of the contact book in both designs and at two sizes: the list, an open panel
// with a favourite, an edit, and an edit whose picture could not be stored. They are written
// only when KESTRUNE_SCREENSHOTS names a folder:
//   KESTRUNE_SCREENSHOTS=/tmp/shots build/tests/kestrune_tests --gtest_filter='ContactShots.*'

#include "tests/Phone/Contacts/ContactScreen.h"
#include "tests/look/ShotSheet.h"

#include "Scripts/Core/Pictures.h"

#include <QFile>

using namespace contact_tests;
using namespace testing_support;

namespace {
// A book as an operator prepares one: built-in pictures, a photo, some without any.
void prepareBook(PhoneDriver& phone)
{
    ContactBook& book = bookOf(phone);
    Pictures& pictures = phone.scene().pictures();
    const char* const people[][2] = {
        {"Alexander von Hohenberg-Wagner", "0176 04069034"},
        {"Anna Schmidt", "0171 3920011"},
        {"Ben Krause", "0171 3920042"},
        {"Clara Becker", "0176 04069015"},
        {"Daniel Vogel", "0171 3920057"},
        {"Emma Sommer", "0176 04069023"},
        {"Florian Haas", "0171 3920066"},
        {"Greta Lorenz", "0176 04069078"},
        {"Hannah Meyer-Lindqvist", "0171 3920088"},
        {"Jonas Engel", "0176 04069091"},
        {"Mama", "0171 3920019"},
        {"Paul Richter", "0176 04069047"},
    };
    int generic = 0;
    for (const auto& [name, number] : people) {
        book.AddContact(QString::fromUtf8(name), QString::fromUtf8(number), false);
        if (generic < 9 && QByteArray(name) != "Ben Krause" && QByteArray(name) != "Florian Haas")
            pictures.AddProfilePicture(QString::fromUtf8(name), QStringLiteral("generic-%1").arg(generic++),
                                       0);
    }
    book.AddFavorite(book.find(QStringLiteral("Mama")));
    book.AddFavorite(book.find(QStringLiteral("Anna Schmidt")));
    book.DestroyContactBook();
    book.CreateContactBook(QStringLiteral("silent"));
}

void onItsOwn(PhoneDriver& phone)
{
    prepareBook(phone);
    phone.scene().main().ShowMenu(QStringLiteral("HomeScreen"), false);
    phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), true);
    phone.advance(300);
}

// The phone app's contacts tab, opened from the home screen.
void inThePhone(PhoneDriver& phone)
{
    prepareBook(phone);
    phone.tap(phone.find(QStringLiteral("ABContacts")));
    phone.advance(300);
}

const Shot shots[] = {
    {"contacts", onItsOwn},
    {"contacts-open",
     [](PhoneDriver& p) {
         onItsOwn(p);
         tapPart(p, 2, "MenuButton");
     }},
    {"contacts-edit",
     [](PhoneDriver& p) {
         onItsOwn(p);
         editPanel(p, 2);
     }},
    // A picked picture that could not be stored: the edit stays open under the message.
    {"contacts-edit-not-stored",
     [](PhoneDriver& p) {
         onItsOwn(p);
         editPanel(p, 2);
         tapPart(p, 2, "ImageMask");
         const QString picked = p.path(QStringLiteral("gone.svg"));
         QFile::copy(QStringLiteral(":/images/samples/contact.svg"), picked);
         p.gallery().pick(picked);
         p.advance(300);
         QFile::remove(picked);
         tapPart(p, 2, "EditButton");
         p.advance(300);
     }},
    {"phone-contacts", inThePhone},
    {"phone-contacts-open",
     [](PhoneDriver& p) {
         inThePhone(p);
         tapPart(p, 2, "MenuButton");
     }},
    {"phone-contacts-edit",
     [](PhoneDriver& p) {
         inThePhone(p);
         editPanel(p, 1);
     }},
};
} // namespace

TEST(ContactShots, TheBookInBothDesignsAndSizes)
{
    const QString folder = shotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    takeShots(folder, shots);
}
