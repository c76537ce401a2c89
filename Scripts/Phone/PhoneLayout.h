#pragma once
// The phone screen's sizes, computed once from the screen size: fractions of the width W and
// the height H divided as whole numbers wherever a fraction of W or H is taken.

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

class PhoneLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the phone screen")
#define KESTRUNE_SIZE(name) Q_PROPERTY(double name MEMBER name CONSTANT)
    KESTRUNE_SIZE(screenWidth)
    KESTRUNE_SIZE(screenHeight)
    KESTRUNE_SIZE(spacerTopHeight)
    KESTRUNE_SIZE(headHeight)
    KESTRUNE_SIZE(midHeight)
    KESTRUNE_SIZE(bottomHeight)
    KESTRUNE_SIZE(spacerBottomHeight)
    KESTRUNE_SIZE(headerUnit)
    KESTRUNE_SIZE(headerFont)
    KESTRUNE_SIZE(infoPanelHeight)
    KESTRUNE_SIZE(infoPanelCallHeight)
    KESTRUNE_SIZE(numberpadHeight)
    KESTRUNE_SIZE(buttonsPanelHeight)
    KESTRUNE_SIZE(pictureSize)
    KESTRUNE_SIZE(numberLineHeight)
    KESTRUNE_SIZE(pictureGap)
    KESTRUNE_SIZE(stateLineWidth)
    KESTRUNE_SIZE(stateLineHeight)
    KESTRUNE_SIZE(stateLineFont)
    KESTRUNE_SIZE(numberFont)
    KESTRUNE_SIZE(timerFont)
    KESTRUNE_SIZE(dotsWidth)
    KESTRUNE_SIZE(dotsHeight)
    KESTRUNE_SIZE(timerWidth)
    KESTRUNE_SIZE(inCallButton)
    KESTRUNE_SIZE(inCallSpacing)
    KESTRUNE_SIZE(inCallRowSpacing)
    KESTRUNE_SIZE(inCallTop)
    KESTRUNE_SIZE(inCallLabelFont)
    KESTRUNE_SIZE(inCallCaptionHeight)
    KESTRUNE_SIZE(rowHeight)
    KESTRUNE_SIZE(keyWidth)
    KESTRUNE_SIZE(keyHeight)
    KESTRUNE_SIZE(digitWidth)
    KESTRUNE_SIZE(digitHeight)
    KESTRUNE_SIZE(digitFont)
    KESTRUNE_SIZE(lettersFont)
    KESTRUNE_SIZE(voicemailWidth)
    KESTRUNE_SIZE(voicemailHeight)
    KESTRUNE_SIZE(callButtonWidth)
    KESTRUNE_SIZE(callButtonHeight)
    KESTRUNE_SIZE(smallButtonWidth)
    KESTRUNE_SIZE(smallButtonHeight)
    KESTRUNE_SIZE(circleSizeX)
    KESTRUNE_SIZE(circleSizeY)
    KESTRUNE_SIZE(callButtonsDrop)
    KESTRUNE_SIZE(tabFont)
    KESTRUNE_SIZE(listPadding)
    KESTRUNE_SIZE(listSpacing)
    KESTRUNE_SIZE(callTextWidth)
    KESTRUNE_SIZE(callLabelHeight)
    KESTRUNE_SIZE(callRowTextHeight)
    KESTRUNE_SIZE(callIconSize)
    KESTRUNE_SIZE(callRowWidth)
    KESTRUNE_SIZE(callRowPaddingLeft)
    KESTRUNE_SIZE(callRowPaddingVertical)
    KESTRUNE_SIZE(callRowFont)
#undef KESTRUNE_SIZE
public:
    explicit PhoneLayout(QSize screen, QObject* parent = nullptr);

    double screenWidth, screenHeight;
    double spacerTopHeight, headHeight, midHeight, bottomHeight, spacerBottomHeight;
    double headerUnit, headerFont;
    double infoPanelHeight, infoPanelCallHeight, numberpadHeight, buttonsPanelHeight;
    double pictureSize, numberLineHeight, pictureGap, stateLineWidth, stateLineHeight, stateLineFont,
        numberFont, timerFont;
    double dotsWidth, dotsHeight, timerWidth, inCallButton, inCallSpacing, inCallRowSpacing, inCallLabelFont,
        inCallCaptionHeight;
    // Where the in-call buttons' upper row stands in the bottom spacer.
    double inCallTop;
    double rowHeight, keyWidth, keyHeight, digitWidth, digitHeight, digitFont, lettersFont, voicemailWidth,
        voicemailHeight;
    double callButtonWidth, callButtonHeight, smallButtonWidth, smallButtonHeight, circleSizeX, circleSizeY;
    // How far the call buttons stand lower during a call than under the number pad.
    double callButtonsDrop;
    double tabFont;
    double listPadding, listSpacing, callTextWidth, callLabelHeight, callRowTextHeight, callIconSize,
        callRowWidth, callRowPaddingLeft, callRowPaddingVertical, callRowFont;

    // The bottom spacer under the in-call picture: what the taller info panel leaves below the
    // number line, the state line, the line of the calling dots (or the timer, or their place
    // holder, which are as high), the gap and the picture.
    double bottomSpacerHeight() const;

private:
    void layOutInCall();
};
