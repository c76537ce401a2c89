#pragma once
// The picture renames that a conversion has planned but not finished, kept in the preferences
// before any file is copied, so that a conversion cut short goes on at the next start under
// the same new names and leaves no stray copies.

#include <QMap>
#include <QString>

class Preferences;

class DataUpdaterJournal {
public:
    // From an old picture name to its new one, per profile.
    using Renames = QMap<QString, QString>;

    explicit DataUpdaterJournal(Preferences& preferences) : m_preferences(preferences) {}

    Renames renames(const QString& profileID) const;
    // Both give whether the journal on disk now says so.
    bool set(const QString& profileID, const Renames& renames);
    bool clear(const QString& profileID) { return set(profileID, {}); }

private:
    Preferences& m_preferences;
};
