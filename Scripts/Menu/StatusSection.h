#pragma once
// The Status section: what the status bar and the home screen show (clock, big clock, date,
// battery, signal, WLAN, the two badges and the carrier text). Each row writes its value of
// the phone state at once; the bar and the home screen take them when the menu is left.

#include "Scripts/Core/PhoneState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class StatusSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(QString batteryLabel READ batteryLabel NOTIFY changed)
    Q_PROPERTY(QString funkLabel READ funkLabel NOTIFY changed)
    Q_PROPERTY(QString wlanLabel READ wlanLabel NOTIFY changed)
    Q_PROPERTY(QString msgLabel READ msgLabel NOTIFY changed)
    Q_PROPERTY(QString callsLabel READ callsLabel NOTIFY changed)
public:
    explicit StatusSection(PhoneState& main, QObject* parent = nullptr);

    // A slider's position as the whole number that is stored: halves go to the even neighbour.
    static int wholeNumber(double value);
    // "0/4" to "4/4" for a strength; other values keep what the row showed before.
    static QString strengthLabel(int value, const QString& before);

    Q_INVOKABLE void setTimeToggle(bool on);
    Q_INVOKABLE void setBigClock(bool on);
    Q_INVOKABLE void setTime(int hour, int minute);
    Q_INVOKABLE void setDateToggle(bool on);
    Q_INVOKABLE void setDateString(const QString& text);
    Q_INVOKABLE void setBattery(double value);
    Q_INVOKABLE void setFunkToggle(bool on);
    Q_INVOKABLE void setFunk(double value);
    Q_INVOKABLE void setWlanToggle(bool on);
    Q_INVOKABLE void setWlan(double value);
    Q_INVOKABLE void setMsgToggle(bool on);
    Q_INVOKABLE void setMsg(double value);
    Q_INVOKABLE void setCallsToggle(bool on);
    Q_INVOKABLE void setCalls(double value);
    Q_INVOKABLE void setCompanyToggle(bool on);
    Q_INVOKABLE void setCompany(const QString& text);

    QString batteryLabel() const;
    QString funkLabel() const;
    QString wlanLabel() const;
    QString msgLabel() const;
    QString callsLabel() const;

signals:
    void changed();

private:
    PhoneState& m_main;
};
