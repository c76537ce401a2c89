/*
 * Plays a voice bubble as an animation driven by two timers on one clock. The frame timer moves
 * the slider, and setSliderValue() derives the whole second from it; the second timer copies that
 * second into the counter text. startMsg() toggles both timers.
 */
#include "Scripts/Messenger/VoiceMessage.h"

#include <cmath>

VoiceMessage::VoiceMessage(QObject* parent) : QObject(parent) {}

QString VoiceMessage::minutesAndSeconds(int seconds)
{
    // Minutes are not wrapped into hours: 125 gives 02:05, 3600 gives 60:00.
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void VoiceMessage::setClock(Clock* clock)
{
    if (m_clock == clock)
        return;
    m_clock = clock;
    m_seconds.reset();
    m_frames.reset();
    // Without a clock both timers stay null, so startMsg() checks each before use and then only
    // changes the flag and the text.
    if (clock) {
        m_seconds = std::make_unique<Timer>(*clock);
        m_frames = std::make_unique<Timer>(*clock);
        // Only the frame timer repeats by itself; tick() starts the second timer again each time,
        // so that it can end at the last second.
        m_frames->setRepeating(true);
        connect(m_seconds.get(), &Timer::timeout, this, &VoiceMessage::tick);
        connect(m_frames.get(), &Timer::timeout, this, &VoiceMessage::frame);
    }
    emit changed();
}

void VoiceMessage::setMessageTime(int seconds)
{
    m_messageTime = std::max(0, seconds);
    m_counter = minutesAndSeconds(m_messageTime);
    emit changed();
}

void VoiceMessage::setSliderValue(double value)
{
    // Clamping lets frame() overshoot: at 4.99 of 5 seconds, the next step of 0.016 lands on
    // exactly 5, which tick() takes as the end.
    m_slider = std::clamp(value, 0.0, double(m_messageTime));
    m_timerSecond = int(std::nearbyint(m_slider));
    emit changed();
}

void VoiceMessage::startMsg()
{
    m_playing = !m_playing;
    if (!m_playing) {
        if (m_seconds)
            m_seconds->stop();
        if (m_frames)
            m_frames->stop();
    } else {
        m_counter = minutesAndSeconds(m_timerSecond);
        if (m_seconds)
            m_seconds->start(1000);
        if (m_frames)
            m_frames->start(frameMs);
    }
    emit changed();
}

void VoiceMessage::frame()
{
    setSliderValue(m_slider + frameMs / 1000.0);
}

void VoiceMessage::tick()
{
    // The counter shows the seconds the slider has played. The slider already follows the
    // clock, so a second counted on top of it would show the counter a second ahead.
    if (m_slider >= m_messageTime) {
        m_timerSecond = 0;
        m_slider = 0;
        m_counter = minutesAndSeconds(m_messageTime);
        // startMsg() toggles, so called while playing it stops both timers and emits the change.
        startMsg();
        return;
    }
    m_counter = minutesAndSeconds(m_timerSecond);
    emit changed();
    m_seconds->start(1000);
}

void VoiceMessage::setZero()
{
    m_timerSecond = 0;
    m_playing = false;
    m_counter = minutesAndSeconds(m_messageTime);
    emit changed();
}

int VoiceMessage::sliderFactorX(int screenWidth)
{
    // A larger factor narrows the slider less: a width of 720 gives 60 and takes off 12, a width
    // of 1080 gives 20 and takes off 54.
    if (screenWidth < 720)
        return 30;
    return screenWidth <= 1078 ? 60 : 20;
}
