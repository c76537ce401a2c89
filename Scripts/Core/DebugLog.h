#pragma once
// The on-screen console's state: the log's messages, newest first with their time of day, in
// one text that every console shares and the operator may edit.

#include "platform/Log.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Clock;

class DebugLog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(QString myLog READ myLog WRITE setMyLog NOTIFY myLogChanged)
    Q_PROPERTY(QString output READ output NOTIFY messageChanged)
    Q_PROPERTY(QString stack READ stack NOTIFY messageChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    // Past this length the text is cut back to `keptLength`, losing the oldest messages.
    static constexpr qsizetype maxLength = 5000;
    static constexpr qsizetype keptLength = 4000;

    explicit DebugLog(Clock& clock, QObject* parent = nullptr);
    ~DebugLog() override;

    // Takes every message of `log` until disabled.
    void enable(::Log& log);
    void disable();

    void Log(const QString& logString, const QString& stackTrace, LogType type);

    QString myLog() const;
    void setMyLog(const QString& text);
    QString output() const { return m_output; }
    QString stack() const { return m_stack; }
    bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void myLogChanged();
    void messageChanged();
    void activeChanged();

private:
    Clock& m_clock;
    QString m_output;
    QString m_stack;
    bool m_active = false;
    QMetaObject::Connection m_subscription;
};
