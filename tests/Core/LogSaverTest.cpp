/*
 * Runs the log saver on a temporary folder and compares the whole of ErrorLog.txt with the text
 * expected. Enabling the saver trims what is stored and adds the header of a new run; messages
 * logged after that are appended as entries with a time stamp. The expected stamps come from the
 * same manual clock that the saver uses, which is why exact comparison works. Tests that need
 * older content write it before they enable the saver.
 */
#include "Scripts/Core/LogSaver.h"

#include "Scripts/Core/Tooltip.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "tests/support/ManualClock.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testing_support::MorningClock;

// Follows the system's locale, so the expected text depends on the machine's settings just as the
// file does.
QString stamp(const QDateTime& time)
{
    const QLocale locale = QLocale::system();
    return locale.toString(time, locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') +
                                     locale.timeFormat(QLocale::LongFormat));
}

class LogFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MorningClock clock;
    Log log;
    Preferences preferences{dir.path()};
    Tooltip tooltip{clock};
    Http http{clock};
    std::unique_ptr<LogSaver> makeSaver()
    {
        const DeviceInfo device{QStringLiteral("Testphone"), QStringLiteral("TestOS 1"),
                                QStringLiteral("1.2.3")};
        // The upload address stays empty, as nothing here is uploaded.
        return std::make_unique<LogSaver>(LogSaver::Peers{clock, log, preferences, tooltip, http},
                                          LogSaver::Config{dir.path(), {}, device});
    }
    // Has to stay below the members that makeSaver uses: initializers run in the order of
    // declaration, and the saver must be destroyed before its peers.
    std::unique_ptr<LogSaver> saver = makeSaver();

    QString path() const { return dir.filePath(QStringLiteral("ErrorLog.txt")); }
    QString header() const
    {
        return QStringLiteral("--- SESSION START %1 | APP-VERSION: 1.2.3 | DEVICE: Testphone | OS: TestOS 1 ")
            .arg(stamp(clock.localNow()));
    }
    // What enabling adds to the file: an empty line, the header with its trailing blank, and
    // another empty line.
    QString run() const { return QLatin1Char('\n') + header() + QStringLiteral("\n\n"); }
    QString read() const
    {
        QFile file(path());
        // A missing file gives a text of its own, so that it cannot pass for an empty one.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                              : QStringLiteral("<missing>");
    }
    void write(const QString& text) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
};

TEST_F(LogFile, FreshDeviceGetsEmptyLineHeaderEmptyLineThenEntries)
{
    saver->enable();
    EXPECT_EQ(read(), run());
    logs::message(QStringLiteral("Grüße, 100%1 fertig"));
    // The stack trace is empty here, which leaves an empty line behind the message. The "%1" in
    // the message must not be taken for a placeholder.
    EXPECT_EQ(read(), run() + stamp(clock.localNow()) + QStringLiteral(": Grüße, 100%1 fertig\n\n"));
}

TEST_F(LogFile, EveryTypeButAssertionIsWrittenWithItsStackTrace)
{
    saver->enable();
    const QString before = read();
    const std::pair<LogType, const char*> messages[] = {
        {LogType::Error, "error"},     {LogType::Assertion, "assertion"}, {LogType::Warning, "warning"},
        {LogType::Message, "message"}, {LogType::Exception, "exception"},
    };
    QString expected = before;
    for (const auto& [type, text] : messages) {
        // Emitted directly, so that the test can choose both the type and the stack trace.
        emit log.logged(type, QLatin1String(text), QStringLiteral("at %1()").arg(QLatin1String(text)));
        if (type != LogType::Assertion)
            expected += stamp(clock.localNow()) + QStringLiteral(": %1\nat %1()\n").arg(QLatin1String(text));
    }
    EXPECT_EQ(read(), expected);
}

TEST_F(LogFile, KeepsTheTwoLastRunsAndAddsTheNewOne)
{
    // Each stored run: its empty line, header, empty line and one entry.
    const auto runs = [](int from, int to) {
        QString text;
        for (int i = from; i <= to; ++i)
            text += QStringLiteral("\n--- SESSION START run %1 \n\nentry %1\n").arg(i);
        return text;
    };
    struct Case {
        int stored;
        QString kept;
    };
    // Two stored runs at most survive: of five, runs 4 and 5. When older ones are dropped, the
    // kept text starts right at a header, so mid(1) takes off the empty line before it; with two
    // or fewer the file stays as it was.
    const Case cases[] = {
        {5, runs(4, 5).mid(1)}, {3, runs(2, 3).mid(1)}, {2, runs(1, 2)}, {1, runs(1, 1)}, {0, QString()},
    };
    for (const Case& c : cases) {
        QFile::remove(path());
        if (c.stored > 0)
            write(runs(1, c.stored));
        makeSaver()->enable();
        EXPECT_EQ(read(), c.kept + run()) << c.stored << " runs stored";
    }
}

TEST_F(LogFile, AFileWithoutHeaderIsEmptiedFirst)
{
    // The fixture's saver already exists at this point, so the stored text is examined in enable
    // and not on construction.
    write(QStringLiteral("someone else's notes\n"));
    saver->enable();
    EXPECT_EQ(read(), run());
}

TEST_F(LogFile, NothingReachesTheFileWhileDisabled)
{
    saver->enable();
    saver->disable();
    logs::error(QStringLiteral("lost"));
    EXPECT_EQ(read(), run());
    // Enabling again starts another run with its own header; the message logged in between is not
    // made up for.
    saver->enable();
    logs::error(QStringLiteral("kept"));
    EXPECT_EQ(read(), run() + run() + stamp(clock.localNow()) + QStringLiteral(": kept\n\n"));
}

} // namespace
