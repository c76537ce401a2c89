/*
 * Sends the log file of a saver to a local HTTPS server, or to addresses that fail, and checks the
 * box that appears in the tooltip. startSaver enables a saver and logs a warning, so that the file
 * has a header and an entry; UploadLog then starts the request. A success shows the server's
 * answer, a failure shows its reason and asks a question. Network replies are awaited in real
 * time, while the upload's time limit runs on the manual clock.
 */
#include "Scripts/Core/LogSaver.h"

#include "Scripts/Core/Tooltip.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "tests/support/ManualClock.h"
#include "tests/support/UploadServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::MorningClock;
using testing_support::UploadServer;

// Real milliseconds, which pass independently of the manual clock.
constexpr int replyMs = 10000;
const QString failure = QStringLiteral("Fehler beim Hochladen der Log-Datei: ");

class LogUpload : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MorningClock clock;
    Log log;
    Preferences preferences{dir.path()};
    Tooltip tooltip{clock};
    Http http{clock};
    UploadServer server;
    // Left empty until startSaver, because the address is known only once the server runs. Being
    // last, it is destroyed before the peers it uses.
    std::unique_ptr<LogSaver> saver;

    void SetUp() override
    {
        ASSERT_EQ(server.start(), QString());
        // The profile id becomes part of the name under which the file is sent.
        preferences.setString(QStringLiteral("LastProfileID"), QStringLiteral("Default"));
    }
    void startSaver(const QUrl& url)
    {
        // On a repeated call the new saver is built first, then the assignment destroys the old
        // one, and only then is the new one enabled.
        saver = std::make_unique<LogSaver>(
            LogSaver::Peers{clock, log, preferences, tooltip, http},
            LogSaver::Config{dir.path(), url.toString(), {QStringLiteral("Testphone"), {}, {}}});
        saver->enable();
        logs::warning(QStringLiteral("Grüße aus dem Log"));
    }
    // Lower-case hex, the form in which the server's answer gives the hash of the content it
    // received.
    QByteArray fileHash() const
    {
        QFile file(saver->logFilePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    }
    bool waitForBox()
    {
        // Waiting this way keeps the event loop running, without which no reply would be handled.
        return QTest::qWaitFor([this] { return tooltip.rowCount() > 0; }, replyMs);
    }
    QString boxText() const { return tooltip.data(tooltip.index(0), Tooltip::TipRole).toString(); }
    bool boxAsks() const { return tooltip.data(tooltip.index(0), Tooltip::QuestionRole).toBool(); }
};

TEST_F(LogUpload, SendsTheFileAsOnePlainTextPartAndShowsTheAnswer)
{
    http.addTrustedCertificates(server.certificate());
    startSaver(server.url());
    const QByteArray hash = fileHash();
    saver->UploadLog();
    ASSERT_TRUE(waitForBox());
    // The answer lists the part's name, its file name, its content type and the hash of its
    // content, a line each.
    EXPECT_EQ(boxText(), QStringLiteral("file\nTestphone_Default_logfile.txt\ntext/plain\n") + hash);
    EXPECT_FALSE(boxAsks());
}

TEST_F(LogUpload, AHostileProfileIdStaysInsideTheFileName)
{
    // The quote, line breaks, slash, backslash and U+2028 each turn into one underscore: x, a
    // quote and a line break of two characters become "x___". Left as they are, a quote would end
    // the file name and a line break the header line of the part.
    preferences.setString(QStringLiteral("LastProfileID"),
                          QStringLiteral("x\"\r\nContent-Type: text/html\r\n\\y\u2028z"));
    http.addTrustedCertificates(server.certificate());
    startSaver(server.url());
    saver->UploadLog();
    ASSERT_TRUE(waitForBox());
    // Compares the first three lines only and leaves out the hash.
    EXPECT_EQ(boxText().section(QLatin1Char('\n'), 0, 2),
              QStringLiteral("file\nTestphone_x___Content-Type: text_html___y_z_logfile.txt\ntext/plain"));
}

