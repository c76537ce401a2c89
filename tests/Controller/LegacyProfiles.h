#pragma once
// Profiles as earlier versions left them on a device: message pictures in files named from a
// word, the contact and the message's index, which the messages name by full path. And what a
// test needs around them: the profile files, the pictures a message finds, the log of a start
// and a disk that fills up.

#include "Scripts/DataPersistance/Data/GameData.h"
#include "platform/Log.h"
#include "tests/support/FileSizeLimit.h"

#include <QObject>
#include <QStringList>

class Preferences;

namespace legacy {

ChatMessage text(const QString& text, const QString& msgTime = {}, const QString& timeColor = {});
ChatMessage picture(const QString& path);
ChatMessage bundle(const QStringList& paths, const QString& orientations);

void writeProfile(const QString& dataDir, const QString& id, const GameData& data);
GameDataPtr readProfile(const QString& dataDir, const QString& id);
// Lets the next start convert again, as on a device that never ran the present version.
void unconvert(Preferences& preferences);

// The bytes of the picture that one stored name or path leads to in a profile folder: a full
// path stands for itself. Empty when there is no such file.
QByteArray pictureOf(const QString& folder, const QString& stored);
// The names of the files directly in a folder.
QStringList filesIn(const QString& folder);
bool isPictureName(const QString& name);

// Every message the log delivers while it lives.
class LogLines : public QObject {
public:
    explicit LogLines(Log& log);
    bool has(const QString& part) const;

private:
    QStringList m_lines;
};

using testing_support::FileSizeLimit;

} // namespace legacy
