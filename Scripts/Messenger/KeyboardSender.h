#pragma once
// The chat the keyboard is bound to and what the send and voice buttons post into it, through
// the chat window. The window's cursor counts the invisible first row of an "Empty Chat", so
// the stored message after the cursor is found one place further back there.

#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/Messenger/ChatWindowActions.h"
#include "Scripts/Messenger/KeyboardAutoTyper.h"

class KeyboardSender {
public:
    explicit KeyboardSender(KeyboardAutoTyper& typer) : m_typer(typer) {}

    void attachWindow(ChatWindowActions& window) { m_window = &window; }
    ChatWindowActions* window() const { return m_window; }
    void bind(const ChatHistoryPtr& history) { m_history = history; }

    // The window's cursor as an index of the stored chat.
    int storedCursor(int cursor) const;
    // The stored message after the window's cursor, or none at the chat's end.
    const ChatMessage* messageAfter(int cursor) const;

    // The send button with `output` in the bar and the window's cursor `k`. False when the
    // contact's message is next in an auto-typed chat: nothing is the actor's to send, and the
    // bar keeps its text.
    bool send(const QString& output, int k);
    // The voice button's second press: a voice bubble of `seconds`, the cursor unchanged.
    void sendVoice(int k, int seconds);

private:
    int storedCount() const { return m_history ? int(m_history->history.size()) : 0; }
    // A date row "Heute" and the text behind it, both put into the window's copy.
    void datePair(const QString& text);
    bool addOutgoingText(bool autoMsg, int k, const QString& text);

    KeyboardAutoTyper& m_typer;
    ChatWindowActions* m_window = nullptr;
    ChatHistoryPtr m_history;
};
