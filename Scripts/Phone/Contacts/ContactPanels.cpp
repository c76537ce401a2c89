#include "Scripts/Phone/Contacts/ContactPanels.h"

#include "Scripts/Phone/Contacts/ContactEditor.h"

ContactPanels::ContactPanels(Clock& clock, ContactEditor& editor, QObject* parent)
    : QObject(parent), m_editor(editor), m_showInfo(clock)
{
    connect(&m_showInfo, &Timer::timeout, this, [this] {
        if (!m_opening)
            return;
        State grown = state(m_opening.get());
        grown.isOpen = true;
        set(std::exchange(m_opening, nullptr), grown);
    });
}

ContactPanels::State ContactPanels::state(const Contact* panel) const
{
    const auto found = m_states.find(panel);
    return found == m_states.end() ? State{} : found->second;
}

void ContactPanels::set(const ContactPtr& panel, State state)
{
    // A closed panel keeps no state, so a later record at the same address starts closed.
    if (!state.expanded && !state.isOpen && state.animated)
        m_states.erase(panel.get());
    else
        m_states[panel.get()] = state;
    emit panelChanged(panel);
}

// The closing clip hides the info part at its start and shrinks the panel back.
void ContactPanels::playBack(const ContactPtr& panel)
{
    if (m_opening == panel) {
        m_showInfo.stop();
        m_opening.reset();
    }
    // The clip starts at twice the height, also on a panel that was closed at once.
    if (const State now = state(panel.get()); !now.expanded || !now.animated) {
        set(panel, {true, false, false});
        set(panel, {true, false, true});
    }
    set(panel, {false, false, true});
}

void ContactPanels::PlayPanelAnimation(const ContactPtr& activePanel)
{
    if (!activePanel)
        return;
    if (state(activePanel.get()).isOpen) {
        playBack(activePanel);
        m_lastPanel.reset();
        return;
    }
    if (const ContactPtr last = m_lastPanel) {
        playBack(last);
        if (m_editor.isEnabledForEdit(last.get()))
            m_editor.CancelEditContact(last);
    }
    set(activePanel, {true, false, true});
    m_opening = activePanel;
    m_showInfo.start(durationMs);
    m_lastPanel = activePanel;
}

void ContactPanels::ResetPanelAnimation()
{
    const ContactPtr last = m_lastPanel;
    if (!last)
        return;
    if (m_opening == last) {
        m_showInfo.stop();
        m_opening.reset();
    }
    // Not animated: the size is set, not played, so the flag goes first.
    set(last, {state(last.get()).expanded, false, false});
    set(last, {false, false, false});
    if (m_editor.isEnabledForEdit(last.get()))
        m_editor.CancelEditContact(last);
}

void ContactPanels::clear()
{
    m_showInfo.stop();
    m_opening.reset();
    m_lastPanel.reset();
    m_states.clear();
}
