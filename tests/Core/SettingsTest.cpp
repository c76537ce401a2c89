/*
 * Writes short JSON texts to temporary files, loads them and checks the settings together with the
 * returned problem. An empty result means that the start may go on, while a text describes the
 * fault. The tests cover a missing file, a partial one and faulty ones.
 */
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The folder is deleted on return, so the load has to be finished with the file by then.
std::optional<QString> loadText(const QByteArray& text, Settings& settings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    return Settings::load(path, settings);
}
} // namespace

TEST(Settings, MissingFileKeepsTheBuiltInValues)
{
    Settings settings;
    // A missing file is no fault, so there is no problem to report.
    EXPECT_FALSE(Settings::load(QStringLiteral("/nonexistent/settings.json"), settings));
    EXPECT_FALSE(settings.useEncryption);
    EXPECT_EQ(settings.lsPassword, QStringLiteral("5860"));
    EXPECT_TRUE(settings.emojisEnabled);
}

TEST(Settings, FileOverridesTheNamedValues)
{
    Settings settings;
    EXPECT_FALSE(
        loadText(R"({"useEncryption": true, "lsPassword": "1234", "cameraEnabled": false})", settings));
    EXPECT_TRUE(settings.useEncryption);
    EXPECT_EQ(settings.lsPassword, QStringLiteral("1234"));
    EXPECT_FALSE(settings.cameraEnabled);
}

TEST(Settings, FaultsStopTheStartAndNameTheFault)
{
    struct Case {
        QByteArray text;
        QString mentioned;
    };
    // Each text has one fault, and the message must mention the word that leads the user to it: a
    // line number, a key or the expected type.
    const Case cases[] = {
        {"{\"useEncryption\": true,\n \"x\" }", QStringLiteral("line 2")},
        {R"({"useEncription": true})", QStringLiteral("useEncription")},
        {R"({"useEncryption": "yes"})", QStringLiteral("useEncryption")},
        {R"({"serverUrl": 5})", QStringLiteral("serverUrl")},
        {R"({"encryptionCodeWord": ""})", QStringLiteral("encryptionCodeWord")},
        {R"({"encryptionCodeWord": "Жукова"})", QStringLiteral("encryptionCodeWord")},
        {R"({"encryptionCodeWord": "kestre"})", QStringLiteral("encryptionCodeWord")},
        {R"([true])", QStringLiteral("object")},
    };
    for (const Case& c : cases) {
        Settings settings;
        const auto problem = loadText(c.text, settings);
        ASSERT_TRUE(problem) << c.text.constData();
        EXPECT_TRUE(problem->contains(c.mentioned)) << qPrintable(*problem);
        EXPECT_FALSE(settings.useEncryption) << "a faulty file changes nothing";
    }
}

TEST(Settings, AFaultNamesAFolderWithPercentSignsAsItStands)
{
    QTemporaryDir dir;
    // The percent signs look like the placeholders of QString::arg, which would swallow them if
    // the path were inserted before the other arguments.
    const QString folder = dir.filePath(QStringLiteral("take %1 %2"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/settings.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\n\"x\" }");
    file.close();
    Settings settings;
    const auto problem = Settings::load(path, settings);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->startsWith(path + QStringLiteral(": line 2: "))) << qPrintable(*problem);
}
