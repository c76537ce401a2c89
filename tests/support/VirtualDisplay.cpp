#include "tests/support/VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

namespace testing_support {

namespace {
const QString server = QStringLiteral("Xvfb");
} // namespace

bool VirtualDisplay::available()
{
    return !QStandardPaths::findExecutable(server).isEmpty();
}

VirtualDisplay::VirtualDisplay(QSize size)
{
    // The server itself picks the first free display number and writes it to the given
    // descriptor once it takes connections, so no number can be taken twice.
    const QString screen = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
    m_server.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray said;
    const QDeadlineTimer deadline(10000);
    while (!said.contains('\n') && m_server.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        m_server.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        said += m_server.readAllStandardOutput();
    }
    if (said.contains('\n')) {
        m_name = QLatin1Char(':') + QString::fromLatin1(said.trimmed());
        return;
    }
    m_error =
        QStringLiteral("Xvfb did not start: %1").arg(QString::fromLocal8Bit(m_server.readAllStandardError()));
}

VirtualDisplay::~VirtualDisplay()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

} // namespace testing_support
