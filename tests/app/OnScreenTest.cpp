// Which items a person sees: hidden, transparent, outside, clipped and covered ones are not.

#include "tests/support/OnScreen.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace testing_support;

namespace {

// Each Text says whether it should be seen.
const char* const scene = R"(
    import QtQuick
    Item {
        width: 400; height: 400
        Text { text: "plain seen"; x: 10; y: 10 }
        Item { visible: false; Text { text: "hidden parent" } }
        Item { opacity: 0; Text { text: "transparent parent" } }
        Text { text: "outside"; x: 500; y: 10 }
        Text { text: "half outside seen"; x: 390; y: 40 }
        Item {
            clip: true; x: 0; y: 100; width: 50; height: 20
            Text { text: "clipped away"; y: 30 }
        }
        Text { text: "covered"; x: 10; y: 200 }
        Text { text: "under a veil seen"; x: 10; y: 300 }
        Text { text: "raised above seen"; x: 210; y: 200; z: 1 }
        Rectangle {
            x: 0; y: 190; width: 400; height: 40; color: "black"
            Text { text: "on the cover seen"; x: 100; y: 10; color: "white" }
        }
        Rectangle { x: 0; y: 290; width: 400; height: 40; color: "#80000000" }
    }
)";

} // namespace

// Shows the scene in a real window and compares two lists of texts: those that onscreen::seen
// reports, and those whose own wording ends in " seen". A new case therefore needs just another
// Text in the scene, worded to say what is expected of it.
TEST(OnScreen, SeesOnlyWhatAPersonWould)
{
    QQuickWindow window;
    window.resize(400, 400);
    window.show();
    // Waits until the window is really on show, before anything is asked about what can be seen in
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(scene, QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // Puts the scene into the window. The unique_ptr still owns it, and being declared last it is
    // destroyed before the engine and the window.
    root->setParentItem(window.contentItem());

    QStringList seen;
    // Items without text, such as the rectangles, may be reported too and are passed over.
    for (const onscreen::Seen& s : onscreen::seen(window))
        if (const QString text = onscreen::textOf(*s.item); !text.isEmpty())
            seen << text;
    QStringList expected;
    // findChildren goes by object ownership, not by visibility, so it reaches hidden and covered
    // texts as well.
    for (QQuickItem* item : root->findChildren<QQuickItem*>())
        if (const QString text = onscreen::textOf(*item); text.endsWith(QStringLiteral(" seen")))
            expected << text;
    // Drawing order and ownership order differ, for one because of the raised text, so both lists
    // are sorted. Duplicates stay in, and a text reported twice would fail.
    seen.sort();
    expected.sort();
    EXPECT_EQ(seen, expected);
}
