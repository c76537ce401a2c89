#include "platform/Microphone.h"

#include "platform/MicrophoneCapture.h"

Microphone::Microphone(QObject* parent) : QObject(parent) {}

Microphone::~Microphone()
{
    Microphone::stop();
    if (!m_capture)
        return;
    MicrophoneCapture* capture = m_capture;
    QMetaObject::invokeMethod(
        capture, [capture] { delete capture; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void Microphone::startFirst()
{
    stop();
    // The thread is made at the first recording, so that the phone's start-up pays nothing.
    if (!m_capture) {
        m_capture = new MicrophoneCapture;
        m_capture->moveToThread(&m_thread);
        connect(m_capture, &MicrophoneCapture::opened, this, &Microphone::captureOpened);
        connect(m_capture, &MicrophoneCapture::samples, this, &Microphone::captureSamples);
        m_thread.setObjectName(QStringLiteral("Microphone"));
        m_thread.start();
    }
    MicrophoneCapture* capture = m_capture;
    const int generation = ++m_generation;
    QMetaObject::invokeMethod(capture, [capture, generation] { capture->open(generation); });
}

void Microphone::stop()
{
    ++m_generation;
    if (m_capture) {
        MicrophoneCapture* capture = m_capture;
        QMetaObject::invokeMethod(capture, [capture] { capture->close(); });
    }
    setCapturing(false, m_sampleRate);
}

void Microphone::captureOpened(int generation, const QString& device, bool ok, int sampleRate)
{
    if (generation != m_generation)
        return;
    if (ok)
        setCapturing(true, sampleRate);
    emit opened(device, ok);
}

void Microphone::captureSamples(int generation, const QList<float>& firstChannel)
{
    if (generation == m_generation && m_capturing)
        received(firstChannel.constData(), firstChannel.size(), 1);
}

void Microphone::received(const float* samples, qsizetype frames, int channels)
{
    for (qsizetype frame = 0; frame < frames; ++frame) {
        m_ring[m_next] = samples[frame * channels];
        m_next = (m_next + 1) % m_ring.size();
        m_count = std::min(m_count + 1, m_ring.size());
    }
    if (frames > 0)
        emit samplesArrived();
}

void Microphone::setCapturing(bool capturing, int sampleRate)
{
    m_capturing = capturing;
    m_sampleRate = sampleRate;
    if (!capturing) {
        m_count = 0;
        m_next = 0;
    }
}

std::vector<float> Microphone::newest() const
{
    std::vector<float> window;
    window.reserve(m_count);
    const std::size_t size = m_ring.size();
    for (std::size_t i = 0; i < m_count; ++i)
        window.push_back(m_ring[(m_next + size - m_count + i) % size]);
    return window;
}
