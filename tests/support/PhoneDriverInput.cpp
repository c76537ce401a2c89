// The phone driver's touches and keys: real events through the window, with the clock moved on
// between them as a hand would take time.

#include "tests/support/OnScreen.h"
#include "tests/support/PhoneDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

// Settles before looking the item up, so the point is taken from the view after that. A null item
// or one missing from the seen list records a test failure, and the empty result makes tap,
// longPress and drag send no event and return false.
std::optional<QPointF> PhoneDriver::middleOf(QQuickItem* item, const char* action)
{
    if (!item) {
        ADD_FAILURE() << "nothing to " << action
                      << "; on screen: " << visibleTexts().join(" | ").toStdString();
        return std::nullopt;
    }
    settle();
    for (const onscreen::Seen& s : onscreen::seen(window()))
        if (s.item == item)
            return s.rect.center();
    ADD_FAILURE() << "cannot " << action << " " << item->objectName().toStdString()
                  << ": it is not in view; on screen: " << visibleTexts().join(" | ").toStdString();
    return std::nullopt;
}

// True means that the touch was sent, not that anything responded to it.
bool PhoneDriver::tap(QQuickItem* item)
{
    const auto point = middleOf(item, "tap");
    if (point)
        tapAt(*point);
    return point.has_value();
}

bool PhoneDriver::longPress(QQuickItem* item, int holdMs)
{
    const auto point = middleOf(item, "long-press");
    if (point)
        longPressAt(*point, holdMs);
    return point.has_value();
}

bool PhoneDriver::drag(QQuickItem* item, QPointF by, int steps)
{
    const auto point = middleOf(item, "drag");
    if (point)
        dragFrom(*point, by, steps);
    return point.has_value();
}

void PhoneDriver::tapAt(QPointF point)
{
    QTest::mousePress(&window(), Qt::LeftButton, {}, point.toPoint());
    advance(0);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, point.toPoint());
    advance(0);
}

// The hold is given twice, to advance for the driver's clock and to the release as its delay, so
// both must change together.
void PhoneDriver::longPressAt(QPointF point, int holdMs)
{
    QTest::mousePress(&window(), Qt::LeftButton, {}, point.toPoint());
    advance(holdMs);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, point.toPoint(), holdMs);
    advance(0);
}

void PhoneDriver::dragFrom(QPointF from, QPointF by, int steps)
{
    const int frame = int(ManualClock::frameMs);
    // At least one step keeps the division below from dividing by zero and guarantees a move
    // before the release.
    steps = std::max(1, steps);
    QTest::mousePress(&window(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= steps; ++i) {
        advance(frame);
        // Each point is worked out from the start, so rounding to whole pixels does not add up: 90
        // across in 3 steps gives moves at 30, 60 and 90.
        QTest::mouseMove(&window(), (from + by * i / steps).toPoint(), frame);
    }
    advance(frame);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, (from + by).toPoint(), frame);
    advance(0);
}

void PhoneDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(&window(), key, modifiers);
    advance(0);
}

void PhoneDriver::releaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyRelease(&window(), key, modifiers);
    advance(0);
}

void PhoneDriver::tapKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    pressKey(key, modifiers);
    releaseKey(key, modifiers);
}

// Sends one press and one release around the hold, with no repeated presses between them.
void PhoneDriver::holdKey(Qt::Key key, int holdMs)
{
    pressKey(key);
    advance(holdMs);
    releaseKey(key);
}

} // namespace testing_support
