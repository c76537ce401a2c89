// The recorder on the platform's real microphone: a sound server of the test's own plays a
// 440 Hz tone as its only microphone, and the bar of that tone's bin rises above the others.
// Without a server there is no microphone: the bars stay flat and the counter counts.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Shell/AudioInput.h"
#include "Scripts/Shell/AudioVisualizer.h"
#include "Scripts/Shell/Recorder.h"

#include <QProcess>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace testing_support;

namespace {
// A sound server whose one source plays a sine tone, reached only by this process.
class ToneServer {
public:
    explicit ToneServer(int frequency)
    {
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH"})
            env.insert(QString::fromLatin1(name), m_dir.path());
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket),
             QStringLiteral("-L"), QStringLiteral("module-sine-source frequency=%1").arg(frequency)});
        for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
            QTest::qWait(50);
        m_ready = QFile::exists(socket);
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    }
    ~ToneServer()
    {
        m_server.kill();
        m_server.waitForFinished(3000);
    }
    bool ready() const { return m_ready; }
    QString output() { return QString::fromLocal8Bit(m_server.readAll()); }
    // The platform's audio keeps its first connection to a sound server for the whole process.
    static inline bool connectedOnce = false;

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    bool m_ready = false;
};

void startRecording(PhoneDriver& phone)
{
    phone.scene().main().ABRecorderToggle = true;
    phone.scene().main().showScreen(QStringLiteral("HomeScreen"), true);
    phone.advance(300);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABRecorder"))));
    phone.advance(300);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("RecordButton"))));
}

// Real time for the sound, the manual clock for the frames, until the bars move or `ms` ran out.
// The tone source delivers in blocks of about two seconds.
void listen(PhoneDriver& phone, int ms)
{
    for (int waited = 0; waited < ms; waited += 20) {
        QTest::qWait(20);
        phone.advance(20);
        const QList<qreal> heights = phone.scene().audioVisualizer().heights();
        if (std::any_of(heights.begin(), heights.end(), [](qreal h) { return h > 0; }))
            return;
    }
}
} // namespace

TEST(Microphone, ARealToneRaisesTheBarOfItsBin)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty());
    ToneServer server(440);
    ASSERT_TRUE(server.ready()) << server.output().toStdString();
    ToneServer::connectedOnce = true;
    PhoneDriver phone({.realMicrophone = true});
    // A recording stopped before the microphone had opened leaves it closed.
    startRecording(phone);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("RecordButton"))));
    QTest::qWait(1500);
    phone.advance(50);
    EXPECT_FALSE(phone.scene().audioInput().capturing());

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("RecordButton"))));
    listen(phone, 8000);
    phone.advance(50);

    const QList<qreal> heights = phone.scene().audioVisualizer().heights();
    ASSERT_EQ(heights.size(), 32);
    // 440 Hz in bins of 44100 / 1024 or 48000 / 1024 Hz: bin 10 or 9.
    const int loudest = int(std::max_element(heights.begin(), heights.end()) - heights.begin());
    EXPECT_TRUE(loudest == 9 || loudest == 10) << loudest;
    EXPECT_GT(heights[loudest], 5 * heights[3]);
    EXPECT_GT(heights[loudest], 5 * heights[25]);
    QQuickItem* bar = phone.find(QStringLiteral("spectrumPanel%1").arg(loudest));
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->height(), 4 * phone.find(QStringLiteral("spectrumPanel25"))->height());

    // A stop ends the capture and takes the bars down.
    phone.tap(phone.find(QStringLiteral("RecordButton")));
    EXPECT_FALSE(phone.scene().audioVisualizer().isOpen());
    EXPECT_FALSE(phone.find(QStringLiteral("spectrumPanel0")));
}

TEST(Microphone, WithoutASoundServerTheBarsStayFlatAndTheCounterCounts)
{
    if (ToneServer::connectedOnce)
        GTEST_SKIP() << "the audio of this process already reached a sound server";
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(QStringLiteral("none"))).toUtf8());
    PhoneDriver phone({.realMicrophone = true});
    phone.expectWarning(QStringLiteral("pa_context_connect"));
    startRecording(phone);
    listen(phone, 300);
    phone.advance(2000);
    EXPECT_EQ(phone.find(QStringLiteral("TimerText"))->property("text").toString(),
              QStringLiteral("00:00:02"));
    const QList<qreal> heights = phone.scene().audioVisualizer().heights();
    ASSERT_EQ(heights.size(), 32);
    EXPECT_TRUE(std::all_of(heights.begin(), heights.end(), [](qreal h) { return h == 0; }));
}
