#pragma once
// The pulsing rings behind the answer and decline buttons while an incoming call rings: each
// grows to one and a half times its size and fades out within a second, over and over. The
// view plays the loop; this keeps whether it plays and starts it from its beginning.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CallRings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the phone screen")
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    // Counts the starts, so that every start rewinds the loop.
    Q_PROPERTY(int starts READ starts NOTIFY changed)
    Q_PROPERTY(int pulseDuration READ pulseDuration CONSTANT)
    Q_PROPERTY(double grownSize READ grownSize CONSTANT)
public:
    // How long one pulse lasts and how far a ring grows.
    static constexpr int pulseMs = 1000;
    static constexpr double growth = 1.5;

    using QObject::QObject;

    void StartCallBtnAnimations();
    void StopCallBtnAnimations();

    static int pulseDuration() { return pulseMs; }
    static double grownSize() { return growth; }
    bool playing() const { return m_playing; }
    int starts() const { return m_starts; }

signals:
    void changed();

private:
    bool m_playing = false;
    int m_starts = 0;
};
