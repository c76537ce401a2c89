#pragma once
// The HTTPS client of the phone: posts one file as a multipart form and reports the server's
// answer or the reason of the failure later, on the main loop, so that no frame waits for it.

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>

class Clock;

struct HttpFilePart {
    QString fieldName;
    QString fileName;
    QString contentType;
    QByteArray bytes;
};

struct HttpResult {
    bool ok = false;
    // The reply's body on success, the reason of the failure otherwise.
    QString text;
};

class Http : public QObject {
    Q_OBJECT
public:
    static constexpr int timeoutMs = 30000;

    explicit Http(Clock& clock, QObject* parent = nullptr);

    // Certificates trusted beside the system's, for servers with a private authority.
    void addTrustedCertificates(const QList<QSslCertificate>& certificates);

    // Posts `part` to `url`; `done` runs once with the outcome, unless `context` is destroyed
    // first, which cancels the request. Only HTTPS addresses are taken: for any other address
    // `done` runs before this returns.
    void postFile(const QUrl& url, const HttpFilePart& part, QObject* context,
                  std::function<void(const HttpResult&)> done);

    // `name` with everything that could end or extend a quoted header value replaced.
    static QString headerSafeFileName(const QString& name);

private:
    Clock& m_clock;
    QNetworkAccessManager m_manager;
    QList<QSslCertificate> m_trusted;
};
