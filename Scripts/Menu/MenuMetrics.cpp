#include "Scripts/Menu/MenuMetrics.h"

// Whole-number quotients are taken before anything becomes a float, as the layout asks.
MenuMetrics MenuMetrics::forScreen(int width, int height)
{
    MenuMetrics m;
    m.fontSize_h = double(height / 35);
    m.fontSize_p = m.fontSize_h - m.fontSize_h / 10;
    m.fontSize_r = m.fontSize_p - m.fontSize_p / 10;
    const double rowWidth = double(width + width / -20);
    m.btnVector = {rowWidth, double(height / 15)};
    m.info_headPanelVector = {rowWidth, double(height / 15)};
    m.info_rowElementVector = {rowWidth, double(height / 13)};
    m.info_toggleVector = {double(height / 30), double(height / 30)};
    m.info_pictureVector = {double(height / 12), double(height / 12)};
    const QSizeF row = m.info_rowElementVector;
    const QSizeF head = m.info_headPanelVector;
    m.info_inputFieldVector = {row.width() / 1.8, head.height() * 0.8};
    m.info_buttonVector = {row.width() * 0.5, head.height() * 0.8};
    m.info_timeSlotVector = {row.width() * 0.25, row.height() / 3};
    m.info_timeScrollviewVector = {row.width() * 0.25, row.height()};
    m.info_BGImagePickerPanelVector = {double(width / 4), double(width / 4)};
    m.titleHeight = double(height / 8);
    m.emojiCell = double(width / 10);
    m.emojiTextSize = double(height / 30);
    m.emojiGridHeight = double(height / 3);
    return m;
}
