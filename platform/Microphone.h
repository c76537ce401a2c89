#pragma once
// The device's microphone. It captures the first channel into a window of the newest samples,
// which the recorder's level bars are drawn from; nothing is played back or kept. Opening it
// does not wait for the first samples: they arrive on the event loop when the device has them.

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QAudioSource;
class QIODevice;

class Microphone : public QObject {
    Q_OBJECT
public:
    explicit Microphone(QObject* parent = nullptr);
    ~Microphone() override;

    // The names of the microphones, the first one first; empty without any.
    virtual QStringList devices() const;
    // Starts capturing from the named microphone; false when it cannot be opened.
    virtual bool start(const QString& device);
    virtual void stop();

    bool capturing() const { return m_capturing; }
    int sampleRate() const { return m_sampleRate; }
    // The newest samples, oldest first: as many as have come, up to `windowSize`.
    std::vector<float> newest() const;
    static constexpr int windowSize = 1024;

signals:
    void samplesArrived();

protected:
    // Takes the first channel of interleaved samples.
    void received(const float* samples, qsizetype frames, int channels);
    void setCapturing(bool capturing, int sampleRate);

private:
    void readAvailable();

    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_input = nullptr;
    std::vector<float> m_ring = std::vector<float>(windowSize, 0.0f);
    std::size_t m_next = 0;
    std::size_t m_count = 0;
    int m_channels = 1;
    int m_sampleRate = 0;
    bool m_capturing = false;
    bool m_floatSamples = true;
};
