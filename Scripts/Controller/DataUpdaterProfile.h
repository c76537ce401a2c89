#pragma once
// Converts the message pictures of the loaded profile from the names of earlier versions to
// picture names. Each file is copied under its new name before a message changes, the profile
// is saved, and only then is the old file removed; so wherever the work stops, every message
// finds its picture, and the journal lets the next start finish under the same names.

#include "Scripts/Controller/DataUpdaterJournal.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"

#include <QSet>
#include <QStringList>

#include <optional>

class DataPersistanceManager;

class DataUpdaterProfile {
public:
    struct Peers {
        DataPersistanceManager& store;
        DataUpdaterJournal& journal;
    };
    struct Profile {
        QString id;
        QString folder;
        QStringList legacyNames;  // of the files found in the folder
        QSet<QString> pathsInUse; // files that other profiles refer to by full path
    };
    DataUpdaterProfile(Peers peers, Profile profile);

    // Gives whether the profile was converted to the end; why not is logged.
    bool convert(SerializableChatHistory& chats);

private:
    bool plan(const SerializableChatHistory& chats);
    // The new name of an old one, with its file copied there; "" when it has none, and none
    // when the copy failed.
    std::optional<QString> rename(const QString& oldName, QString& log, bool bundle);
    bool removeOldFiles();
    QString path(const QString& name) const;

    Peers m_peers;
    Profile m_profile;
    DataUpdaterJournal::Renames m_renames;
    QSet<QString> m_placed; // old names whose new file is in place
};
