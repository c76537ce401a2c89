// The executable on a real X display: it opens its window at the phone's size, writes the
// profile, and ends when asked.

#include "tests/support/ProgramRun.h"
#include "tests/support/VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Runs the built executable as a child process and judges it from outside, by the profile it
// writes and by what X tools report. The test brings up a private display, starts the program
// against it with a temporary data folder, then checks profile, window, screenshot and exit in
// that order. runTool asks one question of the display, and waitFor repeats a question until the
// answer is good or waiting is pointless. The window and screenshot checks are left out where
// xdotool or import is not installed.
const QSize displaySize(1280, 2600);

QString runTool(const QString& display, const QString& tool, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    // The result is ignored on purpose of the callers' checks: a tool that cannot start gives an
    // empty string, and one that overruns ten seconds gives whatever it printed so far.
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Polls `done` every tenth of a second until it holds, the program ends, or time runs out.
bool waitFor(QProcess& program, int timeoutMs, const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        // The wait doubles as the pause between polls and is cut short when the program ends.
        // Asking done() once more lets a condition met during the last pause still count.
        if (deadline.hasExpired() || program.waitForFinished(100))
            return done();
    }
    return true;
}

} // namespace

TEST(ProgramWindow, ShowsThePhoneAndWritesTheProfile)
{
    if (!VirtualDisplay::available())
        GTEST_SKIP() << "Xvfb is not installed";
    const VirtualDisplay display(displaySize);
    ASSERT_TRUE(display.isRunning()) << display.error().toStdString();

    QTemporaryDir data;
    QProcessEnvironment environment = environmentWithoutDisplay();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    // Declared after the data folder and the display, so it is destroyed before them: when an
    // ASSERT leaves the test early, the process is gone before its folder is removed.
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(KESTRUNE_BINARY), {QStringLiteral("--data-dir"), data.path(),
                                                    QStringLiteral("--size"), QStringLiteral("1080x2400")});

    const QString profile = data.filePath(QStringLiteral("Default/data.phone"));
    EXPECT_TRUE(waitFor(program, 20000, [&] { return QFileInfo::exists(profile); }))
        << "no profile at " << profile.toStdString();
    // A missing profile alone does not stop the test, but without a running program the window
    // checks below would mean nothing.
    ASSERT_EQ(program.state(), QProcess::Running) << "the program ended with " << program.exitCode();

    QString window;
    if (!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        // The window can appear later than the profile, so its id is polled too. Trimming removes
        // the line break, since the id is passed on as an argument.
        waitFor(program, 10000, [&] {
            window = runTool(display.name(), QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--name"), QStringLiteral("^Kestrune$")})
                         .trimmed();
            return !window.isEmpty();
        });
        ASSERT_FALSE(window.isEmpty()) << "no window named Kestrune";
        const QString geometry =
            runTool(display.name(), QStringLiteral("xdotool"),
                    {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
        // The line break belongs to the pattern: without it WIDTH=10800 would also match.
        EXPECT_TRUE(geometry.contains(QStringLiteral("WIDTH=1080\n"))) << geometry.toStdString();
        EXPECT_TRUE(geometry.contains(QStringLiteral("HEIGHT=2400\n"))) << geometry.toStdString();
    }

    if (!QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty()) {
        const QString shot = data.filePath(QStringLiteral("screen.png"));
        runTool(display.name(), QStringLiteral("import"),
                {QStringLiteral("-window"), QStringLiteral("root"), shot});
        // The root window is captured, so the expected size is the display's 1280x2600, not the
        // program's 1080x2400. A file that is missing or unreadable gives a null image of size 0x0
        // and fails here.
        const QImage image(shot);
        EXPECT_EQ(image.size(), displaySize) << "the display's screenshot " << shot.toStdString();
    }

    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000)) << "the program did not end when asked";
    // A program that ignores the request is killed, so that a failed expectation does not leave it
    // running.
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
}
