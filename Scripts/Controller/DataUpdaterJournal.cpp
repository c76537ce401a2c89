/*
 * Keeps one JSON object in a single string preference, mapping each profile ID to an object of old
 * and new names. Nothing is cached: every call parses the stored text again.
 */
#include "Scripts/Controller/DataUpdaterJournal.h"

#include "platform/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString journalKey = QStringLiteral("PictureRenames");

QJsonObject journal(const Preferences& preferences)
{
    // Absent or unparsable text gives an empty object, which reads as no planned renames.
    return QJsonDocument::fromJson(preferences.string(journalKey).toUtf8()).object();
}
} // namespace

DataUpdaterJournal::Renames DataUpdaterJournal::renames(const QString& profileID) const
{
    Renames renames;
    const QJsonObject entries = journal(m_preferences).value(profileID).toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it)
        renames.insert(it.key(), it.value().toString());
    return renames;
}

bool DataUpdaterJournal::set(const QString& profileID, const Renames& renames)
{
    // The whole object is read and written back, so the entries of other profiles survive.
    QJsonObject all = journal(m_preferences);
    if (renames.isEmpty() && !all.contains(profileID))
        return true;
    QJsonObject entries;
    for (auto it = renames.begin(); it != renames.end(); ++it)
        entries.insert(it.key(), it.value());
    if (renames.isEmpty())
        all.remove(profileID);
    else
        all.insert(profileID, entries);
    return m_preferences.setString(journalKey,
                                   QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact)));
}
