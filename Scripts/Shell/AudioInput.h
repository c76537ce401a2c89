#pragma once
// The recorder's ear: it starts and ends the microphone's capture and keeps the spectrum of
// what it hears, refreshed once a frame while the recorder records.

#include "platform/Spectrum.h"

#include <QObject>
#include <QString>

class Microphone;

class AudioInput : public QObject {
    Q_OBJECT
public:
    explicit AudioInput(Microphone& microphone, QObject* parent = nullptr);
    // A microphone that outlives the scene is not left capturing.
    ~AudioInput() override;

    // Without a microphone nothing starts, and the spectrum stays silent. The microphone opens
    // on its own thread and is heard from the frame after.
    void StartRecording();
    void StopRecording();
    // One frame's look at the newest samples.
    void refresh();

    const std::vector<float>& spectrum() const { return m_spectrum.levels(); }
    const QString& selectedDevice() const { return m_selectedDevice; }
    bool capturing() const;
    int sampleRate() const;

private:
    void microphoneOpened(const QString& device, bool ok);

    Microphone& m_microphone;
    Spectrum m_spectrum;
    QString m_selectedDevice;
};
