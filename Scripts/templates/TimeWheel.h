#pragma once
// The value a wheel of the time picker rests on: each slot of the wheel is one value, and the
// wheel settles on the slot nearest to where it was let go, the lower one when two are as near.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class TimeWheel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // The slot for a content offset, 0 to count - 1; -1 without slots.
    Q_INVOKABLE static int slotAt(double offset, double slotHeight, int count);
    // A value as the wheel shows it: two digits.
    Q_INVOKABLE static QString label(int value);
};
