#include "platform/Settings.h"

#include "platform/Files.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <variant>
#include <vector>

namespace {

struct Entry {
    const char* key;
    std::variant<bool Settings::*, QString Settings::*> member;
};

const std::vector<Entry>& table()
{
    static const std::vector<Entry> entries = {
        {"useEncryption", &Settings::useEncryption},
        {"encryptionCodeWord", &Settings::encryptionCodeWord},
        {"lsPassword", &Settings::lsPassword},
        {"serverUrl", &Settings::serverUrl},
        {"siteUrl", &Settings::siteUrl},
        {"emojisEnabled", &Settings::emojisEnabled},
        {"cameraEnabled", &Settings::cameraEnabled},
        {"debugConsole", &Settings::debugConsole},
        {"updateMsgTimes", &Settings::updateMsgTimes},
        {"showLog", &Settings::showLog},
        {"logTrace", &Settings::logTrace},
        {"LogTrace", &Settings::LogTrace},
        {"setChat", &Settings::setChat},
        {"setICPicture", &Settings::setICPicture},
        {"addContact", &Settings::addContact},
        {"setBGPicture", &Settings::setBGPicture},
        {"setPictureBundle", &Settings::setPictureBundle},
    };
    return entries;
}

const Entry* find(const QString& key)
{
    for (const auto& entry : table())
        if (key == QLatin1String(entry.key))
            return &entry;
    return nullptr;
}

} // namespace

std::optional<QString> Settings::load(const QString& path, Settings& settings)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QByteArray bytes;
    if (auto read = files::readAll(path, bytes); !read)
        return QStringLiteral("%1: %2").arg(path, read.error);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const int line = int(bytes.left(parseError.offset).count('\n')) + 1;
        return QStringLiteral("%1: line %2: %3").arg(path, QString::number(line), parseError.errorString());
    }
    if (!doc.isObject())
        return QStringLiteral("%1: the file must hold one JSON object").arg(path);
    Settings result = settings;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const Entry* entry = find(it.key());
        if (!entry)
            return QStringLiteral("%1: unknown setting \"%2\"").arg(path, it.key());
        if (auto* flag = std::get_if<bool Settings::*>(&entry->member)) {
            if (!it->isBool())
                return QStringLiteral("%1: \"%2\" must be true or false").arg(path, it.key());
            result.** flag = it->toBool();
        } else {
            if (!it->isString())
                return QStringLiteral("%1: \"%2\" must be a text").arg(path, it.key());
            result.*std::get<QString Settings::*>(entry->member) = it->toString();
        }
    }
    // Six Latin letters, the first a capital: the scrambling keeps every character's kind only
    // with letters of that range, so that any text survives a scrambled save.
    static const QRegularExpression codeWord(QStringLiteral("^[A-Z][A-Za-z]{5}$"));
    if (!codeWord.match(result.encryptionCodeWord).hasMatch())
        return QStringLiteral("%1: \"encryptionCodeWord\" must be six letters A to Z, the first a capital")
            .arg(path);
    settings = result;
    return std::nullopt;
}
