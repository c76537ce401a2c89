#pragma once
// The counter of a pretend voice message: from the first press of the voice button it counts
// whole seconds of real time and shows them as mm:ss, until the second press takes the count.

#include "platform/Timer.h"

#include <QObject>
#include <QString>

class KeyboardVoiceCounter : public QObject {
    Q_OBJECT
public:
    explicit KeyboardVoiceCounter(Clock& clock, QObject* parent = nullptr);

    // RecordCounter: starts at 00:00. A counter already running starts over.
    void start();
    // Ends the recording; returns the seconds counted.
    int stop();
    bool recording() const { return m_timer.isActive(); }
    int vmAllTime() const { return m_seconds; }
    const QString& vmTimer() const { return m_text; }

signals:
    // Every second while recording, and once at the start.
    void ticked(const QString& vmTimer);

private:
    void tick();

    Timer m_timer;
    int m_seconds = 0;
    QString m_text;
};
