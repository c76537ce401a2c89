#include "platform/MicrophoneCapture.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>

MicrophoneCapture::MicrophoneCapture() = default;

MicrophoneCapture::~MicrophoneCapture()
{
    close();
}

void MicrophoneCapture::open(int generation)
{
    close();
    m_generation = generation;
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    if (inputs.isEmpty()) {
        emit opened(generation, QString(), false, 0);
        return;
    }
    const QAudioDevice& chosen = inputs.first();
    // Samples at the rate the phone plays at, as floats where the device gives them.
    QAudioFormat format = chosen.preferredFormat();
    const int outputRate = QMediaDevices::defaultAudioOutput().preferredFormat().sampleRate();
    QAudioFormat wanted = format;
    if (outputRate > 0)
        wanted.setSampleRate(outputRate);
    wanted.setSampleFormat(QAudioFormat::Float);
    bool usable = true;
    if (chosen.isFormatSupported(wanted))
        format = wanted;
    else if (format.sampleFormat() != QAudioFormat::Float) {
        format.setSampleFormat(QAudioFormat::Int16);
        usable = chosen.isFormatSupported(format);
    }
    if (usable) {
        m_floatSamples = format.sampleFormat() == QAudioFormat::Float;
        m_channels = std::max(1, format.channelCount());
        m_source = std::make_unique<QAudioSource>(chosen, format);
        m_input = m_source->start();
        if (m_input)
            connect(m_input, &QIODevice::readyRead, this, &MicrophoneCapture::readAvailable);
        else
            m_source.reset();
    }
    emit opened(generation, chosen.description(), m_input != nullptr, format.sampleRate());
}

void MicrophoneCapture::close()
{
    if (!m_source)
        return;
    m_source->stop();
    m_source.reset();
    m_input = nullptr;
}

void MicrophoneCapture::readAvailable()
{
    if (!m_input)
        return;
    const QByteArray bytes = m_input->readAll();
    QList<float> firstChannel;
    if (m_floatSamples) {
        const auto* samples = reinterpret_cast<const float*>(bytes.constData());
        const qsizetype frames = bytes.size() / qsizetype(sizeof(float)) / m_channels;
        firstChannel.reserve(frames);
        for (qsizetype frame = 0; frame < frames; ++frame)
            firstChannel.append(samples[frame * m_channels]);
    } else {
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        const qsizetype frames = bytes.size() / qsizetype(sizeof(qint16)) / m_channels;
        firstChannel.reserve(frames);
        for (qsizetype frame = 0; frame < frames; ++frame)
            firstChannel.append(samples[frame * m_channels] / 32768.0f);
    }
    if (!firstChannel.isEmpty())
        emit samples(m_generation, firstChannel);
}
