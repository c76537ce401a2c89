#pragma once
// The panel on which the operator moves the status bar's content clear of the front camera:
// two sliders for the side spacers, a reset and a done button.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Shell/STBar.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class FrontCameraAdjustment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(double leftValue READ leftValue WRITE setLeftValue NOTIFY changed)
    Q_PROPERTY(double rightValue READ rightValue WRITE setRightValue NOTIFY changed)
    Q_PROPERTY(double leftMaximum READ leftMaximum NOTIFY changed)
    Q_PROPERTY(double rightMaximum READ rightMaximum NOTIFY changed)
public:
    FrontCameraAdjustment(PhoneState& main, STBar& sTBar, int screenWidth, QObject* parent = nullptr);

    // Opens the panel from the operator menu over the real status bar.
    void open();
    Q_INVOKABLE void ResetSliders();
    Q_INVOKABLE void done();

    double leftValue() const { return m_left; }
    double rightValue() const { return m_right; }
    void setLeftValue(double value);
    void setRightValue(double value);
    double leftMaximum() const { return m_leftMaximum; }
    double rightMaximum() const { return m_rightMaximum; }

signals:
    void changed();

private:
    PhoneState& m_main;
    STBar& m_sTBar;
    int m_width;
    double m_left = 0, m_right = 0;
    double m_leftMaximum = 0, m_rightMaximum = 0;
    bool m_ranged = false;
};
