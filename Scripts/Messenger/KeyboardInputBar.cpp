/*
 * Keeps the raised or lowered state and the bar's height, and derives the edges from them. A
 * height set by fieldResized() reaches inputFieldHeight() only with the next updateStartpoint().
 */
#include "Scripts/Messenger/KeyboardInputBar.h"

KeyboardInputBar::KeyboardInputBar(const KeyboardMetrics& metrics)
    : m_metrics(metrics), m_barHeight(metrics.inputBarHeight),
      m_inputFieldStartVector(metrics.fieldWidth, metrics.fieldHeight),
      m_actInputFieldVector(m_inputFieldStartVector)
{
}

bool KeyboardInputBar::toggle()
{
    m_isActive = !m_isActive;
    return m_isActive;
}

double KeyboardInputBar::keyboardBottom() const
{
    return m_isActive ? m_metrics.navigationHeight : -m_metrics.keyboardHeight;
}

double KeyboardInputBar::barBottom() const
{
    return m_isActive ? m_metrics.keyboardHeight + m_metrics.navigationHeight : m_metrics.navigationHeight;
}

double KeyboardInputBar::updateStartpoint(double input)
{
    m_inputFieldHeight = m_barHeight;
    return barBottom() + (m_isActive ? input : 0);
}

bool KeyboardInputBar::fieldResized(QSizeF size)
{
    if (size == m_actInputFieldVector)
        return false;
    m_actInputFieldVector = size;
    // Measured from the starting height, not the previous size, so repeated reports do not add up:
    // bar 160, field 112 grown to 150 gives 198.
    m_barHeight = m_metrics.inputBarHeight + (size.height() - m_inputFieldStartVector.height());
    return true;
}
