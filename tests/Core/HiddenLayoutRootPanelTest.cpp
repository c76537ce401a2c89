// The panel kept beside the screen, half a screen wide and a screen high, one screen width to
// the left of what is seen.

#include "tests/support/PhoneDriver.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace testing_support;

TEST(HiddenLayoutRootPanel, StandsOneScreenWidthLeftOfTheScreen)
{
    for (const QSize size : {QSize(1080, 2400), QSize(720, 1600), QSize(1081, 1920)}) {
        PhoneDriver phone({.size = size});
        const QQuickItem* panel =
            phone.scene().root()->findChild<QQuickItem*>(QStringLiteral("HiddenLayoutRootPanel"));
        ASSERT_TRUE(panel) << size.width();
        EXPECT_EQ(panel->mapToScene(QPointF(0, 0)), QPointF(-size.width(), 0)) << size.width();
        EXPECT_EQ(panel->size(), QSizeF(size.width() / 2, size.height())) << size.width();
        EXPECT_FALSE(phone.find(QStringLiteral("HiddenLayoutRootPanel"))) << "nothing of it is in view";
    }
}
