// Kills the program at random moments while it saves, as a flat battery or a crash would. The
// sample-data switches make every start save the profile and its pictures several times. After
// each kill the profile must be wholly the one before or a new one: readable, with what the
// operator prepared, and with every picture it names there and readable as a picture.
// KESTRUNE_KILLS sets the number of kills, KESTRUNE_KILL_SEED the moments (see README).

#include "tests/DataPersistance/ProfileSamples.h"
#include "tests/stress/StoredProfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <iostream>
#include <random>

using namespace stored;

namespace {
const QByteArray sampleSwitches =
    R"({"setChat": true, "setPictureBundle": true, "setICPicture": true, "addContact": true,
        "setBGPicture": true})";

// The file's bytes, or none while it is not there yet.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QProcess* startProgram(const QString& dataDir)
{
    auto* process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(QStringLiteral(KESTRUNE_BINARY), {QStringLiteral("--data-dir"), dataDir,
                                                     QStringLiteral("--size"), QStringLiteral("720x1600")});
    process->waitForStarted();
    return process;
}

// How long an undisturbed start takes until its profile file stops changing.
qint64 lastSaveOfAStart(const QString& dataDir)
{
    const QString profile = QDir(dataDir).filePath(QStringLiteral("Default/data.phone"));
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProcess> process(startProgram(dataDir));
    QByteArray last;
    qint64 lastChange = 0;
    while (clock.elapsed() < lastChange + 4000 && clock.elapsed() < 60000) {
        const QByteArray now = bytesOf(profile);
        if (now != last) {
            last = now;
            lastChange = clock.elapsed();
        }
        QThread::msleep(5);
    }
    process->kill();
    process->waitForFinished();
    return lastChange;
}

QString wholeProfile(const QString& dataDir)
{
    const Files files = filesOf(dataDir);
    const GameDataPtr data = profileIn(files, QStringLiteral("Default"));
    if (!data)
        return QStringLiteral("the profile does not read");
    if (contentOf(*data).filter(QStringLiteral("chat TestChatContact")).isEmpty())
        return QStringLiteral("the sample chat is gone");
    const QStringList bad = badPictures(*data, QDir(dataDir).filePath(QStringLiteral("Default")));
    if (!bad.isEmpty())
        return QStringLiteral("pictures named but missing or unreadable: ") + bad.join(QStringLiteral(", "));
    return {};
}
} // namespace

TEST(KillDuringSave, TheProfileIsAlwaysWhollyTheOldOrTheNewOne)
{
    const int kills = qEnvironmentVariableIntValue("KESTRUNE_KILLS");
    if (kills <= 0)
        GTEST_SKIP() << "a measuring run: set KESTRUNE_KILLS";
    bool seedSet = false;
    const int seed = qEnvironmentVariableIntValue("KESTRUNE_KILL_SEED", &seedSet);
    std::mt19937_64 random(seedSet ? std::uint64_t(seed) : 7);

    QTemporaryDir dataDir;
    samples::writeFile(dataDir.filePath(QStringLiteral("settings.json")), sampleSwitches);
    const qint64 window = lastSaveOfAStart(dataDir.path());
    ASSERT_TRUE(wholeProfile(dataDir.path()).isEmpty()) << wholeProfile(dataDir.path()).toStdString();
    std::cout << "an undisturbed start saves for " << window << " ms\n";

    int changedByAKill = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const QByteArray before = bytesOf(dataDir.filePath(QStringLiteral("Default/data.phone")));
        const qint64 at = std::uniform_int_distribution<qint64>(0, window + 50)(random);
        std::unique_ptr<QProcess> process(startProgram(dataDir.path()));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < at)
            QThread::usleep(200);
        process->kill();
        ASSERT_TRUE(process->waitForFinished(10000));
        const QString fault = wholeProfile(dataDir.path());
        ASSERT_TRUE(fault.isEmpty()) << "kill " << kill << " after " << at << " ms: " << fault.toStdString();
        if (bytesOf(dataDir.filePath(QStringLiteral("Default/data.phone"))) != before)
            ++changedByAKill;
    }
    const QStringList leftOver = QDir(dataDir.filePath(QStringLiteral("Default")))
                                     .entryList({QStringLiteral("data.phone.*")}, QDir::Files);
    std::cout << kills << " kills within " << window << " ms of the start; " << changedByAKill
              << " left a new profile, the others the old one; " << leftOver.size()
              << " half-written files left beside it\n";
}
