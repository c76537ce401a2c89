#pragma once
// What the call tests do on the phone screen as a person would: open the dial pad, type on its
// keys, and read the number line and the state line.

#include "tests/support/PhoneDriver.h"

#include <QQuickItem>
#include <QString>

namespace call_test {

inline QString keyName(QChar key)
{
    return key == QLatin1Char('*')   ? QStringLiteral("star")
           : key == QLatin1Char('#') ? QStringLiteral("hash")
                                     : QString(key);
}

inline void openDialPad(testing_support::PhoneDriver& phone)
{
    phone.tap(phone.find(QStringLiteral("ABPhone")));
}

inline void type(testing_support::PhoneDriver& phone, const QString& keys)
{
    for (QChar key : keys)
        phone.tap(phone.find(QStringLiteral("Button_") + keyName(key)));
}

inline QString textOf(testing_support::PhoneDriver& phone, const QString& objectName)
{
    QQuickItem* item = phone.find(objectName);
    return item ? item->property("text").toString() : QString();
}

inline QString numberLine(testing_support::PhoneDriver& phone)
{
    return textOf(phone, QStringLiteral("Call_NumberText"));
}

inline QString stateLine(testing_support::PhoneDriver& phone)
{
    return textOf(phone, QStringLiteral("CallStateText"));
}

} // namespace call_test
