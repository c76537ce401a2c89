/*
 * Decides what a press of send posts, from the stored message after the window's cursor. An
 * auto-typed chat posts the prepared text and only when that message, or the one behind a date
 * row, is outgoing; otherwise the bar's own text goes out. Cursors arrive in the window's counting
 * and pass through storedCursor() before they index the history or reach the typer.
 */
#include "Scripts/Messenger/KeyboardSender.h"

#include "Scripts/Classes/Words.h"
#include "platform/Log.h"

int KeyboardSender::storedCursor(int cursor) const
{
    // In an empty chat, cursor 0 becomes -1, so the next stored message is number 0.
    return m_history && m_history->isEmpty ? cursor - 1 : cursor;
}

const ChatMessage* KeyboardSender::messageAfter(int cursor) const
{
    const int next = storedCursor(cursor) + 1;
    // An unbound history counts as zero messages, so it ends here before m_history is
    // dereferenced.
    if (next < 0 || next >= storedCount())
        return nullptr;
    return &m_history->history[std::size_t(next)];
}

namespace {
bool outgoing(const ChatMessage* message)
{
    return message && message->state == words::out && message->style != words::date;
}
} // namespace

bool KeyboardSender::send(const QString& output, int k)
{
    if (!m_window)
        return true;
    const ChatMessage* next = messageAfter(k);
    if (m_typer.autoType()) {
        // Brings the prepared text up to the cursor before anything is posted from it.
        m_typer.follow(storedCursor(k));
        logs::message(
            QStringLiteral("Auto Msg! [actStartMsg: %1] [%2]").arg(k).arg(m_typer.actStartString()));
        if (!next)
            return true;
        // Only the actor's own message is posted, or a date row with it; the contact's messages
        // are the operator's to reveal, whatever the bar holds.
        const bool dated = next->style == words::date;
        // A date row is not itself outgoing, so the message behind it decides.
        if (!outgoing(dated ? messageAfter(k + 1) : next))
            return false;
        if (dated)
            datePair(m_typer.actStartString());
        else if (!addOutgoingText(true, k, m_typer.actStartString())) {
            m_typer.restart();
            return true;
        }
        // Reads the cursor from the window again, since k dates from before the post.
        m_typer.moveOn(storedCursor(m_window->actStartingMsg()));
        return true;
    }
    logs::message(QStringLiteral("Free Msg! [actStartMsg: %1] [actHistory.history.count: %2]")
                      .arg(k)
                      .arg(storedCount()));
    if (!next) {
        logs::message(QStringLiteral("Chat Länge erreicht!"));
        return true;
    }
    if (next->style == words::date) {
        logs::message(QStringLiteral("Datum einfügen..."));
        datePair(output);
        return true;
    }
    addOutgoingText(false, k, output);
    return true;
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
    // Only an accepted message moves the cursor; a refused one leaves it where it was.
    m_window->setActStartingMsg(m_window->actStartingMsg() + 1);
    return true;
}
