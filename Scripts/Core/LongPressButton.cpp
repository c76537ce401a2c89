#include "Scripts/Core/LongPressButton.h"

#include "platform/Log.h"

#include <cmath>

LongPressButton::LongPressButton(QObject* parent) : QObject(parent) {}

void LongPressButton::setClock(Clock* clock)
{
    if (m_clock == clock)
        return;
    m_clock = clock;
    m_timer.reset();
    if (clock) {
        m_timer = std::make_unique<Timer>(*clock);
        connect(m_timer.get(), &Timer::timeout, this, [this] {
            if (!m_down || m_triggered)
                return;
            m_triggered = true;
            emit stateChanged();
            emit longPress();
        });
    }
    emit clockChanged();
}

void LongPressButton::pointerDown()
{
    m_down = true;
    m_triggered = false;
    emit stateChanged();
    // The press counts as long only once the threshold has strictly passed.
    if (m_timer)
        m_timer->start(int(std::floor(longPressThreshold * 1000)) + 1);
}

void LongPressButton::pointerUp()
{
    m_down = false;
    if (m_timer)
        m_timer->stop();
    emit stateChanged();
}

void LongPressButton::pointerExit()
{
    pointerUp();
}

void ButtonClickHandler::OnClick()
{
    if (longPress && !longPress->longPressTriggered())
        logs::message(QStringLiteral("Normaler Button-Klick"));
}
