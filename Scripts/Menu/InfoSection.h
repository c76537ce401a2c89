#pragma once
// The Info section: the sources page of the maker's site, the version and the log upload.

#include "Scripts/Core/LogSaver.h"
#include "Scripts/Core/Tooltip.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class InfoSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
public:
    struct Peers {
        LogSaver& logSaver;
        Tooltip& tooltip;
        std::function<void(const QUrl&)> openPage; // the system browser
    };
    InfoSection(Peers peers, QString siteUrl, QString version, QObject* parent = nullptr);

    QString versionText() const { return QStringLiteral("Version ") + m_version; }
    // The sources page, or none without a site address.
    QUrl sourcesPage() const;

    Q_INVOKABLE void openSources();
    Q_INVOKABLE void uploadLog();

private:
    Peers m_peers;
    QString m_siteUrl;
    QString m_version;
};
