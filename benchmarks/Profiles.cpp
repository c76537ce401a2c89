// The generated profiles: made by the real scene and stored by the real store, once, and kept
// between runs with the photos they show.

#include "benchmarks/Bench.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"
#include "tests/support/PhoneDriver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtConcurrent>

#include <unistd.h>

namespace bench {

namespace {
// A 4000 x 3000 photo of its own: a gradient and shapes in colours drawn from its number.
void makePhoto(const QString& file, int seed)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 4000, 3000);
    // The hue is an angle, hence the wrap at 360: seed 10 gives 370, so 10, at one corner and 490,
    // so 130, at the other.
    sky.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 160, 230));
    sky.setColorAt(1, QColor::fromHsv((seed * 37 + 120) % 360, 200, 90));
    QPainter painter(&photo);
    painter.fillRect(photo.rect(), sky);
    for (int i = 0; i < 40; ++i) {
        const int h = (seed * 13 + i * 29) % 360;
        painter.setBrush(QColor::fromHsv(h, 180, 200, 160));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint((seed * 97 + i * 331) % 4000, (seed * 61 + i * 173) % 3000), 150 + i * 7,
                            120 + (i * seed) % 300);
    }
    // The painter has to let go of the image before the loop below reads and writes its pixels
    // directly.
    painter.end();
    // Grain, so that the file is as large as a camera's, several megabytes.
    quint32 noise = quint32(seed) * 2654435761u + 1;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The same seed
            // yields the same grain in every run.
            noise = noise * 1664525u + 1013904223u;
            // The top five bits give 0 to 31, so d lies between -16 and 15. All three channels
            // shift by the same d, and the clamp keeps 250 + 15 at 255 instead of spilling into
            // the next channel.
            const int d = int(noise >> 27) - 16;
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255),
                           std::clamp(qBlue(p) + d, 0, 255));
        }
    }
    // The format is named because photos() passes a path ending in .part, from which Qt could not
    // tell it.
    photo.save(file, "JPG", 90);
}

// Builds the i-th message from its number alone: every third one, from 0 on, is "out". Without a
// picture it is a text message; with one, the text stays empty.
ChatMessage message(int i, const QString& picture)
{
    ChatMessage m;
    m.state = i % 3 ? QStringLiteral("in") : QStringLiteral("out");
    m.style = picture.isEmpty() ? QStringLiteral("text") : QStringLiteral("picture");
    m.message =
        picture.isEmpty() ? QStringLiteral("Nachricht %1, wann treffen wir uns morgen?").arg(i) : QString();
    m.msgPicture = picture;
    m.msgPictureOrientation = picture.isEmpty() ? QString() : QStringLiteral("UP");
    // Message 75 reads 11:15, from 8 + 75 % 12 and 75 % 60. Only the minutes are padded, so
    // message 0 reads 8:00.
    m.msgTime = QStringLiteral("%1:%2").arg(8 + i % 12).arg(i % 60, 2, 10, QLatin1Char('0'));
    m.timeColor = QStringLiteral("white");
    return m;
}

