// The keyboard's part in the chat window's layout: showing, raising and lowering, the growth
// of the input bar, and the text field that never keeps the focus.

#include "Scripts/Messenger/InternalKeyboard.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Screen.h"

void InternalKeyboard::showKeyboard(bool show)
{
    if (m_shown == show)
        return;
    m_shown = show;
    emit shownChanged();
}

void InternalKeyboard::switchKeyboard()
{
    if (m_bar.toggle()) {
        // Every raise opens on lower-case letters. reset() leaves the emoji page alone, so that is
        // closed separately; lowering keeps the modes as they are.
        m_modes.reset();
        if (m_modes.emojis)
            m_modes.toggleEmojis();
        emit modesChanged();
    }
    // Must follow toggle(), because the start point depends on the new position, and must precede
    // the window's adjustment so that chatstartpoint() is already current.
    m_chatstartpoint = updateStartpoint(0);
    emit placementChanged();
    if (ChatWindowActions* window = m_sender.window())
        window->AdjustHistoryPanelHeight(false);
}

void InternalKeyboard::AdjustInputFieldHeight()
{
    // The first call arms the watch; from then on setInputFieldSize() comes here with each
    // reported size.
    m_watching = true;
    if (!m_fieldSeen || !m_bar.fieldResized(m_inputFieldVector))
        return;
    // Called for its side effect, copying the grown bar height into inputFieldHeight(). The result
    // is dropped because the bar's lower edge does not depend on its height.
    updateStartpoint(0);
    emit placementChanged();
    if (ChatWindowActions* window = m_sender.window())
        window->AdjustHistoryPanelHeight(true);
}

void InternalKeyboard::inputTapped()
{
    switchKeyboard();
    deselectAfterFrame(false);
}

void InternalKeyboard::setInputFieldSize(double width, double height)
{
    m_fieldSeen = true;
    m_inputFieldVector = QSizeF(width, height);
    if (m_watching)
        AdjustInputFieldHeight();
}

void InternalKeyboard::DeselectNextFrame()
{
    deselectAfterFrame(true);
}

void InternalKeyboard::deselectAfterFrame(bool log)
{
    // At 60 frames per second this gives 16 ms; the lower bound of 1 prevents a division by zero.
    const int frameMs = 1000 / std::max(1, m_p.screen.targetFrameRate());
    m_p.clock.singleShot(frameMs, this, [this, log] {
        if (!m_fieldSeen) {
            if (log)
                logs::message(QStringLiteral("DeselectNextFrame: no input field!"));
            return;
        }
        emit deselectRequested();
        if (log)
            logs::message(QStringLiteral("Deselected!"));
    });
}
