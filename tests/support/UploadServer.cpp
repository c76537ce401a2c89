/*
 * Makes a key and certificate in a temporary folder, starts the Python script with them and takes
 * the port from the first line it prints. start() has to succeed before url() and certificate()
 * are of use, since they read the port and the file it leaves.
 */
#include "tests/support/UploadServer.h"

#include <QStandardPaths>
#include <QTest>

namespace testing_support {

namespace {
constexpr int startMs = 20000;

// The test sources' folder is given to the build as an absolute path, which holds wherever the
// tests are started from.
QString scriptPath()
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/support/upload_server.py");
}
} // namespace

// Closing the write channel gives the script end of input; it then has 20 seconds to exit before
// it is killed.
UploadServer::~UploadServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(startMs))
        m_process.kill();
}

QString UploadServer::start()
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (openssl.isEmpty() || python.isEmpty())
        return QStringLiteral("openssl and python3 are needed (scripts/packages.txt)");
    const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    QProcess make;
    make.setProcessChannelMode(QProcess::MergedChannels);
    // The certificate names the IP address that url() uses, so host name checks can match, and
    // -nodes leaves the key without a passphrase.
    make.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                         "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                         "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
    if (!make.waitForFinished(startMs) || make.exitCode() != 0)
        return QStringLiteral("openssl failed: ") + QString::fromUtf8(make.readAll());

    // The script's errors go to the test's own error stream, leaving standard output for the port.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(python, {scriptPath(), cert, key});
    // An early exit ends the wait too; readLine then yields no number, toInt gives 0 and the
    // no-port message is returned.
    if (!QTest::qWaitFor(
            [this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; }, startMs))
        return QStringLiteral("the upload server did not start");
    m_port = m_process.readLine().trimmed().toInt();
    return m_port > 0 ? QString() : QStringLiteral("the upload server gave no port");
}

QUrl UploadServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path));
}

QList<QSslCertificate> UploadServer::certificate() const
{
    return QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("cert.pem")));
}

} // namespace testing_support
