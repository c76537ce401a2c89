#include "Scripts/Shell/FrontCameraAdjustment.h"

FrontCameraAdjustment::FrontCameraAdjustment(PhoneState& main, STBar& sTBar, int screenWidth, QObject* parent)
    : QObject(parent), m_main(main), m_sTBar(sTBar), m_width(screenWidth)
{
}

void FrontCameraAdjustment::open()
{
    // The ranges come from the widths at the first showing, as the panel's set-up takes them;
    // taken anew, each widening would shorten them until a slider could no longer reach its
    // own value. The sliders are set anew from the bar at each showing.
    if (!m_ranged) {
        m_leftMaximum = m_width / 2 - m_sTBar.spacerWidthL;
        m_rightMaximum = m_width / 2 - m_sTBar.spacerWidthR;
        m_ranged = true;
    }
    m_left = m_sTBar.spacerWidthL;
    m_right = m_sTBar.spacerWidthR;
    emit changed();
    m_sTBar.showStatusbar(true);
    m_main.MainMenuCanvas = false;
    m_main.CameraAdjustmentCanvas = true;
    m_main.notify();
}

void FrontCameraAdjustment::setLeftValue(double value)
{
    m_left = std::clamp(value, 0.0, std::max(0.0, m_leftMaximum));
    m_sTBar.spacerWidthL = int(m_left);
    m_sTBar.applySpacers();
    emit changed();
}

void FrontCameraAdjustment::setRightValue(double value)
{
    m_right = std::clamp(value, 0.0, std::max(0.0, m_rightMaximum));
    m_sTBar.spacerWidthR = int(m_right);
    m_sTBar.applySpacers();
    emit changed();
}

void FrontCameraAdjustment::ResetSliders()
{
    m_sTBar.spacerWidthL = m_width / 30;
    m_sTBar.spacerWidthR = m_width / 30;
    m_sTBar.applySpacers();
    m_left = m_sTBar.spacerWidthL;
    m_right = m_sTBar.spacerWidthR;
    emit changed();
}

void FrontCameraAdjustment::done()
{
    m_main.CameraAdjustmentCanvas = false;
    m_sTBar.showStatusbar(false);
    m_main.MainMenuCanvas = true;
    m_main.notify();
}
