#pragma once
// The voice recorder: a record button, a running time and level bars that move with the
// microphone, and an options window for the time the counter starts from, the bars' height and
// the background. It stores nothing: the microphone only feeds the bars.

#include "Scripts/Shell/RecorderTime.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AudioInput;
class AudioVisualizer;
class BackgroundHandler;
class Clock;
class Navigation;
class PhoneState;
class ScreenSwitch;
class Timer;

class Recorder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(bool optionsOn READ optionsOn NOTIFY changed)
    Q_PROPERTY(QString timerString READ timerString NOTIFY changed)
    Q_PROPERTY(QString newStartTime READ newStartTime NOTIFY changed)
    Q_PROPERTY(QStringList designStrings READ designStrings CONSTANT)
    Q_PROPERTY(AudioVisualizer* visualizer READ visualizer CONSTANT)
public:
    struct Peers {
        PhoneState& main;
        ScreenSwitch& screens;
        Navigation& navigation;
        BackgroundHandler& backgroundHandler;
        AudioInput& audioInput;
        AudioVisualizer& audioVisualizer;
        Clock& clock;
    };
    explicit Recorder(Peers peers, QObject* parent = nullptr);
    ~Recorder() override;

    bool isOn() const { return m_isOn; }
    bool isRecording() const { return m_isRecording; }
    bool optionsOn() const { return m_optionsOn; }
    QString timerString() const { return m_timerString; }
    QString newStartTime() const { return m_newStartTime; }
    QStringList designStrings() const { return {QStringLiteral("Rot"), QStringLiteral("Schwarz")}; }
    AudioVisualizer* visualizer() const;
    const RecorderTime& counter() const { return m_counter; }
    const RecorderTime& startTime() const { return m_start; }

    // The screen switch shows the recorder, and stops a recording when it hides it.
    void setOn(bool on);
    void stopForHiding();

    // The record button and the text button.
    Q_INVOKABLE void toggleRecording();
    Q_INVOKABLE void back();
    Q_INVOKABLE void openOptions();
    // `edit` "hour", "minute" or "second"; `upDown` true adds one.
    Q_INVOKABLE void SetTime(const QString& edit, bool upDown);
    Q_INVOKABLE void ok();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void setGain(double gain);
    Q_INVOKABLE void setDesign(int design);

signals:
    void changed();

private:
    void startRecording();
    // Ends the capture, the bars and the count, and puts the counter back to the start time.
    void endRecording();
    void tick();
    void frame();

    Peers m_peers;
    Timer* m_second;
    Timer* m_frame;
    RecorderTime m_counter;
    RecorderTime m_start;
    QString m_timerString = RecorderTime::zero;
    QString m_newStartTime = RecorderTime::zero;
    bool m_isOn = false;
    bool m_isRecording = false;
    bool m_optionsOn = false;
};
