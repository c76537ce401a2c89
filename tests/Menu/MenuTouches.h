#pragma once
// Touches on the operator menu as the operator makes them: open it from the home screen, open a
// section, scroll until a row is in view, flip a row, move a slider.

#include "tests/support/PhoneDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace menu_touches {

using testing_support::PhoneDriver;

inline void openMenu(PhoneDriver& phone)
{
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABSettings"))));
    phone.advance(300);
}

inline void openSection(PhoneDriver& phone, const char* button)
{
    openMenu(phone);
    ASSERT_TRUE(phone.tap(phone.find(QString::fromLatin1(button))));
    phone.advance(300);
}

// Scrolls the section on show up, a fifth of the screen at a time and slowly, so that it
// hardly glides on, until the row is in view.
inline QQuickItem* reach(PhoneDriver& phone, const QString& name)
{
    for (int i = 0; i < 20; ++i) {
        const QSizeF size = phone.window().size();
        // Whole, and clear of the bar at the bottom.
        QQuickItem* bar = phone.find(QStringLiteral("profile_panel_bottom"));
        if (!bar)
            bar = phone.find(QStringLiteral("panel_bottom"));
        const double limit = bar ? bar->mapToScene(QPointF()).y() + 1 : size.height();
        if (QQuickItem* item = phone.find(name);
            item && item->mapToScene(QPointF(0, item->height())).y() <= limit)
            return item;
        phone.dragFrom(QPointF(size.width() * 0.1, size.height() * 0.7), QPointF(0, -size.height() / 5), 40);
        phone.advance(1500);
    }
    ADD_FAILURE() << "not in view: " << name.toStdString();
    return nullptr;
}

inline QQuickItem* child(QQuickItem* item, const char* name)
{
    return item ? item->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// A touch on a row of the section: it is scrolled into view first.
inline bool touch(PhoneDriver& phone, const char* name)
{
    const bool done = phone.tap(reach(phone, QString::fromLatin1(name)));
    phone.advance(300);
    return done;
}

// Drags a slider row's handle by a part of the slider's width (-1 to 1).
inline void slide(PhoneDriver& phone, const char* name, double part)
{
    QQuickItem* row = reach(phone, QString::fromLatin1(name));
    QQuickItem* slider = child(row, "Slider");
    ASSERT_NE(slider, nullptr);
    phone.drag(child(slider, "SliderHandle"), QPointF(slider->width() * part, 0), 20);
    phone.advance(300);
}

inline void typeText(PhoneDriver& phone, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(&phone.window(), c.toLatin1());
    phone.advance(50);
}

} // namespace menu_touches
