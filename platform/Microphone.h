#pragma once
// The device's microphone. It captures the first channel into a window of the newest samples,
// which the recorder's level bars are drawn from; nothing is played back or kept. The device is
// listed and opened on a capture thread, so no frame waits for it: the outcome and the samples
// arrive on the event loop when the device has them.

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <vector>

class MicrophoneCapture;

class Microphone : public QObject {
    Q_OBJECT
public:
    explicit Microphone(QObject* parent = nullptr);
    ~Microphone() override;

    // Starts capturing from the first microphone; `opened` tells how it went.
    virtual void startFirst();
    virtual void stop();

    bool capturing() const { return m_capturing; }
    int sampleRate() const { return m_sampleRate; }
    // The newest samples, oldest first: as many as have come, up to `windowSize`.
    std::vector<float> newest() const;
    static constexpr int windowSize = 1024;

signals:
    // `device` is empty when the phone has no microphone.
    void opened(const QString& device, bool ok);
    void samplesArrived();

protected:
    // Takes the first channel of interleaved samples.
    void received(const float* samples, qsizetype frames, int channels);
    void setCapturing(bool capturing, int sampleRate);

private:
    void captureOpened(int generation, const QString& device, bool ok, int sampleRate);
    void captureSamples(int generation, const QList<float>& firstChannel);

    QThread m_thread;
    MicrophoneCapture* m_capture = nullptr;
    // Counts the openings and stops, so that news of an opening already stopped is dropped.
    int m_generation = 0;
    std::vector<float> m_ring = std::vector<float>(windowSize, 0.0f);
    std::size_t m_next = 0;
    std::size_t m_count = 0;
    int m_sampleRate = 0;
    bool m_capturing = false;
};
