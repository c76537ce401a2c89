// The self-sizing typing dots: sized by the screen, each starting its bounce after its delay.

#include "tests/support/ManualClock.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

TEST(TypingAnimationView, DotsFollowTheScreenAndBounceInTurn)
{
    testing_support::ManualClock clock;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(1080, 2400);
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/Kestrune/Views/Messenger/TypingAnimationWithDynamicSize.qml")));
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << qPrintable(component.errorString());
    auto* root = qobject_cast<QQuickItem*>(view.get());
    root->setParentItem(window.contentItem());

    // A repeater's dots are the root's visual children only.
    auto dot = [&](int n) -> QQuickItem* {
        for (QQuickItem* child : root->childItems())
            if (child->objectName() == QStringLiteral("dynamicDot_%1").arg(n))
                return child;
        return nullptr;
    };
    ASSERT_TRUE(dot(1) && dot(2) && dot(3));
    EXPECT_DOUBLE_EQ(dot(1)->width(), 0.05 * 1080);
    const double rest = dot(1)->y();
    EXPECT_DOUBLE_EQ(root->height() - rest - dot(1)->height(), 240) << "resting a tenth of the screen up";

    clock.advance(250); // the first dot is at the top, the second has just begun, the third waits
    EXPECT_NEAR(rest - dot(1)->y(), 0.05 * 2400, 1);
    EXPECT_GT(rest - dot(2)->y(), 0);
    EXPECT_LT(rest - dot(2)->y(), 0.05 * 2400 / 2);
    EXPECT_DOUBLE_EQ(dot(3)->y(), rest);
    clock.advance(250); // back down, with no pause before the next bounce
    EXPECT_NEAR(dot(1)->y(), rest, 1);
    clock.advance(250);
    EXPECT_NEAR(rest - dot(1)->y(), 0.05 * 2400, 1);
}
