#pragma once
// What components may ask of the screen switch without knowing the controller.

#include "Scripts/Classes/ChatHistory.h"

#include <QString>

class ScreenSwitch {
public:
    virtual ~ScreenSwitch() = default;
    // Shows (true) or hides (false) the named screen; "BatteryDead" and "Alarm" toggle. `history`
    // is the chat that "Chatwindow" opens.
    virtual void ShowMenu(const QString& menuString, bool menuBool, const ChatHistoryPtr& history = {}) = 0;
    // Opens (true) or closes (false) the operator menu.
    virtual void ShowMainMenu(bool activ) = 0;
};
