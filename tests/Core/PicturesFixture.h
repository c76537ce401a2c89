#pragma once
// The picture store with real peers on a temporary data folder, without views, and the files a
// test picks: real JPEGs, with an EXIF orientation where asked.

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/NameList.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ManualClock.h"
#include "tests/support/WarningGuard.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace picture_tests {

// An upright picture, top half red with a green corner at its top left and bottom half blue,
// stored as a camera stores it for the EXIF orientation `exif` (1 to 8): a viewer that follows
// the tag shows it upright.
inline QImage uprightPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), size.height() / 2, Qt::red);
    painter.fillRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2, Qt::blue);
    painter.fillRect(0, 0, size.width() / 5, size.height() / 5, Qt::green);
    return image;
}

inline QByteArray cameraJpeg(QSize upright, int exif = 0)
{
    const QImage shown = uprightPicture(upright);
    const QImage quarter = shown.transformed(QTransform().rotate(90)); // clockwise
    QImage image;
    switch (exif) {
    case 2:
        image = shown.mirrored(true, false);
        break;
    case 3:
        image = shown.transformed(QTransform().rotate(180));
        break;
    case 4:
        image = shown.mirrored(false, true);
        break;
    case 5:
        image = quarter.mirrored(true, false);
        break;
    case 6:
        image = shown.transformed(QTransform().rotate(-90));
        break;
    case 7:
        image = quarter.mirrored(false, true);
        break;
    case 8:
        image = quarter;
        break;
    default:
        image = shown;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    if (exif < 1)
        return jpeg;
    // An APP1 segment right after the start marker: "Exif", a little-endian TIFF header and one
    // directory with the Orientation tag.
    QByteArray app1("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24);
    app1 += char(exif);
    app1 += QByteArray(7, '\0');
    QByteArray segment("\xff\xe1", 2);
    segment += char((app1.size() + 2) >> 8);
    segment += char((app1.size() + 2) & 0xff);
    return jpeg.left(2) + segment + app1 + jpeg.mid(2);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using testing_support::FileSizeLimit;

class PicturesTest : public ::testing::Test {
protected:
    Log log;
    testing_support::WarningGuard guard{log};
    QStringList logged;
    QTemporaryDir dir;
    testing_support::ManualClock clock;
    Screen screen{QSize(1080, 2400)};
    Preferences preferences{dir.path()};
    DataPersistanceManager store{
        {dir.path(), QStringLiteral("data.phone"), false, QStringLiteral("Vireto"), {}}, preferences};
    SkinHandler skins;
    MAIN main{{clock, screen, store, skins}};
    NameList names;
    PreMessages chats{names, QString()};
    Pictures pictures{{main, store, chats}, Pictures::Bounds::forScreen(QSize(1080, 2400))};

    void SetUp() override
    {
        QObject::connect(&log, &Log::logged, [this](LogType, const QString& text) { logged << text; });
        for (IDataPersistance* owner : std::initializer_list<IDataPersistance*>{&main, &chats, &pictures})
            store.addOwner(owner);
        store.start();
        main.attach(pictures);
        pictures.start();
    }

    QString folder(const QString& profile = QStringLiteral("Default")) const { return dir.filePath(profile); }
    // A file picked from the gallery, outside every profile.
    QString picked(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("gallery/") + name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
    QString photo(const QString& name, QSize size = QSize(400, 300), int exif = 0)
    {
        return picked(name, cameraJpeg(size, exif));
    }
    ChatHistoryPtr addChat(const QString& name)
    {
        auto chat = std::make_shared<ChatHistory>();
        chat->ContactName = name;
        chats.ChatList->items.push_back(chat);
        return chat;
    }
};

} // namespace picture_tests
