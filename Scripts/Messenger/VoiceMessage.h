#pragma once
// The player of a voice bubble. It plays no sound: a tap starts the slider and the counter, a
// second tap pauses them, and at the end both go back to the start.

#include "platform/Clock.h"
#include "platform/Timer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class VoiceMessage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Clock* clock READ clock WRITE setClock NOTIFY changed REQUIRED)
    Q_PROPERTY(int messageTime READ messageTime WRITE setMessageTime NOTIFY changed)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed)
    Q_PROPERTY(double sliderValue READ sliderValue WRITE setSliderValue NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)
public:
    static constexpr int frameMs = 16;

    explicit VoiceMessage(QObject* parent = nullptr);

    Clock* clock() const { return m_clock; }
    void setClock(Clock* clock);
    int messageTime() const { return m_messageTime; }
    void setMessageTime(int seconds);
    bool isPlaying() const { return m_playing; }
    double sliderValue() const { return m_slider; }
    // A drag on the slider; the counter follows it.
    void setSliderValue(double value);
    QString counterText() const { return m_counter; }

    static QString minutesAndSeconds(int seconds);
    // The slider is narrowed by the screen width divided by this, which depends on the width.
    Q_INVOKABLE static int sliderFactorX(int screenWidth);
    Q_INVOKABLE void startMsg();
    Q_INVOKABLE void setZero();

signals:
    void changed();

private:
    void tick();
    void frame();

    QPointer<Clock> m_clock;
    std::unique_ptr<Timer> m_seconds;
    std::unique_ptr<Timer> m_frames;
    int m_messageTime = 0;
    bool m_playing = false;
    double m_slider = 0;
    int m_timerSecond = 0;
    QString m_counter = minutesAndSeconds(0);
};
