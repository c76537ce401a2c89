#pragma once
// Profiles and files for the store's tests: a profile that fills every kind of list, a
// recorder of the log, and small file helpers.

#include "Scripts/DataPersistance/Data/GameData.h"
#include "platform/Log.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace samples {

inline ProfileDefaults defaults()
{
    return {1080, QStringLiteral("5860")};
}

ChatHistoryPtr chat(const QString& name, std::vector<ChatMessage> history);

// A profile with contacts, calls, chats, pictures, colours, a caller and main contacts.
GameDataPtr filledProfile();

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// Every message of the log while it lives, with its kind.
class LogRecorder {
public:
    LogRecorder();
    bool has(LogType type, const QString& text) const;
    // Whether some message of that kind starts with `prefix`.
    bool hasPrefix(LogType type, const QString& prefix) const;
    QString all() const;

private:
    Log m_log;
    std::vector<std::pair<LogType, QString>> m_messages;
};

} // namespace samples
