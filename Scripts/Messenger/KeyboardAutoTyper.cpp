/*
 * Feeds a stored chat's outgoing messages to the keys piece by piece. bind() drops the old chat's
 * progress and lets follow() pick the first outgoing message after the cursor; nextPiece() then
 * cuts from that text at m_currentChar. After a post, moveOn() runs the same search from the new
 * cursor. m_preparedIndex ties the text to its place in the history, so typing progress is lost
 * only when a different message is picked.
 */
#include "Scripts/Messenger/KeyboardAutoTyper.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/EmojiSheet.h"
#include "platform/Log.h"

void KeyboardAutoTyper::bind(const ChatHistoryPtr& history, int cursor)
{
    m_history = history;
    m_autoType = history && history->autoType;
    m_preparedIndex = -1;
    m_actStartString.clear();
    m_currentChar = 0;
    if (m_autoType)
        follow(cursor);
}

bool KeyboardAutoTyper::follow(int cursor)
{
    if (!m_history)
        return false;
    const auto& messages = m_history->history;
    // A cursor of -1 or lower starts the search at the first message.
    for (int i = std::max(0, cursor + 1); i < int(messages.size()); ++i) {
        const ChatMessage& message = messages[std::size_t(i)];
        if (message.state != words::out || message.style == words::date)
            continue;
        // Finding the same message again must not touch m_currentChar, or following the cursor in
        // mid-message would restart the text.
        if (i != m_preparedIndex) {
            m_preparedIndex = i;
            m_actStartString = message.message;
            m_currentChar = 0;
        }
        return true;
    }
    return false;
}

QString KeyboardAutoTyper::nextPiece(const QString& output)
{
    if (m_currentChar >= m_actStartString.size() || output == m_actStartString)
        return {};
    // One step is a whole tag, or a whole character however many units it takes.
    const int step = PatternFromPosition(m_actStartString, m_currentChar)
                         ? int(ExtractFirstPattern(m_actStartString, m_currentChar)->size())
                         : emoji::stepAt(m_actStartString, m_currentChar);
    // The position advances by the same step as the cut: a five-unit tag at position 2 moves it to
    // 7, so a tag is never split between two keys.
    const QString piece = m_actStartString.mid(m_currentChar, step);
    m_currentChar += step;
    return piece;
}

void KeyboardAutoTyper::moveOn(int cursor)
{
    if (!follow(cursor))
        logs::message(QStringLiteral("End of Autotype Strings!"));
}

bool KeyboardAutoTyper::PatternFromPosition(const QString& input, int startPosition)
{
    return emoji::tagAt(input, startPosition).has_value();
}

std::optional<QString> KeyboardAutoTyper::ExtractFirstPattern(const QString& input, int startPosition)
{
    const auto span = emoji::firstTagFrom(input, startPosition);
    if (!span)
        return std::nullopt;
    return input.mid(span->position, span->length);
}
