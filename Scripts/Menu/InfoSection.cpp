#include "Scripts/Menu/InfoSection.h"

InfoSection::InfoSection(Peers peers, QString siteUrl, QString version, QObject* parent)
    : QObject(parent), m_peers(std::move(peers)), m_siteUrl(std::move(siteUrl)), m_version(std::move(version))
{
}

QUrl InfoSection::sourcesPage() const
{
    QString site = m_siteUrl.trimmed();
    if (site.isEmpty())
        return {};
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return QUrl(site + QStringLiteral("/Kestrune/sources.php"));
}

void InfoSection::openSources()
{
    const QUrl page = sourcesPage();
    if (!page.isValid() || page.isEmpty()) {
        m_peers.tooltip.Show(QStringLiteral("Keine Adresse eingestellt!"), false);
        return;
    }
    if (m_peers.openPage)
        m_peers.openPage(page);
}

void InfoSection::uploadLog()
{
    m_peers.logSaver.UploadLog();
}
