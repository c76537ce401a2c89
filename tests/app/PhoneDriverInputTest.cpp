// The phone driver's touches and keys, seen by test-made items laid over the phone.

#include "tests/support/PhoneDriver.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

using namespace testing_support;

namespace {

// QML of the test's own, laid over the phone's views.
struct Probe {
    // Declared before the item so that it is destroyed after it: an item must not outlive its
    // engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> item;

    Probe(PhoneDriver& phone, const char* qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        item.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (!item)
            return;
        item->setParentItem(phone.window().contentItem());
        // Lifts the item over its siblings in the window, so that touches meet it before the
        // phone's own views.
        item->setZ(100);
    }
    QVariant operator[](const char* name) const { return item->property(name); }
};

} // namespace

// Touch positions are given in the window and read back in the pad's own coordinates, which start
// at (100, 200).
TEST(PhoneDriver, TouchesArriveWhereAndWhenAFingerWould)
{
    PhoneDriver phone;
    Probe probe(phone, R"(
        import QtQuick
        MouseArea {
            objectName: "Pad"
            x: 100; y: 200; width: 600; height: 400
            property int clicks: 0
            property point pressedAt
            property point releasedAt
            property int moves: 0
            onClicked: clicks++
            onPressed: (e) => pressedAt = Qt.point(e.x, e.y)
            onPositionChanged: moves++
            onReleased: (e) => releasedAt = Qt.point(e.x, e.y)
        })");
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("Pad"))));
    EXPECT_EQ(probe["clicks"].toInt(), 1);
    // A tap goes to the middle of the item: half of 600 by 400.
    EXPECT_EQ(probe["pressedAt"].toPointF(), QPointF(300, 200));

    const qint64 before = phone.clock().nowMs();
    ASSERT_TRUE(phone.longPress(phone.find(QStringLiteral("Pad")), 900));
    // The hold must take its 900 ms and nothing more from the clock.
    EXPECT_EQ(phone.clock().nowMs() - before, 900);

    phone.dragFrom({150, 250}, {200, 100}, 5);
    // (150, 250) in the window less the pad's corner is (50, 50); the drag of (200, 100) then ends
    // at (250, 150).
    EXPECT_EQ(probe["pressedAt"].toPointF(), QPointF(50, 50));
    EXPECT_EQ(probe["releasedAt"].toPointF(), QPointF(250, 150));
    // One move for each of the five steps. The count runs from the start of the test, so the tap
    // and the long press must have made none.
    EXPECT_EQ(probe["moves"].toInt(), 5);
}

TEST(PhoneDriver, ADragFlicksAndTheFlickSettlesOnTheClock)
{
    PhoneDriver phone;
    Probe probe(phone, R"(
        import QtQuick
        Flickable {
            width: 1080; height: 2400
            contentHeight: 20000
            Rectangle { objectName: "Sheet"; width: 1080; height: 20000; color: "#203040" }
        })");
    // The finger goes up by 800, which scrolls the content down and makes contentY grow.
    phone.drag(phone.find(QStringLiteral("Sheet")), {0, -800}, 8);
    EXPECT_TRUE(probe["moving"].toBool()) << "a quick drag leaves a flick going";
    const double released = probe["contentY"].toDouble();
    // Half the way is enough, as a Flickable does not follow the finger until the drag has passed
    // a threshold.
    EXPECT_GE(released, 400);
    phone.advance(10000);
    EXPECT_FALSE(probe["moving"].toBool());
    // The flick must have carried the content on after the finger left, not just stopped.
    EXPECT_GT(probe["contentY"].toDouble(), released);
}

TEST(PhoneDriver, KeysGoToTheFocusedItem)
{
    PhoneDriver phone;
    Probe probe(phone, R"(
        import QtQuick
        Item {
            property string log
            Keys.onPressed: (e) => log += "+" + e.text
            Keys.onReleased: (e) => log += "-" + e.text
        })");
    // Key events go to the item with active focus; without this the probe's log would stay empty.
    probe.item->forceActiveFocus();
    phone.tapKey(Qt::Key_A);
    // Held for 500 ms, the key still gives one press and one release, with no repeats in the log.
    phone.holdKey(Qt::Key_B, 500);
    phone.pressKey(Qt::Key_C);
    EXPECT_EQ(probe["log"].toString(), QStringLiteral("+a-a+b-b+c"));
    // The key was left down so that the log could end in "+c"; it is let go before the driver is
    // destroyed.
    phone.releaseKey(Qt::Key_C);
}
