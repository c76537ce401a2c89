#include "Scripts/Menu/StatusSection.h"

#include <cmath>

StatusSection::StatusSection(PhoneState& main, QObject* parent) : QObject(parent), m_main(main)
{
    connect(&m_main, &PhoneState::changed, this, &StatusSection::changed);
}

int StatusSection::wholeNumber(double value)
{
    return int(std::nearbyint(value));
}

QString StatusSection::strengthLabel(int value, const QString& before)
{
    return value >= 0 && value <= 4 ? QString::number(value) + QStringLiteral("/4") : before;
}

// Without the clock the big clock goes too; it stays off when the clock comes back.
void StatusSection::setTimeToggle(bool on)
{
    m_main.timeToggle = on;
    if (!on)
        m_main.bigClockToggle = false;
    m_main.notify();
}

void StatusSection::setBigClock(bool on)
{
    m_main.set(&MainFields::bigClockToggle, on);
}

void StatusSection::setTime(int hour, int minute)
{
    if (hour < 0 || minute < 0 || (hour == m_main.timeHour && minute == m_main.timeMinute))
        return;
    m_main.timeHour = hour;
    m_main.timeMinute = minute;
    m_main.notify();
}

void StatusSection::setDateToggle(bool on)
{
    m_main.set(&MainFields::dateToggle, on);
}

void StatusSection::setDateString(const QString& text)
{
    m_main.set(&MainFields::dateString, text);
}

void StatusSection::setBattery(double value)
{
    m_main.set(&MainFields::batteryValue, wholeNumber(value));
}

void StatusSection::setFunkToggle(bool on)
{
    m_main.set(&MainFields::funkToggle, on);
}

void StatusSection::setFunk(double value)
{
    m_main.set(&MainFields::funkValue, wholeNumber(value));
}

void StatusSection::setWlanToggle(bool on)
{
    m_main.set(&MainFields::wlanToggle, on);
}

void StatusSection::setWlan(double value)
{
    m_main.set(&MainFields::wlanValue, wholeNumber(value));
}

// A badge switched on starts at one, whatever count it had; switched off it counts nothing.
void StatusSection::setMsgToggle(bool on)
{
    m_main.inboxMessageToggle = on;
    m_main.inboxMessageValue = on ? 1 : 0;
    m_main.notify();
}

void StatusSection::setMsg(double value)
{
    m_main.set(&MainFields::inboxMessageValue, wholeNumber(value));
}

void StatusSection::setCallsToggle(bool on)
{
    m_main.inboxCallToggle = on;
    m_main.inboxCallValue = on ? 1 : 0;
    m_main.notify();
}

void StatusSection::setCalls(double value)
{
    m_main.set(&MainFields::inboxCallValue, wholeNumber(value));
}

void StatusSection::setCompanyToggle(bool on)
{
    m_main.set(&MainFields::statusStringToggle, on);
}

void StatusSection::setCompany(const QString& text)
{
    m_main.set(&MainFields::statusString, text);
}

QString StatusSection::batteryLabel() const
{
    return QString::number(m_main.batteryValue) + QStringLiteral("%");
}

QString StatusSection::funkLabel() const
{
    return strengthLabel(m_main.funkValue, {});
}

QString StatusSection::wlanLabel() const
{
    return strengthLabel(m_main.wlanValue, {});
}

QString StatusSection::msgLabel() const
{
    return QStringLiteral("Neue Nachrichten: ") + QString::number(m_main.inboxMessageValue);
}

QString StatusSection::callsLabel() const
{
    return QStringLiteral("Verpasste Anrufe: ") + QString::number(m_main.inboxCallValue);
}
