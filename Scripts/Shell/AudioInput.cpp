/*
 * Runs the microphone's capture for the recorder and turns its newest samples into a spectrum.
 * StartRecording asks for the permission and starts the microphone, whose opened signal reports
 * the device; refresh computes a new spectrum only while the microphone captures.
 */
#include "Scripts/Shell/AudioInput.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Microphone.h"

AudioInput::AudioInput(Microphone& microphone, QObject* parent) : QObject(parent), m_microphone(microphone)
{
    connect(&m_microphone, &Microphone::opened, this, &AudioInput::microphoneOpened);
}

AudioInput::~AudioInput()
{
    m_microphone.stop();
}

void AudioInput::StartRecording()
{
    device::requestPermission(device::permissions::recordAudio);
    m_microphone.startFirst();
}

void AudioInput::microphoneOpened(const QString& device, bool ok)
{
    // An empty name keeps the device selected before.
    if (device.isEmpty())
        return;
    m_selectedDevice = device;
    if (!ok)
        logs::warning(QStringLiteral("Microphone could not be opened: ") + m_selectedDevice);
}

void AudioInput::StopRecording()
{
    m_microphone.stop();
    // Cleared so that the last levels do not outlast the recording.
    m_spectrum.clear();
}

void AudioInput::refresh()
{
    if (!m_microphone.capturing())
        return;
    const std::vector<float> window = m_microphone.newest();
    m_spectrum.compute(window);
}

bool AudioInput::capturing() const
{
    return m_microphone.capturing();
}

int AudioInput::sampleRate() const
{
    return m_microphone.sampleRate();
}
