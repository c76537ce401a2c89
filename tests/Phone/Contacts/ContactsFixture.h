/*
 * Builds a contact book among working peers and hands tests its results in two forms: the lists in
 * memory and the record on disk. Members are constructed in the order they are declared, each from
 * those above it, and destroyed in reverse. SetUp then registers the data owners, starts the store
 * and the pictures, and starts the book last. A test acts on the book or a peer and compares name
 * lists, tooltip texts or the stored profile.
 */
#pragma once
// The contact book with real peers on a temporary data folder, without views: the profile
// store, the controller, the picture store and a gallery that the test answers.

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/NameList.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/DataPersistance/FileDataHandler.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Shell/Navigation.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "tests/Core/PicturesFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/StandInGallery.h"
#include "tests/support/WarningGuard.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace contact_tests {

// Moving a member can break the fixture: the initialisers take references to earlier members, so a
// peer has to stand above whatever uses it.
class ContactsTest : public ::testing::Test {
protected:
    Log log;
    testing_support::WarningGuard guard{log};
    QStringList logged;
    QTemporaryDir dir;
    testing_support::ManualClock clock;
    testing_support::StandInGallery gallery;
    Screen screen{QSize(1080, 2400)};
    Preferences preferences{dir.path()};
    // Folder, file name, the false flag and the key text must match those in stored(), which opens
    // the same file with its own reader.
    DataPersistanceManager store{
        {dir.path(), QStringLiteral("data.phone"), false, QStringLiteral("Vireto"), {}}, preferences};
    SkinHandler skins;
    MAIN main{{clock, screen, store, skins}};
    Navigation navigation{main, false};
    Tooltip tooltip{clock};
    NameList names;
    PreMessages chats{names, QString()};
    Pictures pictures{{main, store, chats}, Pictures::Bounds::forScreen(QSize(1080, 2400))};
    ContactBook book{{main, main, navigation, store, pictures, names, chats, tooltip, gallery, clock}};
    // Declared after the book so that it goes first. In Warning mode a model fault is reported as
    // a Qt warning and does not abort the run.
    QAbstractItemModelTester rowsTester{book.rows(), QAbstractItemModelTester::FailureReportingMode::Warning};

    void SetUp() override
    {
        // Messages logged while the members were being constructed are not in the list, since the
        // connection is made only here.
        QObject::connect(&log, &Log::logged, [this](LogType, const QString& text) { logged << text; });
        for (IDataPersistance* owner :
             std::initializer_list<IDataPersistance*>{&main, &chats, &pictures, &book})
            store.addOwner(owner);
        store.start();
        main.attach(pictures);
        pictures.start();
        names.MakeList();
        book.start();
    }

    QStringList bookNames() const
    {
        QStringList all;
        for (const ContactPtr& c : book.PhoneBook->items)
            all << c->name;
        return all;
    }
    QStringList favouriteNames() const
    {
        QStringList all;
        for (const ContactPtr& c : book.FavoriteList->items)
            all << c->name;
        return all;
    }
    // The profile as the file holds it, read into a fresh record.
    GameDataPtr stored()
    {
        // A reader of its own sees just what reached the disk, so a change that was not saved does
        // not show up here.
        FileDataHandler reader(dir.path(), QStringLiteral("data.phone"), false, QStringLiteral("Vireto"), {});
        return reader.Load(QStringLiteral("Default"));
    }
    static QStringList namesOf(const SerializableContactList& list)
    {
        QStringList all;
        for (const ContactPtr& c : list.items)
            all << c->name;
        return all;
    }
    QString photo(const QString& name, int exif = 0)
    {
        const QString path = dir.filePath(QStringLiteral("gallery/") + name);
        EXPECT_TRUE(picture_tests::writeFile(path, picture_tests::cameraJpeg(QSize(300, 200), exif)));
        return path;
    }
    QStringList tips() const
    {
        QStringList all;
        for (int i = 0; i < tooltip.rowCount(); ++i)
            all << tooltip.data(tooltip.index(i), Tooltip::TipRole).toString();
        return all;
    }
};

} // namespace contact_tests
