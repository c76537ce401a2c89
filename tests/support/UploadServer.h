#pragma once
// The log server's stand-in for tests: a loopback HTTPS server with a certificate made for it
// alone, which reads the upload form and answers what it found (see upload_server.py).

#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace testing_support {

class UploadServer {
public:
    static constexpr auto uploadPath = "/Kestrune/logUpload.php";

    ~UploadServer();
    // Makes the certificate and starts the server; gives the reason when it cannot.
    QString start();

    QUrl url(const QString& path = QLatin1String(uploadPath)) const;
    QList<QSslCertificate> certificate() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

} // namespace testing_support