void fill(testing_support::PhoneDriver& phone, const Shape& shape, const QStringList& photoFiles)
{
    Scene& scene = phone.scene();
    auto& chats = scene.store().gameData()->chats.ChatList->items;
    chats.clear();
    for (int c = 0; c < shape.chats; ++c) {
        auto chat = std::make_shared<ChatHistory>();
        chat->ContactName = chatName(c);
        const int pictures = c == 0 ? shape.pictures : 0;
        // Spreads the pictures evenly over the first chat: 100 messages with 10 pictures put one
        // at 0, 10, 20 and so on to 90. With more pictures than messages the division gives 0, and
        // the chat gets none.
        const int every = pictures ? shape.messages / pictures : 0;
        const int messages = c == 0 ? shape.messages : shape.others;
        for (int i = 0; i < messages; ++i) {
            QString picture;
            // The last condition matters when the division leaves a remainder: 25 messages with 10
            // pictures give a step of 2, and message 20 would ask for an eleventh photo. If a
            // picture cannot be added, the message becomes a text one.
            if (every && i % every == 0 && i / every < pictures)
                picture = scene.pictures()
                              .AddMsgPicture(photoFiles[i / every], chat->ContactName, i)
                              .value_or(QString());
            chat->history.push_back(message(i, picture));
        }
        // Everything but the last ten is shown when the chat opens.
        chat->startingMsg = std::max(0, messages - 10);
        chats.push_back(chat);
    }
    scene.main().set(&MainFields::active_chat, chatName(0));
    ContactBook& book = scene.contactBook();
    book.PhoneBook->items.clear();
    for (int i = 0; i < shape.contacts; ++i)
        book.PhoneBook->items.push_back(
            std::make_shared<Contact>(Contact{i, QStringLiteral("Kontakt %1").arg(i, 4, 10, QLatin1Char('0')),
                                              QStringLiteral("0171 392%1").arg(i), false}));
    book.MakeContactBook();
    scene.lastCalls().GenerateCallListFromContacts(shape.calls, QStringLiteral("Random"), 8, false);
    scene.lastCalls().UpdateLastCalls();
}
} // namespace

// Copies a stored profile into a folder of its own, so that a measure can save into it while the
// cached profile stays as generated.
Scratch::Scratch(const QString& from)
{
    // Both sides absolute, so that every file lands at its own place below the copy.
    const QString root = QFileInfo(from).absoluteFilePath();
    const QDir source(root);
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        const QString target = m_dir.filePath(source.relativeFilePath(file.filePath()));
        // The iterator yields files only, so each file's folder is made on the way; empty folders
        // are not carried over.
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Files above 1 MiB are hard-linked, which spares copying the photos. A link shares
        // content and file times with the cached file, and both folders must be on one file
        // system, or the run ends here.
        const bool photo = file.size() > 1024 * 1024;
        if (photo ? ::link(qPrintable(file.filePath()), qPrintable(target)) != 0
                  : !QFile::copy(file.filePath(), target))
            qFatal("cannot copy %s", qPrintable(file.filePath()));
    }
}

QStringList photos(const QString& cache, int count)
{
    QDir folder(cache + QStringLiteral("/photos"));
    folder.mkpath(QStringLiteral("."));
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << folder.filePath(QStringLiteral("photo%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    QList<int> missing;
    for (int i = 0; i < count; ++i)
        if (!QFile::exists(files[i]))
            missing << i;
    // Makes the missing photos in parallel and returns when all are done. Each index writes its
    // own file, so no lock is needed. The final name appears only through the rename, so an
    // interrupted run leaves a .part file that the next run does not take for a finished photo.
    QtConcurrent::blockingMap(missing, [&](int i) { makePhoto(files[i] + QStringLiteral(".part"), i); });
    for (int i : missing)
        QFile::rename(files[i] + QStringLiteral(".part"), files[i]);
    return files;
}

QString profileFolder(const QString& cache, const QString& name, const Shape& shape)
{
    // The counts are part of the folder's name, as in store-10-100-100-0-20-20, so profiles of one
    // name but different shapes stay apart. A change to fill() or message() does not alter the
    // name: a folder already stored is still returned until it is deleted.
    QStringList counts{name};
    for (int n : {shape.chats, shape.messages, shape.others, shape.pictures, shape.contacts, shape.calls})
        counts << QString::number(n);
    const QString folder = cache + QStringLiteral("/profiles/") + counts.join(QLatin1Char('-'));
    if (QFile::exists(folder + QStringLiteral("/Default/data.phone")))
        return folder;
    // A folder without the data file is a leftover of an unfinished run and is built again from
    // nothing.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QStringList photoFiles = photos(cache, shape.pictures);
    testing_support::PhoneOptions options;
    options.dataDir = folder;
    testing_support::PhoneDriver phone(options);
    // A shape without chats skips the filling altogether, contacts and calls included, and stores
    // the phone as it starts.
    if (shape.chats > 0)
        fill(phone, shape, photoFiles);
    if (!phone.scene().store().SaveProfile())
        qFatal("cannot store the profile %s", qPrintable(name));
    return folder;
}

} // namespace bench
