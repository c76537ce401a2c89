#include "tests/stress/StoredProfiles.h"

#include "tests/Controller/LegacyProfiles.h"
#include "tests/DataPersistance/ProfileSamples.h"

#include "Scripts/DataPersistance/ProfileJson.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace stored {

Files filesOf(const QString& dataDir)
{
    Files files;
    QDirIterator it(dataDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(dataDir).relativeFilePath(path)] = samples::readFile(path);
    }
    return files;
}

GameDataPtr profileIn(const Files& files, const QString& id)
{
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
    contacts.sort();
    return content + contacts;
}

namespace {
void stringsIn(const QJsonValue& value, QStringList& out)
{
    if (value.isString())
        out << value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    else if (value.isArray())
        for (const QJsonValue& v : value.toArray())
            stringsIn(v, out);
    else if (value.isObject())
        for (const QJsonValue& v : value.toObject())
            stringsIn(v, out);
}
} // namespace

QStringList missingPictures(const Files& files, const QString& dataDir, const QString& id)
{
    QStringList missing;
    const auto file = files.find(id + QStringLiteral("/data.phone"));
    QStringList strings;
    stringsIn(QJsonDocument::fromJson(file->second).object(), strings);
    for (const QString& s : strings) {
        QString relative;
        if (QDir::isAbsolutePath(s) && s.startsWith(dataDir + QLatin1Char('/')))
            relative = QDir(dataDir).relativeFilePath(s);
        else if (legacy::isPictureName(s) || s.startsWith(QLatin1String("chat_")))
            relative = id + QLatin1Char('/') + s;
        if (!relative.isEmpty() && !files.contains(relative))
            missing << s;
    }
    return missing;
}

} // namespace stored
