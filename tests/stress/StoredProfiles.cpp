/*
 * Reduces a phone's data folder to values that two moments of a run can be compared by. filesOf()
 * reads the folder into a map of path to bytes, profileIn() parses one profile out of that map,
 * and the resulting GameData goes to contentOf() for the prepared chats and contacts or to
 * picturesNamed() for the picture files. badPictures() passes those paths to pictureFault(), which
 * reads the disk as it is at that moment and not the map, so the profile folder must still be in
 * place.
 */
#include "tests/stress/StoredProfiles.h"

#include "tests/DataPersistance/ProfileSamples.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/Pictures/PictureNames.h"
#include "Scripts/DataPersistance/ProfileJson.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>

namespace stored {

Files filesOf(const QString& dataDir)
{
    Files files;
    // Without QDir::Hidden the iterator would leave out files whose names start with a dot.
    QDirIterator it(dataDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative paths as keys let two data folders at different places be compared key by key.
        files[QDir(dataDir).relativeFilePath(path)] = samples::readFile(path);
    }
    return files;
}

GameDataPtr profileIn(const Files& files, const QString& id)
{
    // The key has the form filesOf() makes: id "3" is looked up as "3/data.phone".
    const auto file = files.find(id + QStringLiteral("/data.phone"));
    if (file == files.end())
        return nullptr;
    return ProfileJson::read(std::string_view(file->second.constData(), std::size_t(file->second.size())), {})
        .data;
}

QStringList contentOf(const GameData& data)
{
    QStringList content;
    for (const ChatHistoryPtr& chat : data.chats.ChatList->items) {
        content << QStringLiteral("chat ") + chat->ContactName;
        // Pictures are counted, not named, so a picture kept under another path gives the same
        // line: "a,b" counts 2 and an empty text 0.
        for (const ChatMessage& m : chat->history)
            content << m.message + QLatin1Char('|') + m.state + QLatin1Char('|') +
                           QString::number(m.msgPicture.split(QLatin1Char(','), Qt::SkipEmptyParts).size());
    }
    // The book's order is the view's; a contact's pictures are part of it.
    QStringList contacts;
    const PictureFields& pictures = data.pictures;
    for (const ContactPtr& contact : data.contacts.PhoneBook->items) {
        QString line = QStringLiteral("contact ") + contact->name + QLatin1Char(' ') + contact->number;
        if (pictures.ProfilePicturePathList->contains(contact->name))
            line += QStringLiteral(" picture");
        if (contact->bigPicture && pictures.BigProfilePictureList->contains(contact->name))
            line += QStringLiteral(" big");
        contacts << line;
    }
    // Contacts are sorted, while the chats before them keep their list order, so a change in the
    // order of chats shows as a difference.
    contacts.sort();
    return content + contacts;
}

QStringList picturesNamed(const GameData& data, const QString& profileFolder)
{
    QStringList paths;
    // Paths stay in the order they are first met, and a file named twice is listed, and so
    // checked, once.
    const auto add = [&](const QString& path) {
        if (!path.isEmpty() && !pictureNames::isGeneric(path) && !paths.contains(path))
            paths << path;
    };
    for (const ChatHistoryPtr& chat : data.chats.ChatList->items) {
        add(chat->profilePicturePath);
        for (const ChatMessage& m : chat->history) {
            // msgPicture is read for these two styles alone; whatever it holds in another style is
            // not taken as a file name.
            if (m.style != words::picture && m.style != words::pictureBundle)
                continue;
            // A message picture's name lies in the profile folder; an older one is its full path.
            for (const QString& name : m.msgPicture.split(QLatin1Char(','), Qt::SkipEmptyParts))
                add(name.contains(QLatin1Char('_')) ? name : QDir(profileFolder).filePath(name));
        }
    }
    const PictureFields& pictures = data.pictures;
    for (const auto* list : {pictures.ProfilePicturePathList.get(), pictures.BigProfilePictureList.get()})
        for (const QString& name : list->keys())
            add(list->value(name));
    add(pictures.icProfilepicturePath);
    if (data.background.bgIsDirectoryFile)
        add(data.background.bgFileDirectoryString);
    return paths;
}

QString pictureFault(const QString& path)
{
    // isFile() is false for a folder too, so a folder at that path also counts as missing.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("missing");
    QImageReader reader(path);
    // The format is found from the bytes and not from the file's suffix, and read() decodes the
    // picture instead of just looking at its header.
    reader.setDecideFormatFromContent(true);
    return reader.read().isNull() ? QStringLiteral("not a picture") : QString();
}

QStringList badPictures(const GameData& data, const QString& profileFolder)
{
    QStringList bad;
    for (const QString& path : picturesNamed(data, profileFolder))
        if (const QString fault = pictureFault(path); !fault.isEmpty())
            bad << QStringLiteral("%1 (%2)").arg(QDir(profileFolder).relativeFilePath(path), fault);
    return bad;
}

} // namespace stored
