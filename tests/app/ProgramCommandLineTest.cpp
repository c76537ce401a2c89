// The executable's command line: what it says, and how it refuses to start, before any window
// opens.

#include "tests/support/ProgramRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Starts the built program as a separate process and judges it by its exit code and by what it
// writes. Two environments tell the cases apart: one without a display, and one made here that
// adds Qt's offscreen platform, so that a refusal there cannot be put down to a missing display.
// Files the program is to meet are written into a temporary folder before it is started.
QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = environmentWithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

void writeFile(const QString& path, const QByteArray& contents)
{
    // The file is closed when the function returns, so its contents are written out before the
    // program is run.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
}

// A refusal is one line, under the program's name, and a failed exit.
void expectRefusal(const ProgramRun& run, const QString& naming)
{
    // Checked first, because the exit code says nothing about a program that has not ended.
    ASSERT_TRUE(run.finished);
    EXPECT_NE(run.exitCode, 0);
    ASSERT_EQ(run.errLines().size(), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("kestrune: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(naming)) << run.err.toStdString() << " should name " << naming.toStdString();
}

} // namespace

// Both options run without any display on purpose: the answer has to come before the program tries
// to open one.
TEST(ProgramCommandLine, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = runProgram({QStringLiteral("--help")}, environmentWithoutDisplay());
    ASSERT_TRUE(help.finished);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--data-dir"))) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const ProgramRun version = runProgram({QStringLiteral("--version")}, environmentWithoutDisplay());
    ASSERT_TRUE(version.finished);
    EXPECT_EQ(version.exitCode, 0);
    // The macro is a string literal joined to the name at compile time; trimming takes off the
    // line end.
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("kestrune " KESTRUNE_VERSION));
}

TEST(ProgramCommandLine, RefusesToStartWithOneClearLine)
{
    QTemporaryDir dir;
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    writeFile(plainFile, "not a folder");
    // A path below a plain file can never become a folder, so this case does not depend on the
    // user's rights.
    const QString underFile = plainFile + QStringLiteral("/data");

    expectRefusal(runProgram({QStringLiteral("--frobnicate")}, offscreen()), QStringLiteral("--frobnicate"));
    expectRefusal(runProgram({QStringLiteral("--size"), QStringLiteral("big")}, offscreen()),
                  QStringLiteral("--size"));
    expectRefusal(runProgram({QStringLiteral("--data-dir"), underFile}, offscreen()), underFile);
    // Here the folder is usable and the display is what is missing, so the refusal has to name the
    // display.
    expectRefusal(runProgram({QStringLiteral("--data-dir"), dir.path()}, environmentWithoutDisplay()),
                  QStringLiteral("display"));
}

TEST(ProgramCommandLine, MalformedSettingsStopTheStart)
{
    struct Case {
        const char* settings;
        const char* naming;
    };
    const Case cases[] = {
        {R"({"useEncryption": true,})", "line 1"},
        {"{\n  \"emojisEnabled\": false\n  \"cameraEnabled\": false\n}", "line 3"},
        {R"({"lockPassword": "1234"})", "lockPassword"},
        {R"({"emojisEnabled": "no"})", "emojisEnabled"},
        {R"(["debugConsole"])", "one JSON object"},
    };
    for (const Case& c : cases) {
        // Adds the settings text to any failure in this round, since the checks are the same for
        // every case.
        SCOPED_TRACE(c.settings);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("settings.json")), c.settings);
        const ProgramRun run = runProgram({QStringLiteral("--data-dir"), dir.path()}, offscreen());
        ASSERT_TRUE(run.finished);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains(QStringLiteral("settings.json"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.naming))) << run.err.toStdString();
    }
}
