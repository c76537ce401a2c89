#pragma once
// The brightness panel: a slider from 0 to 1 that the operator drags or moves with the keys 1
// and 2 held, one hundredth per frame.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "platform/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Keyboard;
class Screen;

class BrightnessControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
public:
    struct Peers {
        PhoneState& main;
        BackgroundHandler& backgroundHandler;
        Keyboard& keyboard;
        Clock& clock;
        const Screen& screen;
    };
    explicit BrightnessControl(Peers peers, QObject* parent = nullptr);

    double value() const { return m_value; }
    // The slider moved: the brightness, and the value the black screen restores, follow it.
    void setValue(double value);

signals:
    void valueChanged();

private:
    void frameStep();
    void keysChanged();

    Peers m_p;
    Timer m_frames;
    double m_value = 1.0;
};
