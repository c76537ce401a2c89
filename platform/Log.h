#pragma once
// The application log: every message, of five kinds, with a stack trace text, delivered on the
// main thread to every subscriber in the order it was logged. Qt's own messages (QML warnings
// among them) arrive here too.

#include <QObject>
#include <QString>

enum class LogType { Error, Assertion, Warning, Message, Exception };

class Log : public QObject {
    Q_OBJECT
public:
    // Installs itself as Qt's message handler for its lifetime; there is one per process.
    Log();
    ~Log() override;

    // Echo every message to standard error as well (the command-line program does).
    void setEcho(bool echo) { m_echo = echo; }

signals:
    void logged(LogType type, const QString& text, const QString& stackTrace);

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void deliver(LogType type, const QString& text, const QString& stackTrace);

    bool m_echo = false;
};

namespace logs {
void message(const QString& text);
void warning(const QString& text);
void error(const QString& text);
void exception(const QString& text);
void assertion(const QString& text);
} // namespace logs
