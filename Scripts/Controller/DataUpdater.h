#pragma once
// Brings the profiles of earlier versions into the present form, once per device, when the
// phone starts: message pictures named by old file names get picture names, and messages
// without a time text get one. Each conversion runs until its preference says it is done.

#include "Scripts/DataPersistance/DataPersistanceManager.h"

#include <QHash>
#include <QNetworkRequest>
#include <QObject>
#include <QStringList>

class MAIN;
class PreMessages;
class Preferences;

class DataUpdater : public QObject {
    Q_OBJECT
public:
    struct Peers {
        DataPersistanceManager& store;
        Preferences& preferences;
        MAIN& main;
        PreMessages& preMessages;
    };
    // `assetDir` holds the profile file shipped with the phone.
    DataUpdater(Peers peers, QString assetDir, QObject* parent = nullptr);

    // The controller's start step: the picture names, then, unless they stopped or the scene
    // turned it off, the message times.
    void runAtStart();
    // Both give false when they stopped short; the next start then tries again.
    bool CheckFiles();
    bool UpdateMsgTimes();
    // Reads every profile and finds the old picture files in each folder.
    void GetFilesOnDevice();
    // Puts the shipped profile into the folder "Quobel" when that has none; nothing calls it.
    void InsertTilvoData();
    // Prepares the download of `sourcePath` without sending it; nothing calls it.
    QNetworkRequest DownloadAndSave(const QString& sourcePath, const QString& destinationPath) const;

    bool showLog = false;       // log the scan of the folders in detail
    bool updateMsgTimes = true; // run UpdateMsgTimes at start
    DataPersistanceManager::ProfileList allProfiles;
    QHash<QString, QStringList> allFiles; // per profile, the old picture names in its folder

signals:
    // A profile was loaded for the conversion, and the picture caches must follow it.
    void profileLoaded();

private:
    // The files that the profiles other than `profileID` refer to by full path.
    QSet<QString> pathsInUse(const QString& profileID) const;

    Peers m_peers;
    QString m_assetDir;
};
