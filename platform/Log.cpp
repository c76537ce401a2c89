#include "platform/Log.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <cstdio>

namespace {
Q_LOGGING_CATEGORY(exceptionCategory, "kestrune.exception")
Q_LOGGING_CATEGORY(assertionCategory, "kestrune.assertion")

Log* current = nullptr;

LogType typeOf(QtMsgType type, const char* category)
{
    const QByteArray name(category ? category : "");
    if (name == exceptionCategory().categoryName())
        return LogType::Exception;
    if (name == assertionCategory().categoryName())
        return LogType::Assertion;
    switch (type) {
    case QtCriticalMsg:
    case QtFatalMsg:
        return LogType::Error;
    case QtWarningMsg:
        return LogType::Warning;
    default:
        return LogType::Message;
    }
}

QString stackOf(const QMessageLogContext& context)
{
    if (!context.file)
        return {};
    return QStringLiteral("at %1 (%2:%3)")
        .arg(QString::fromUtf8(context.function ? context.function : "?"), QString::fromUtf8(context.file))
        .arg(context.line);
}
} // namespace

Log::Log()
{
    current = this;
    qInstallMessageHandler(&Log::handler);
}

Log::~Log()
{
    qInstallMessageHandler(nullptr);
    current = nullptr;
}

void Log::handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Log* log = current;
    if (!log)
        return;
    const LogType kind = typeOf(type, context.category);
    const QString stack = stackOf(context);
    if (log->m_echo)
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    if (QThread::currentThread() == log->thread())
        log->deliver(kind, text, stack);
    else
        QMetaObject::invokeMethod(
            log, [log, kind, text, stack] { log->deliver(kind, text, stack); }, Qt::QueuedConnection);
}

void Log::deliver(LogType type, const QString& text, const QString& stackTrace)
{
    emit logged(type, text, stackTrace);
}

namespace logs {
void message(const QString& text)
{
    qInfo().noquote() << text;
}
void warning(const QString& text)
{
    qWarning().noquote() << text;
}
void error(const QString& text)
{
    qCritical().noquote() << text;
}
void exception(const QString& text)
{
    qCCritical(exceptionCategory).noquote() << text;
}
void assertion(const QString& text)
{
    qCWarning(assertionCategory).noquote() << text;
}
} // namespace logs
