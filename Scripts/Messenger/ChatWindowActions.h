#pragma once
// What the on-screen keyboard asks of the chat window it belongs to: the playback cursor, and
// placing and inserting the messages the actor sends.

#include <QString>

class ChatWindowActions {
public:
    virtual ~ChatWindowActions() = default;

    // The index, in the window's copy of the chat, of the last message on show.
    virtual int actStartingMsg() const = 0;
    virtual void setActStartingMsg(int cursor) = 0;
    // Appends a bubble without storing it; false when the window refused it (no chat built, or
    // not the active chat, which the window reports itself).
    virtual bool AddMsg(const QString& msgState, const QString& msgStyle, bool autoMsg, int startInt,
                        int vmTime, const QString& msg) = 0;
    // Puts a message into the window's copy after the cursor, moves the cursor on and adds its
    // bubble below the others.
    virtual void AddHistoryMessage(const QString& state, const QString& style, const QString& msgString,
                                   int msgTime) = 0;
    // Fits the history above the input bar.
    virtual void AdjustHistoryPanelHeight(bool force) = 0;
};
