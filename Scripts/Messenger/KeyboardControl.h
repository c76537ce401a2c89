#pragma once
// What the chat window asks of the on-screen keyboard: showing it, raising and lowering it,
// binding it to the chat, and the heights the history must stay clear of.

#include "Scripts/Classes/ChatHistory.h"

class KeyboardControl {
public:
    virtual ~KeyboardControl() = default;
    virtual void showKeyboard(bool show) = 0;
    virtual void switchKeyboard() = 0;
    virtual void setActiveHistory(const ChatHistoryPtr& newHistory) = 0;
    virtual bool isActive() const = 0;
    virtual double inputFieldHeight() const = 0;
    virtual double chatstartpoint() const = 0;
    virtual double navigationHeight() const = 0;
    // The window placed a bubble: the keyboard's copy of the cursor moves on.
    virtual void bubblePlaced() = 0;
    // The input bar's growth watch, started when the window opens.
    virtual void AdjustInputFieldHeight() = 0;
    // Applies the active skin's colours again.
    virtual void setKeyboardColors() = 0;
};
