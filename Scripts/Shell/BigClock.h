#pragma once
// The block with the large time and date on the lock and home screens; its texts are the
// profile's clock and date, taken when the status bar is refreshed.

#include "Scripts/Core/PhoneState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class BigClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool showTime READ showTime NOTIFY changed)
    Q_PROPERTY(bool showDate READ showDate NOTIFY changed)
    Q_PROPERTY(QString ClockText READ clockText NOTIFY changed)
    Q_PROPERTY(QString DateText READ dateText NOTIFY changed)
public:
    BigClock(const PhoneState& main, int screenHeight, QObject* parent = nullptr);

    bool isVisible() const { return m_visible; }
    bool showTime() const { return m_showTime; }
    bool showDate() const { return m_showDate; }
    const QString& clockText() const { return m_clockText; }
    const QString& dateText() const { return m_dateText; }

    void UpdateClock();
    // Where the block begins, from the top: a sixth of the screen, as the views place it.
    int getClockEnd() const { return m_screenHeight - m_screenHeight / 2 - m_screenHeight / 3; }
    void SetClockStatus(bool active);

signals:
    void changed();

private:
    const PhoneState& m_main;
    int m_screenHeight;
    bool m_visible = false;
    bool m_showTime = true;
    bool m_showDate = false;
    QString m_clockText;
    QString m_dateText;
};
