/*
 * Posts a file over HTTPS and passes the outcome to a callback. The reply carries the whole
 * exchange: the form is its child, and the finish, the timeout and the loss of the context all act
 * on it. The timeout runs on the given clock, which is held by reference and must outlive this
 * object.
 */
#include "platform/Http.h"

#include "platform/Clock.h"

#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <memory>

Http::Http(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

void Http::addTrustedCertificates(const QList<QSslCertificate>& certificates)
{
    m_trusted += certificates;
}

QString Http::headerSafeFileName(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe) {
        // Line breaks are control characters, so a name cannot begin a new header line; a"b/c.txt
        // becomes a_b_c.txt.
        const auto category = c.category();
        if (c == u'"' || c == u'\\' || c == u'/' || category == QChar::Other_Control ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            c = u'_';
    }
    return safe;
}

void Http::postFile(const QUrl& url, const HttpFilePart& part, QObject* context,
                    std::function<void(const HttpResult&)> done)
{
    if (url.isEmpty())
        return done({false, QStringLiteral("no server address is set")});
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return done({false, QStringLiteral("not an HTTPS address: %1").arg(url.toDisplayString())});

    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart filePart;
    // Both names go into one arg call, so a "%2" inside the field name is not itself replaced.
    filePart.setRawHeader("Content-Disposition",
                          QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                              .arg(headerSafeFileName(part.fieldName), headerSafeFileName(part.fileName))
                              .toUtf8());
    filePart.setRawHeader("Content-Type", part.contentType.toLatin1());
    filePart.setBody(part.bytes);
    form->append(filePart);

    QNetworkRequest request(url);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(m_trusted);
    request.setSslConfiguration(ssl);
    QNetworkReply* reply = m_manager.post(request, form);
    // The upload reads from the form, so it must live as long as the reply.
    form->setParent(reply);

    // An abort finishes the reply with a mere cancellation error; the shared flag lets the handler
    // name the timeout instead.
    auto timedOut = std::make_shared<bool>(false);
    m_clock.singleShot(timeoutMs, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, context, [reply, timedOut, done = std::move(done)] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            done({true, QString::fromUtf8(reply->readAll())});
        else if (*timedOut)
            done({false, QStringLiteral("no answer within %1 seconds").arg(timeoutMs / 1000)});
        else
            done({false, reply->errorString()});
    });
    // The context goes while its connections still stand: cut them before the abort reports.
    connect(context, &QObject::destroyed, reply, [reply, context] {
        QObject::disconnect(reply, nullptr, context, nullptr);
        reply->abort();
        // The handler that would have deleted the reply has just been disconnected.
        reply->deleteLater();
    });
}
