#include "platform/Microphone.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

Microphone::Microphone(QObject* parent) : QObject(parent) {}

Microphone::~Microphone()
{
    Microphone::stop();
}

QStringList Microphone::devices() const
{
    QStringList names;
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        names << device.description();
    return names;
}

bool Microphone::start(const QString& name)
{
    stop();
    QAudioDevice chosen;
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        if (device.description() == name) {
            chosen = device;
            break;
        }
    if (chosen.isNull())
        return false;
    // Samples at the rate the phone plays at, as floats where the device gives them.
    QAudioFormat format = chosen.preferredFormat();
    const int outputRate = QMediaDevices::defaultAudioOutput().preferredFormat().sampleRate();
    QAudioFormat wanted = format;
    if (outputRate > 0)
        wanted.setSampleRate(outputRate);
    wanted.setSampleFormat(QAudioFormat::Float);
    if (chosen.isFormatSupported(wanted))
        format = wanted;
    else if (format.sampleFormat() != QAudioFormat::Float) {
        format.setSampleFormat(QAudioFormat::Int16);
        if (!chosen.isFormatSupported(format))
            return false;
    }
    m_floatSamples = format.sampleFormat() == QAudioFormat::Float;
    m_channels = std::max(1, format.channelCount());
    m_source = std::make_unique<QAudioSource>(chosen, format);
    m_input = m_source->start();
    if (!m_input) {
        m_source.reset();
        return false;
    }
    connect(m_input, &QIODevice::readyRead, this, &Microphone::readAvailable);
    setCapturing(true, format.sampleRate());
    return true;
}

void Microphone::stop()
{
    if (m_source) {
        m_source->stop();
        m_source.reset();
        m_input = nullptr;
    }
    setCapturing(false, m_sampleRate);
}

void Microphone::readAvailable()
{
    if (!m_input)
        return;
    const QByteArray bytes = m_input->readAll();
    if (m_floatSamples) {
        const auto* samples = reinterpret_cast<const float*>(bytes.constData());
        received(samples, bytes.size() / qsizetype(sizeof(float)) / m_channels, m_channels);
        return;
    }
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype count = bytes.size() / qsizetype(sizeof(qint16));
    std::vector<float> converted(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        converted[std::size_t(i)] = samples[i] / 32768.0f;
    received(converted.data(), count / m_channels, m_channels);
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
