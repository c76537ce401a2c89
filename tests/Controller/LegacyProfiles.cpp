/*
 * Builds messages in the old form, writes them as a profile file and reads the result back after a
 * start. Profiles go through ProfileJson directly, not through a running phone, so a test sees
 * what is really on disk. Clearing the two preference flags before a restart makes the conversions
 * run again, and the remaining helpers inspect the pictures, the folder and the log afterwards.
 */
#include "tests/Controller/LegacyProfiles.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/DataPersistance/ProfileJson.h"
#include "platform/Preferences.h"
#include "tests/DataPersistance/ProfileSamples.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace legacy {

ChatMessage text(const QString& text, const QString& msgTime, const QString& timeColor)
{
    return {text, 0, words::in, words::text, 0, {}, {}, msgTime, timeColor};
}

ChatMessage picture(const QString& path)
{
    return {QStringLiteral("PICTURE"), 0, words::out, words::picture, 0, path, words::up, {}, {}};
}

ChatMessage bundle(const QStringList& paths, const QString& orientations)
{
    return {QStringLiteral("PICTUREBUNDLE"),
            0,
            words::out,
            words::pictureBundle,
            0,
            paths.join(QLatin1Char(',')),
            orientations,
            {},
            {}};
}

void writeProfile(const QString& dataDir, const QString& id, const GameData& data)
{
    samples::writeFile(QDir(dataDir).filePath(id + QStringLiteral("/data.phone")), ProfileJson::write(data));
}

GameDataPtr readProfile(const QString& dataDir, const QString& id)
{
    const QByteArray bytes = samples::readFile(QDir(dataDir).filePath(id + QStringLiteral("/data.phone")));
    // A file that cannot be read as a profile fails the test with the reader's own error.
    ProfileJson::ReadResult read = ProfileJson::read(bytes.toStdString(), samples::defaults());
    EXPECT_TRUE(read.data) << read.error.toStdString();
    return read.data;
}

void unconvert(Preferences& preferences)
{
    preferences.setInteger(QStringLiteral("DataUpdated"), 0);
    preferences.setInteger(QStringLiteral("AddedMsgTimes"), 0);
}

QByteArray pictureOf(const QString& folder, const QString& stored)
{
    const QString path = QDir::isAbsolutePath(stored) ? stored : QDir(folder).filePath(stored);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder)
{
    // Hidden and System bring in dot files and broken links too, so that leftovers show up. The
    // order by name lets two lists be compared directly.
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

bool isPictureName(const QString& name)
{
    static const QRegularExpression guid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return guid.match(name).hasMatch();
}

LogLines::LogLines(Log& log)
{
    // With this as the context object, Qt ends the connection when the LogLines is destroyed.
    connect(&log, &Log::logged, this,
            [this](LogType, const QString& text, const QString&) { m_lines << text; });
}

bool LogLines::has(const QString& part) const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const QString& line) { return line.contains(part); });
}

} // namespace legacy
