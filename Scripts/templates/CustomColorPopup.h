#pragma once
// The popup that adds a colour of the operator's own to the bubble palette: three sliders from
// 0 to 255 and a swatch; Yes appends the opaque colour.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/templates/MenuPopup.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <functional>

class CustomColorPopup : public MenuPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(int red READ red NOTIFY changed)
    Q_PROPERTY(int green READ green NOTIFY changed)
    Q_PROPERTY(int blue READ blue NOTIFY changed)
    Q_PROPERTY(QColor newColor READ newColor NOTIFY changed)
public:
    struct Peers {
        PhoneState& main;
        std::function<void()> updateColors; // rebuilds the palette
        std::function<void()> close;        // removes the topmost popup
    };
    explicit CustomColorPopup(Peers peers, QObject* parent = nullptr);

    int red() const { return m_rgb[0]; }
    int green() const { return m_rgb[1]; }
    int blue() const { return m_rgb[2]; }
    QColor newColor() const { return QColor(m_rgb[0], m_rgb[1], m_rgb[2]); }

    // 0 red, 1 green, 2 blue.
    Q_INVOKABLE void UpdateSlider(int channel, double value);
    void confirm() override { SaveColor(); }
    void SaveColor();

signals:
    void changed();

private:
    Peers m_peers;
    int m_rgb[3] = {0, 0, 0};
};
