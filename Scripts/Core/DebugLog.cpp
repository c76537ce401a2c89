#include "Scripts/Core/DebugLog.h"

#include "platform/Clock.h"

#include <algorithm>
#include <vector>

namespace {
// The text belongs to the class: a console made anew, by a reload among others, shows it still.
QString sharedLog;
std::vector<DebugLog*> consoles;
} // namespace

DebugLog::DebugLog(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    consoles.push_back(this);
}

DebugLog::~DebugLog()
{
    std::erase(consoles, this);
}

void DebugLog::enable(::Log& log)
{
    disable();
    m_subscription = connect(&log, &::Log::logged, this,
                             [this](LogType type, const QString& text, const QString& stackTrace) {
                                 Log(text, stackTrace, type);
                             });
}

void DebugLog::disable()
{
    disconnect(m_subscription);
}

void DebugLog::Log(const QString& logString, const QString& stackTrace, LogType)
{
    m_output = logString;
    m_stack = stackTrace;
    emit messageChanged();
    const QTime time = m_clock.localNow().time();
    // One pass of arg(), so that a "%1" in the message stays as it is.
    QString text = QStringLiteral("%1\n [%2:%3:%4] --> ")
                       .arg(logString, QString::number(time.hour()), QString::number(time.minute()),
                            QString::number(time.second())) +
                   sharedLog;
    if (text.size() > maxLength)
        text.truncate(keptLength);
    setMyLog(text);
}

QString DebugLog::myLog() const
{
    return sharedLog;
}

void DebugLog::setMyLog(const QString& text)
{
    if (text == sharedLog)
        return;
    sharedLog = text;
    for (DebugLog* console : consoles)
        emit console->myLogChanged();
}

void DebugLog::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
}
