#pragma once
// Runs the program's executable to its end and keeps what it said, for the tests of its
// command line and of its desktop window.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testing_support {

struct ProgramRun {
    bool finished = false; // within the time given
    int exitCode = -1;
    QString out;
    QString err;

    // Standard error without its trailing newline, split into lines.
    QStringList errLines() const;
};

// The test's environment without any display: no X, no Wayland, no chosen Qt platform.
QProcessEnvironment environmentWithoutDisplay();

ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment,
                      int timeoutMs = 20000);

} // namespace testing_support
