#pragma once
// The microphone's side of the capture, on a thread of its own: listing the devices and opening
// one cost the platform's audio several milliseconds the first time, which a frame cannot spare.
// It hands the first channel of what it hears back as plain samples.

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAudioSource;
class QIODevice;

class MicrophoneCapture : public QObject {
    Q_OBJECT
public:
    MicrophoneCapture();
    ~MicrophoneCapture() override;

    // Opens the first microphone for the opening numbered `generation`.
    void open(int generation);
    void close();

signals:
    // `device` is empty when there is no microphone.
    void opened(int generation, const QString& device, bool ok, int sampleRate);
    void samples(int generation, const QList<float>& firstChannel);

private:
    void readAvailable();

    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_input = nullptr;
    int m_generation = 0;
    int m_channels = 1;
    bool m_floatSamples = true;
};
