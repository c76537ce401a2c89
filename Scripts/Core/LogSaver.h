#pragma once
// Keeps the log file of the last three runs in the data folder, one entry per message of the
// application log, and uploads it to the log server on the operator's request.

#include "platform/DeviceInfo.h"
#include "platform/Log.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Clock;
class Http;
class Preferences;
class Tooltip;

class LogSaver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
public:
    static constexpr auto fileName = "ErrorLog.txt";
    static constexpr auto sessionStart = "--- SESSION START";

    struct Peers {
        Clock& clock;
        Log& log;
        Preferences& preferences;
        Tooltip& tooltip;
        Http& http;
    };
    struct Config {
        QString dataDir;
        QString serverUrl;
        DeviceInfo device;
    };

    LogSaver(Peers peers, Config config, QObject* parent = nullptr);
    ~LogSaver() override;

    // Prepares the file, writes the run's header and subscribes to the log.
    void enable();
    // Unsubscribes and drops a pending upload unanswered.
    void disable();
    bool isEnabled() const { return m_enabled; }

    QString logFilePath() const { return m_logFilePath; }

    // Sends the file to the log server; the answer or the failure goes to the message box.
    Q_INVOKABLE void UploadLog();
    // Drops a pending upload: neither its answer nor its failure is shown.
    void CancelUpload();

    void HandleLog(const QString& logString, const QString& stackTrace, LogType type);
    // Keeps the file from the `sessionsToKeep`-th last header on.
    void TrimLogFile(int sessionsToKeep);
    // Empties a file that holds no header, as it is not ours.
    void EnsureLogFileIsClean();

private:
    QString now() const;
    bool append(const QString& text) const;

    Peers m_peers;
    Config m_config;
    QString m_logFilePath;
    bool m_enabled = false;
    QMetaObject::Connection m_subscription;
    // The context of the pending uploads: replacing it cancels them.
    std::unique_ptr<QObject> m_uploads;
    int m_pendingUploads = 0;
};
