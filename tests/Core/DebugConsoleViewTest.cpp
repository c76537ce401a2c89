/*
 * Loads the debug console's QML into a real window and checks its geometry, its texts and its
 * reaction to clicks and keys. The fixture builds a console on a manual clock, hands it to the
 * view as an initial property and shows the view at 1080 by 2400. The tests then click or type
 * through the window and compare what the view shows with what the console holds. Warnings and
 * errors logged on the way are gathered, and the teardown fails if there are any.
 */
#include "Scripts/Core/DebugLog.h"

#include "tests/support/ManualClock.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The console drawn at the default screen width of 1080, where every font is 1080 / 20.
class ConsoleView : public ::testing::Test {
protected:
    testing_support::MorningClock clock;
    Log log;
    QStringList warnings;
    DebugLog console{clock};
    QQmlEngine engine;
    QQuickWindow window;
    // Declared last so that it is destroyed first, while the window, engine and console it uses
    // still exist.
    std::unique_ptr<QObject> view;

    void SetUp() override
    {
        // Connected before the QML is loaded, so that whatever is logged during loading counts
        // too.
        QObject::connect(&log, &Log::logged, [this](LogType type, const QString& text, const QString&) {
            if (type == LogType::Warning || type == LogType::Error)
                warnings << text;
        });
        // Consoles share their text, so this also replaces what an earlier test left behind.
        console.setMyLog(QStringLiteral("older\n [9:0:0] --> "));
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Kestrune/Views/Core/DebugConsole.qml")));
        view.reset(component.createWithInitialProperties(
            {{QStringLiteral("debugLog"), QVariant::fromValue(&console)}}));
        ASSERT_TRUE(view) << qPrintable(component.errorString());
        window.resize(1080, 2400);
        // The visual parent makes the view part of the window's scene but does not own it; the
        // unique_ptr still does.
        qobject_cast<QQuickItem*>(view.get())->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { EXPECT_EQ(warnings, QStringList()); }

    QQuickItem* item(const char* name) const { return view->findChild<QQuickItem*>(QLatin1String(name)); }
    static QRectF box(QQuickItem* item) { return {item->x(), item->y(), item->width(), item->height()}; }
    void tap(QQuickItem* item)
    {
        // mouseClick takes window coordinates. The point lies 10 below the item's top edge, well
        // inside a button 50 high.
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene({item->width() / 2, 10}).toPoint());
    }
};

TEST_F(ConsoleView, ButtonOpensAndClosesTheText)
{
    QQuickItem* button = item("DebugButton");
    QQuickItem* area = item("DebugTextArea");
    EXPECT_EQ(box(button), QRectF(10, 10, 1060, 50));
    EXPECT_EQ(item("DebugButtonText")->property("text").toString(), QStringLiteral("DEBUG"));
    EXPECT_EQ(item("DebugButtonText")->property("font").value<QFont>().pixelSize(), 54);
    EXPECT_FALSE(area->isVisible());

    tap(button);
    EXPECT_TRUE(console.active());
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(box(area), QRectF(10, 10, 1060, 150));
    // The open text area begins at 10 and is 150 high, which pushes the button down to 160.
    EXPECT_EQ(box(button), QRectF(10, 160, 1060, 50));
    EXPECT_EQ(item("DebugButtonText")->property("text").toString(), QStringLiteral("Close"));
    EXPECT_EQ(item("DebugText")->property("font").value<QFont>().pixelSize(), 54);

    tap(button);
    EXPECT_FALSE(console.active());
    EXPECT_FALSE(area->isVisible());
}

TEST_F(ConsoleView, TypingReplacesTheLogAndNewMessagesStillShow)
{
    console.setActive(true);
    QQuickItem* text = item("DebugText");
    EXPECT_EQ(text->property("text").toString(), console.myLog());
    text->forceActiveFocus();
    // The keys land in front of the old text, so the cursor has to stand at the start once the
    // field has focus.
    for (char key : {'t', 'y', 'p', 'e', 'd', ' '})
        QTest::keyClick(&window, key);
    EXPECT_EQ(console.myLog(), QStringLiteral("typed older\n [9:0:0] --> "));

    // Typing must not cut the field off from the log, or this message would be missing from it.
    // The markup has to come through as plain characters.
    console.Log(QStringLiteral("<b>new</b>"), {}, LogType::Message);
    EXPECT_EQ(text->property("text").toString(), console.myLog());
}

} // namespace
