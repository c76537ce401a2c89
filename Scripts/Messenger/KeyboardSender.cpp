#include "Scripts/Messenger/KeyboardSender.h"

#include "Scripts/Classes/Words.h"
#include "platform/Log.h"

int KeyboardSender::storedCursor(int cursor) const
{
    return m_history && m_history->isEmpty ? cursor - 1 : cursor;
}

const ChatMessage* KeyboardSender::messageAfter(int cursor) const
{
    const int next = storedCursor(cursor) + 1;
    if (next < 0 || next >= storedCount())
        return nullptr;
    return &m_history->history[std::size_t(next)];
}

void KeyboardSender::send(const QString& output, int k)
{
    if (!m_window)
        return;
    const ChatMessage* next = messageAfter(k);
    if (m_typer.autoType()) {
        logs::message(
            QStringLiteral("Auto Msg! [actStartMsg: %1] [%2]").arg(k).arg(m_typer.actStartString()));
        if (!next)
            return;
        if (next->style == words::date)
            datePair(m_typer.actStartString());
        else if (!addOutgoingText(true, k, m_typer.actStartString())) {
            m_typer.restart();
            return;
        }
        m_typer.moveOn(storedCursor(m_window->actStartingMsg()));
        return;
    }
    logs::message(QStringLiteral("Free Msg! [actStartMsg: %1] [actHistory.history.count: %2]")
                      .arg(k)
                      .arg(storedCount()));
    if (!next) {
        logs::message(QStringLiteral("Chat Länge erreicht!"));
        return;
    }
    if (next->style == words::date) {
        logs::message(QStringLiteral("Datum einfügen..."));
        datePair(output);
        return;
    }
    addOutgoingText(false, k, output);
}

void KeyboardSender::sendVoice(int k, int seconds)
{
    if (m_window)
        m_window->AddMsg(words::out, words::voice, false, k + 1, seconds, QStringLiteral("Sprachnachricht"));
}

void KeyboardSender::datePair(const QString& text)
{
    m_window->AddHistoryMessage(words::in, words::date, QString(), 0);
    m_window->AddHistoryMessage(words::out, words::text, text, 0);
}

bool KeyboardSender::addOutgoingText(bool autoMsg, int k, const QString& text)
{
    if (!m_window->AddMsg(words::out, words::text, autoMsg, k + 1, 0, text))
        return false;
    m_window->setActStartingMsg(m_window->actStartingMsg() + 1);
    return true;
}
