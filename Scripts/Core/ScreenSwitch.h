#pragma once
// What components may ask of the screen switch without knowing the controller.

class ScreenSwitch {
public:
    virtual ~ScreenSwitch() = default;
    // Opens (true) or closes (false) the operator menu.
    virtual void ShowMainMenu(bool activ) = 0;
};
