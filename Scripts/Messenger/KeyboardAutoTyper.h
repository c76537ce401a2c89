#pragma once
// The prepared text of an auto-typed chat: which outgoing message the actor's keys type next,
// and how far it has been typed. Whatever key is touched, it hands out the next character, and
// an emoji tag as a whole.

#include "Scripts/Classes/ChatHistory.h"

#include <QString>

#include <optional>

class KeyboardAutoTyper {
public:
    // Binds to a stored chat; `cursor` is the index, in the stored chat, of the last message on show.
    void bind(const ChatHistoryPtr& history, int cursor);
    bool autoType() const { return m_autoType; }

    // Keeps the prepared text on the first outgoing message after `cursor`, wherever the cursor
    // went since (the unread count on opening, a rebuild), so that no message is typed twice or
    // skipped. With none left the last one stays; false then.
    bool follow(int cursor);
    // What a key appends to `output` while the prepared message is the next one: its next
    // character or tag; nothing once it is typed out.
    QString nextPiece(const QString& output);
    // After a send: the next outgoing message after `cursor`; logs when there is none.
    void moveOn(int cursor);
    // A send the window refused emptied the bar: the prepared text is typed from its start again.
    void restart() { m_currentChar = 0; }
    const QString& actStartString() const { return m_actStartString; }
    int currentChar() const { return m_currentChar; }

    // A tag starts exactly at `startPosition` of `input`.
    static bool PatternFromPosition(const QString& input, int startPosition);
    // The first tag of `input` at or after `startPosition`.
    static std::optional<QString> ExtractFirstPattern(const QString& input, int startPosition);

private:
    ChatHistoryPtr m_history;
    bool m_autoType = false;
    int m_preparedIndex = -1; // of the prepared message in the stored chat; -1 for none
    QString m_actStartString;
    int m_currentChar = 0;
};
