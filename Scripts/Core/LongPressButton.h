#pragma once
// Reports a press held longer than a threshold, once per press, and remembers that it did
// until the next press, so that the click ending a long press can be told apart.

#include "platform/Clock.h"
#include "platform/Timer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class LongPressButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Clock* clock READ clock WRITE setClock NOTIFY clockChanged REQUIRED)
    Q_PROPERTY(double longPressThreshold MEMBER longPressThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(bool longPressTriggered READ longPressTriggered NOTIFY stateChanged)
    Q_PROPERTY(bool isDown READ isDown NOTIFY stateChanged)
public:
    explicit LongPressButton(QObject* parent = nullptr);

    Clock* clock() const { return m_clock; }
    void setClock(Clock* clock);
    bool longPressTriggered() const { return m_triggered; }
    bool isDown() const { return m_down; }

    Q_INVOKABLE void pointerDown();
    Q_INVOKABLE void pointerUp();
    Q_INVOKABLE void pointerExit();

    double longPressThreshold = 0.8; // seconds

signals:
    void longPress();
    void clockChanged();
    void thresholdChanged();
    void stateChanged();

private:
    QPointer<Clock> m_clock;
    std::unique_ptr<Timer> m_timer;
    bool m_down = false;
    bool m_triggered = false;
};

// A click handler that logs an ordinary click and stays quiet after a long press.
class ButtonClickHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LongPressButton* longPress MEMBER longPress NOTIFY longPressChanged)
public:
    using QObject::QObject;
    Q_INVOKABLE void OnClick();

    LongPressButton* longPress = nullptr;

signals:
    void longPressChanged();
};
