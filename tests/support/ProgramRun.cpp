/*
 * Runs the program under test as a child process, waits for it within a limit and gathers its exit
 * state and both output streams into one result.
 */
#include "tests/support/ProgramRun.h"

#include <QProcess>
#include <QTemporaryDir>

namespace testing_support {

// Empty text gives an empty list, because split would return one empty string; blank lines between
// others stay.
QStringList ProgramRun::errLines() const
{
    QString text = err;
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QUICK_BACKEND"})
        environment.remove(QString::fromLatin1(name));
    // A desktop login has a private runtime folder; without one Qt warns on every start.
    static const QTemporaryDir runtime;
    // The static folder is shared by all calls and lasts until the test process ends.
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KESTRUNE_BINARY), arguments);
    ProgramRun run;
    run.finished = process.waitForFinished(timeoutMs);
    // After the kill, the second wait lets the process end before its status and remaining output
    // are read.
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace testing_support
