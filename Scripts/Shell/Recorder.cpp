#include "Scripts/Shell/Recorder.h"

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/Shell/AudioInput.h"
#include "Scripts/Shell/AudioVisualizer.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/Shell/Navigation.h"
#include "platform/Timer.h"

namespace {
constexpr int frameMs = 16;
}

Recorder::Recorder(Peers peers, QObject* parent)
    : QObject(parent), m_peers(peers), m_second(new Timer(peers.clock, this)),
      m_frame(new Timer(peers.clock, this))
{
    m_second->setRepeating(true);
    m_frame->setRepeating(true);
    connect(m_second, &Timer::timeout, this, &Recorder::tick);
    connect(m_frame, &Timer::timeout, this, &Recorder::frame);
}

Recorder::~Recorder() = default;

AudioVisualizer* Recorder::visualizer() const
{
    return &m_peers.audioVisualizer;
}

void Recorder::setOn(bool on)
{
    if (m_isOn == on)
        return;
    m_isOn = on;
    emit changed();
}

// A recording that hiding ends is stopped as the stop button stops it, so that the recorder comes
// back at 00:00:00 and the next recording counts from the start time. Without one, the counter is
// left alone: the options window, which stays up until its "OK", may be editing it.
void Recorder::stopForHiding()
{
    if (m_isRecording) {
        endRecording();
        m_timerString = RecorderTime::zero;
    }
    m_isOn = false;
    emit changed();
}

void Recorder::toggleRecording()
{
    if (m_isRecording)
        endRecording();
    else
        startRecording();
    if (!m_isRecording)
        m_timerString = RecorderTime::zero;
    emit changed();
}

void Recorder::startRecording()
{
    m_isRecording = true;
    m_peers.audioInput.StartRecording();
    m_peers.audioVisualizer.OpenVisualizer();
    // The first text shows at once; the count goes on a second later.
    m_timerString = m_counter.carry();
    m_second->start(1000);
    m_frame->start(frameMs);
}

void Recorder::endRecording()
{
    m_isRecording = false;
    m_second->stop();
    m_frame->stop();
    m_peers.audioInput.StopRecording();
    m_peers.audioVisualizer.CloseVisualizer();
    m_counter = m_start;
}

void Recorder::tick()
{
    m_counter.seconds += 1;
    m_timerString = m_counter.carry();
    emit changed();
}

void Recorder::frame()
{
    m_peers.audioInput.refresh();
    m_peers.audioVisualizer.show(m_peers.audioInput.spectrum());
}

// Hiding the recorder stops a recording.
void Recorder::back()
{
    m_peers.screens.ShowMenu(QStringLiteral("Rekorder"), false);
    m_peers.screens.ShowMenu(QStringLiteral("HomeScreen"), true);
    m_peers.navigation.NavigationStateChange(QStringLiteral("HomeScreen"));
}

// The window opens on the start time last set, so that its label and the counter its buttons
// edit agree, and "OK" without a press keeps that start time.
void Recorder::openOptions()
{
    endRecording();
    m_counter = m_start;
    m_timerString = RecorderTime::zero;
    m_newStartTime = RecorderTime::text(m_start.hours, m_start.minutes, m_start.seconds);
    m_optionsOn = true;
    emit changed();
}

void Recorder::SetTime(const QString& edit, bool upDown)
{
    m_counter.step(edit, upDown);
    m_newStartTime = m_counter.carry();
    emit changed();
}

// The chosen design goes behind the recorder; a window left open over another screen (the way
// home, the lock) leaves that screen's background alone.
void Recorder::ok()
{
    if (m_isOn)
        m_peers.backgroundHandler.ChangeBG(QStringLiteral("Rekorder"));
    m_timerString = m_newStartTime;
    m_optionsOn = false;
    m_start = m_counter;
    emit changed();
}

void Recorder::reset()
{
    m_newStartTime = RecorderTime::zero;
    m_timerString = RecorderTime::zero;
    m_counter = {};
    m_start = {};
    m_peers.audioVisualizer.setGain(AudioVisualizer::defaultGain);
    emit changed();
}

void Recorder::setGain(double gain)
{
    m_peers.audioVisualizer.setGain(gain);
}

void Recorder::setDesign(int design)
{
    m_peers.main.set(&PhoneState::rekorderDesignValue, design);
}
