#pragma once
// The messages the phone logs while a step runs, in their order.

#include "tests/support/PhoneDriver.h"

#include <QStringList>

#include <functional>

namespace shell_test {

inline QStringList loggedDuring(testing_support::PhoneDriver& phone, const std::function<void()>& step)
{
    QStringList seen;
    const QMetaObject::Connection watch = QObject::connect(
        &phone.log(), &Log::logged, [&seen](LogType, const QString& text, const QString&) { seen << text; });
    step();
    QObject::disconnect(watch);
    return seen;
}

} // namespace shell_test
