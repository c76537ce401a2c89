#pragma once
// The operator menu's sizes, computed once from the screen size and read by every panel, row
// and popup of the menu, and by the chat view for its date rows.

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

struct MenuMetrics {
    Q_GADGET
    QML_VALUE_TYPE(menuMetrics)
    Q_PROPERTY(double fontSize_h MEMBER fontSize_h CONSTANT)
    Q_PROPERTY(double fontSize_p MEMBER fontSize_p CONSTANT)
    Q_PROPERTY(double fontSize_r MEMBER fontSize_r CONSTANT)
    Q_PROPERTY(QSizeF btnVector MEMBER btnVector CONSTANT)
    Q_PROPERTY(QSizeF info_headPanelVector MEMBER info_headPanelVector CONSTANT)
    Q_PROPERTY(QSizeF info_toggleVector MEMBER info_toggleVector CONSTANT)
    Q_PROPERTY(QSizeF info_rowElementVector MEMBER info_rowElementVector CONSTANT)
    Q_PROPERTY(QSizeF info_pictureVector MEMBER info_pictureVector CONSTANT)
    Q_PROPERTY(QSizeF info_inputFieldVector MEMBER info_inputFieldVector CONSTANT)
    Q_PROPERTY(QSizeF info_buttonVector MEMBER info_buttonVector CONSTANT)
    Q_PROPERTY(QSizeF info_timeSlotVector MEMBER info_timeSlotVector CONSTANT)
    Q_PROPERTY(QSizeF info_timeScrollviewVector MEMBER info_timeScrollviewVector CONSTANT)
    Q_PROPERTY(QSizeF info_BGImagePickerPanelVector MEMBER info_BGImagePickerPanelVector CONSTANT)
    Q_PROPERTY(double titleHeight MEMBER titleHeight CONSTANT)
    Q_PROPERTY(double emojiCell MEMBER emojiCell CONSTANT)
    Q_PROPERTY(double emojiTextSize MEMBER emojiTextSize CONSTANT)
    Q_PROPERTY(double emojiGridHeight MEMBER emojiGridHeight CONSTANT)
public:
    static MenuMetrics forScreen(int width, int height);

    double fontSize_h = 0; // panel titles
    double fontSize_p = 0; // panel buttons, popup titles and texts, big buttons
    double fontSize_r = 0; // row texts, switches, list rows, popup buttons
    QSizeF btnVector;
    QSizeF info_headPanelVector;
    QSizeF info_toggleVector;
    QSizeF info_rowElementVector;
    QSizeF info_pictureVector;
    QSizeF info_inputFieldVector;
    QSizeF info_buttonVector;
    QSizeF info_timeSlotVector;
    QSizeF info_timeScrollviewVector;
    QSizeF info_BGImagePickerPanelVector;
    double titleHeight = 0;     // a panel's title: an eighth of the screen
    double emojiCell = 0;       // a cell of the emoji picker: a tenth of the width
    double emojiTextSize = 0;   // its emoji: a thirtieth of the height
    double emojiGridHeight = 0; // its grid: a third of the height

    bool operator==(const MenuMetrics&) const = default;
};
