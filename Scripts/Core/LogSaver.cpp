#include "Scripts/Core/LogSaver.h"

#include "Scripts/Core/Tooltip.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

LogSaver::LogSaver(Peers peers, Config config, QObject* parent)
    : QObject(parent), m_peers(peers), m_config(std::move(config)), m_uploads(std::make_unique<QObject>())
{
}

LogSaver::~LogSaver() = default;

void LogSaver::enable()
{
    if (m_enabled)
        return;
    m_logFilePath = QDir(m_config.dataDir).filePath(QLatin1String(fileName));
    QDir().mkpath(m_config.dataDir);
    EnsureLogFileIsClean();
    TrimLogFile(2);
    const QString header = QStringLiteral("%1 %2 | APP-VERSION: %3 | DEVICE: %4 | OS: %5 ")
                               .arg(QLatin1String(sessionStart), now(), m_config.device.appVersion,
                                    m_config.device.model, m_config.device.operatingSystem);
    if (!append(QLatin1Char('\n') + header + QStringLiteral("\n\n")))
        logs::error(QStringLiteral("The log file %1 cannot be written").arg(m_logFilePath));
    m_subscription = connect(&m_peers.log, &Log::logged, this,
                             [this](LogType type, const QString& text, const QString& stackTrace) {
                                 HandleLog(text, stackTrace, type);
                             });
    m_enabled = true;
}

void LogSaver::disable()
{
    disconnect(m_subscription);
    CancelUpload();
    m_enabled = false;
}

void LogSaver::CancelUpload()
{
    if (m_pendingUploads == 0)
        return;
    m_uploads = std::make_unique<QObject>();
    m_pendingUploads = 0;
}

void LogSaver::HandleLog(const QString& logString, const QString& stackTrace, LogType type)
{
    if (type == LogType::Assertion)
        return;
    // A failed write is not logged: that message would come straight back here.
    append(QStringLiteral("%1: %2\n%3\n").arg(now(), logString, stackTrace));
}

void LogSaver::EnsureLogFileIsClean()
{
    QByteArray bytes;
    if (!QFileInfo::exists(m_logFilePath) || !files::readAll(m_logFilePath, bytes))
        return;
    if (bytes.contains(sessionStart))
        return;
    if (auto written = files::writeAtomically(m_logFilePath, {}); !written)
        logs::error(QStringLiteral("The log file cannot be emptied: %1").arg(written.error));
}

void LogSaver::TrimLogFile(int sessionsToKeep)
{
    QByteArray bytes;
    if (!QFileInfo::exists(m_logFilePath) || !files::readAll(m_logFilePath, bytes))
        return;
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    QList<qsizetype> headers;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].endsWith(QLatin1Char('\r')))
            lines[i].chop(1);
        if (lines[i].startsWith(QLatin1String(sessionStart)))
            headers.append(i);
    }
    if (headers.size() <= sessionsToKeep)
        return;
    QString kept;
    for (qsizetype i = headers[headers.size() - sessionsToKeep]; i < lines.size(); ++i)
        kept += lines[i] + QLatin1Char('\n');
    if (auto written = files::writeAtomically(m_logFilePath, kept.toUtf8()); !written)
        logs::error(QStringLiteral("The log file cannot be trimmed: %1").arg(written.error));
}

void LogSaver::UploadLog()
{
    if (!QFileInfo::exists(m_logFilePath)) {
        logs::error(QStringLiteral("Log-Datei existiert nicht."));
        return;
    }
    const QString failure = QStringLiteral("Fehler beim Hochladen der Log-Datei: ");
    HttpFilePart part{QStringLiteral("file"), {}, QStringLiteral("text/plain"), {}};
    if (auto read = files::readAll(m_logFilePath, part.bytes); !read)
        return m_peers.tooltip.Show(failure + read.error, true);
    part.fileName = m_config.device.model + QLatin1Char('_') +
                    m_peers.preferences.string(QStringLiteral("LastProfileID")) +
                    QStringLiteral("_logfile.txt");
    Tooltip& tooltip = m_peers.tooltip;
    ++m_pendingUploads;
    m_peers.http.postFile(QUrl(m_config.serverUrl), part, m_uploads.get(),
                          [this, &tooltip, failure](const HttpResult& result) {
                              --m_pendingUploads;
                              if (result.ok)
                                  tooltip.Show(result.text, false);
                              else
                                  tooltip.Show(failure + result.text, true);
                          });
}

// The device's own short date with the time to the second.
QString LogSaver::now() const
{
    const QLocale locale = QLocale::system();
    return locale.toString(m_peers.clock.localNow(), locale.dateFormat(QLocale::ShortFormat) +
                                                         QLatin1Char(' ') +
                                                         locale.timeFormat(QLocale::LongFormat));
}

bool LogSaver::append(const QString& text) const
{
    QFile file(m_logFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size();
}