TEST_F(LogUpload, FailuresAreShownWithTheReason)
{
    struct Case {
        const char* what;
        QUrl url;
        bool trusted;
        bool atOnce;
        QString reason;
    };
    // The first two addresses are turned down before any connection is made, so nothing needs to
    // listen on port 1. The other two reach the server and fail on its certificate or its status.
    const Case cases[] = {
        {"no address", QUrl(), true, true, QStringLiteral("no server address is set")},
        {"plain HTTP", QUrl(QStringLiteral("http://127.0.0.1:1/log")), true, true,
         QStringLiteral("not an HTTPS")},
        {"untrusted certificate", server.url(), false, false, QStringLiteral("certificate")},
        {"error status", server.url(QStringLiteral("/elsewhere")), true, false, QStringLiteral("Not Found")},
    };
    for (const Case& c : cases) {
        // A client for each case, so that a certificate trusted in one does not carry over to the
        // next; a new tooltip likewise starts with no boxes.
        Http client(clock);
        if (c.trusted)
            client.addTrustedCertificates(server.certificate());
        Tooltip box(clock);
        LogSaver uploader({clock, log, preferences, box, client}, {dir.path(), c.url.toString(), {}});
        // Creates the log file if there is none yet; without it the upload would end at the
        // missing file.
        uploader.enable();
        uploader.UploadLog();
        // Cases that fail at once are not waited for, so the count below shows that their box was
        // there when UploadLog returned.
        if (!c.atOnce) {
            ASSERT_TRUE(QTest::qWaitFor([&box] { return box.rowCount() > 0; }, replyMs)) << c.what;
        }
        ASSERT_EQ(box.rowCount(), 1) << c.what;
        const QString text = box.data(box.index(0), Tooltip::TipRole).toString();
        EXPECT_TRUE(text.startsWith(failure)) << c.what << ": " << qPrintable(text);
        EXPECT_TRUE(text.contains(c.reason)) << c.what << ": " << qPrintable(text);
        EXPECT_TRUE(box.data(box.index(0), Tooltip::QuestionRole).toBool()) << c.what;
    }
}

TEST_F(LogUpload, AMissingFileIsOnlyLogged)
{
    startSaver(server.url());
    QFile::remove(saver->logFilePath());
    // Attached after startSaver, so that the saver's own warning is not counted.
    QSignalSpy logged(&log, &Log::logged);
    saver->UploadLog();
    ASSERT_EQ(logged.count(), 1);
    EXPECT_EQ(logged[0][0].value<LogType>(), LogType::Error);
    EXPECT_EQ(logged[0][1].toString(), QStringLiteral("Log-Datei existiert nicht."));
    EXPECT_EQ(tooltip.rowCount(), 0);
}

// A server that takes the connection and never answers: only the time limit ends the wait,
// unless the uploader goes first.
TEST_F(LogUpload, GivesUpAfterThirtySecondsUnlessTheUploaderWentFirst)
{
    enum class Ending { Wait, Disable, Destroy };
    for (Ending ending : {Ending::Wait, Ending::Disable, Ending::Destroy}) {
        QTcpServer silent;
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        QUrl url = server.url();
        // Keeps the scheme and host of the HTTPS server and changes only the port.
        url.setPort(silent.serverPort());
        startSaver(url);
        saver->UploadLog();
        // The clock may move only once the connection has arrived, so that the request is really
        // under way.
        ASSERT_TRUE(QTest::qWaitFor([&silent] { return silent.hasPendingConnections(); }, replyMs));
        if (ending == Ending::Disable)
            saver->disable();
        if (ending == Ending::Destroy)
            saver.reset();
        // One millisecond before the limit no box may show; the next one brings it, but only if
        // the saver is still there and enabled.
        clock.advance(Http::timeoutMs - 1);

        EXPECT_EQ(tooltip.rowCount(), 0);
        clock.advance(1);

        if (ending == Ending::Wait) {
            ASSERT_EQ(tooltip.rowCount(), 1);
            EXPECT_EQ(boxText(), failure + QStringLiteral("no answer within 30 seconds"));
            // Lets the box run out, because the fixture's tooltip is shared by all three rounds
            // and the next must begin without rows.
            clock.advance(Tooltip::lifetimeMs);
        }
        EXPECT_EQ(tooltip.rowCount(), 0) << int(ending);
    }
}

} // namespace
