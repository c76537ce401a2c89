#pragma once
// The contact book on screen for tests that touch it: a few contacts, the stand-alone screen
// shown, and the parts of a panel by name.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "tests/Core/PicturesFixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace contact_tests {

using testing_support::PhoneDriver;

inline ContactBook& bookOf(PhoneDriver& phone)
{
    return phone.scene().contactBook();
}

// Anna, Bert and Cem, in a saved profile, and the contact book on show.
inline void openContacts(PhoneDriver& phone)
{
    ContactBook& book = bookOf(phone);
    book.AddContact(QStringLiteral("Cem"), QStringLiteral("0171 3920013"), false);
    book.AddContact(QStringLiteral("Anna"), QStringLiteral("0171 3920011"), false);
    book.AddContact(QStringLiteral("Bert"), QStringLiteral("0171 3920012"), false);
    book.DestroyContactBook();
    book.CreateContactBook(QStringLiteral("silent"));
    phone.scene().main().ShowMenu(QStringLiteral("HomeScreen"), false);
    phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), true);
    phone.advance(300);
}

// The panel of a contact: "A", "Anna", "B", "Bert", "C", "Cem" make Anna's panel 1.
inline QQuickItem* panel(PhoneDriver& phone, int row)
{
    return phone.find(QStringLiteral("Contact_%1").arg(row));
}

inline QQuickItem* part(QQuickItem* parent, const char* name)
{
    QQuickItem* found = parent ? parent->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_TRUE(found) << name;
    return found;
}

inline void tapPart(PhoneDriver& phone, int row, const char* name)
{
    phone.tap(part(panel(phone, row), name));
}

// Opens the panel, unless it is open, and its edit.
inline void editPanel(PhoneDriver& phone, int row)
{
    ContactBook& book = bookOf(phone);
    if (!book.panels().state(book.rows()->contact(row).get()).isOpen) {
        tapPart(phone, row, "MenuButton");
        phone.advance(300);
    }
    tapPart(phone, row, "EditButton");
    phone.advance(50);
}

// Replaces the text of a field by typing, as on the device's keyboard.
inline void typeInto(PhoneDriver& phone, int row, const char* field, const QString& text)
{
    QQuickItem* input = part(part(panel(phone, row), field), (QByteArray(field) + "Text").constData());
    phone.tap(input);
    QTest::keyClick(&phone.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&phone.window(), Qt::Key_Backspace);
    for (const QChar c : text)
        QTest::keyClick(&phone.window(), c.toLatin1());
    phone.advance(20);
}

inline QString photoFile(PhoneDriver& phone, const QString& name, int exif = 0)
{
    const QString path = phone.path(QStringLiteral("gallery/") + name);
    EXPECT_TRUE(picture_tests::writeFile(path, picture_tests::cameraJpeg(QSize(300, 200), exif)));
    return path;
}

} // namespace contact_tests
