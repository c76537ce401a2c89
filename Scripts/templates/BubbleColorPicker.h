#pragma once
// The bubble colours of the chat: two palette indexes, stepped forward and back with wrap-around,
// and a preview of the two bubbles. The palette is the messenger's: defaults, then the
// operator's own colours.

#include "Scripts/Core/PhoneState.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class BubbleColorPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(int inIndex READ inIndex NOTIFY changed)
    Q_PROPERTY(int outIndex READ outIndex NOTIFY changed)
    Q_PROPERTY(QColor inColor READ inColor NOTIFY changed)
    Q_PROPERTY(QColor outColor READ outColor NOTIFY changed)
public:
    explicit BubbleColorPicker(PhoneState& main, QObject* parent = nullptr);

    int inIndex() const { return m_main.inBubbleColor; }
    int outIndex() const { return m_main.outBubbleColor; }
    QColor inColor() const { return m_main.bubbleColor(m_main.inBubbleColor); }
    QColor outColor() const { return m_main.bubbleColor(m_main.outBubbleColor); }

    // One step through a palette of `size` colours, wrapping at both ends.
    static int step(int index, int by, int size);

    Q_INVOKABLE void In_forward() { move(&MainFields::inBubbleColor, 1); }
    Q_INVOKABLE void In_back() { move(&MainFields::inBubbleColor, -1); }
    Q_INVOKABLE void Out_forward() { move(&MainFields::outBubbleColor, 1); }
    Q_INVOKABLE void Out_back() { move(&MainFields::outBubbleColor, -1); }

signals:
    void changed();

private:
    void move(int MainFields::*index, int by);

    PhoneState& m_main;
};
