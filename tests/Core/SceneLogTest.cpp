#include "app/Scene.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The scene starts its run in the log file before anything else, and shows the console only
// when the setting asks for it.
TEST(SceneLog, RunBeginsWithItsHeaderAndTheConsoleFollowsTheSetting)
{
    for (bool console : {false, true}) {
        QTemporaryDir dir;
        SystemClock clock;
        Log log;
        QQmlEngine engine;
        Scene::Config config{dir.path(), {}, {1080, 2400}};
        config.settings.debugConsole = console;
        Scene scene(config, {clock, log}, engine, nullptr);

        QFile file(dir.filePath(QStringLiteral("ErrorLog.txt")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.startsWith("\n--- SESSION START ")) << text.left(80).constData();
        EXPECT_EQ(text.count("--- SESSION START"), 1);
        // Without the setting the console is not even made.
        const QQuickItem* button = scene.root()->findChild<QQuickItem*>(QStringLiteral("DebugButton"));
        EXPECT_EQ(button && button->isVisible(), console);
    }
}

} // namespace
