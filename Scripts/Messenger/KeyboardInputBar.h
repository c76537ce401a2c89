#pragma once
// Where the keyboard and its input bar stand: raised above the navigation bar or lowered out of
// sight, and how tall the bar has grown with the lines of its text field. The chat window fits
// its history above what this reports.

#include "Scripts/Messenger/KeyboardMetrics.h"

#include <QSizeF>

class KeyboardInputBar {
public:
    explicit KeyboardInputBar(const KeyboardMetrics& metrics);

    bool isActive() const { return m_isActive; }
    // Raises a lowered keyboard or lowers a raised one; returns whether it is now raised.
    bool toggle();

    // Distances from the bottom of the screen: the keyboard panel's lower edge (below the
    // screen when lowered) and the input bar's lower edge.
    double keyboardBottom() const;
    double barBottom() const;
    double barHeight() const { return m_barHeight; }

    // Takes the bar's current height as inputFieldHeight and returns the bar's lower edge above
    // the bottom of the screen, plus `input` while raised.
    double updateStartpoint(double input);
    double inputFieldHeight() const { return m_inputFieldHeight; }

    // The text field's size as laid out; true when it changed since the last look, which makes
    // the bar grow (or shrink) by as much as the field has grown since the layout.
    bool fieldResized(QSizeF size);

private:
    const KeyboardMetrics& m_metrics;
    bool m_isActive = true;
    double m_barHeight;
    double m_inputFieldHeight = 0;
    QSizeF m_inputFieldStartVector;
    QSizeF m_actInputFieldVector;
};
