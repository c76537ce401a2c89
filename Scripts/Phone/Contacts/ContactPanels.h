#pragma once
// The contact panels' opening and closing: a panel grows to twice its height and then shows its
// number and buttons, and hides them at once when it shrinks back. One panel is open at a time;
// opening another closes the last one and cancels an edit on it.

#include "Scripts/Classes/Contact.h"
#include "platform/Timer.h"

#include <QObject>

#include <map>

class Clock;
class ContactEditor;

class ContactPanels : public QObject {
    Q_OBJECT
public:
    static constexpr int durationMs = 150;
    struct State {
        bool expanded = false; // twice the height, or growing to it
        bool isOpen = false;   // the number and buttons are shown
        bool animated = true;  // false after a close at once
    };

    ContactPanels(Clock& clock, ContactEditor& editor, QObject* parent = nullptr);

    // Opens the panel, or closes it when it is open.
    void PlayPanelAnimation(const ContactPtr& activePanel);
    // Closes the last panel at once and cancels its edit; it stays the last one.
    void ResetPanelAnimation();
    // A new build of the list has made new panels, all closed.
    void clear();

    State state(const Contact* panel) const;
    const ContactPtr& lastPanel() const { return m_lastPanel; }

signals:
    void panelChanged(const ContactPtr& panel);

private:
    void set(const ContactPtr& panel, State state);
    void playBack(const ContactPtr& panel);

    ContactEditor& m_editor;
    std::map<const Contact*, State> m_states;
    ContactPtr m_lastPanel;
    ContactPtr m_opening;
    Timer m_showInfo;
};
