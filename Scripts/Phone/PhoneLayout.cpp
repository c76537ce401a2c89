#include "Scripts/Phone/PhoneLayout.h"

#include "Scripts/Phone/CallRings.h"

#include <algorithm>

PhoneLayout::PhoneLayout(QSize screen, QObject* parent) : QObject(parent)
{
    const int W = screen.width();
    const int H = screen.height();
    screenWidth = W;
    screenHeight = H;
    // Five bands from top to bottom.
    const double a = H / 20;
    spacerTopHeight = a;
    headHeight = 1.5 * a;
    midHeight = 15 * a;
    bottomHeight = 1.5 * a;
    spacerBottomHeight = a;
    headerUnit = W / 15;
    headerFont = H / 40;
    // The middle band in twentieths: info panel, number pad and call buttons.
    const double c = midHeight / 20;
    infoPanelHeight = 7 * c;
    numberpadHeight = 10 * c;
    infoPanelCallHeight = infoPanelHeight + numberpadHeight;
    buttonsPanelHeight = 3 * c;
    pictureSize = W / 2;
    // The number line is a little higher than its text, whose size is an upper limit; the
    // picture keeps a small gap to the lines above it.
    numberLineHeight = 1.2 * c;
    pictureGap = 0.6 * c;
    stateLineWidth = W - W / 4;
    stateLineHeight = c;
    stateLineFont = H / 45;
    numberFont = H / 25;
    timerFont = H / 50;
    dotsWidth = W / 3;
    dotsHeight = infoPanelHeight / 15;
    timerWidth = W / 2;
    inCallButton = W / 7;
    inCallSpacing = W / 10;
    // Each in-call button has its caption under it.
    inCallLabelFont = timerFont * 0.75;
    inCallCaptionHeight = inCallButton / 12 + 1.3 * inCallLabelFont;
    // The number pad: four rows of three keys; its rows have no margins.
    rowHeight = numberpadHeight * 0.25;
    const double kw = double(W) / 5;
    const double kh = rowHeight;
    keyWidth = kw + kw / 5;
    keyHeight = kh + kh / 5;
    digitWidth = kw;
    digitHeight = kh * 0.5;
    digitFont = H / 20;
    lettersFont = H / 80;
    voicemailWidth = kw / 3;
    voicemailHeight = kh / 3;
    callButtonWidth = double(W) / 5;
    callButtonHeight = rowHeight;
    smallButtonWidth = callButtonWidth / 1.3;
    smallButtonHeight = callButtonHeight / 1.3;
    circleSizeX = callButtonWidth + callButtonWidth / 6;
    circleSizeY = callButtonHeight + callButtonHeight / 6;
    tabFont = H / 60;
    // The call list: the content's padding and spacing, and its rows.
    listPadding = W / 36;
    listSpacing = H / 240;
    callTextWidth = W - (3 * listSpacing + 2 * listPadding + H / 5);
    callLabelHeight = H / 30;
    callRowTextHeight = H / 20;
    callIconSize = H / 20;
    callRowWidth = W - 3 * listPadding;
    callRowPaddingLeft = W / 13;
    callRowPaddingVertical = W / 25;
    callRowFont = H / 40;
    layOutInCall();
}

// The in-call buttons keep the picture's gap from the picture above them, and their captions stay
// clear of a ring at its largest. Their rows stand the layout's spacing apart where the room
// allows; on a wide, short screen the call buttons move down into the band that the tabs leave
// free during a call, and the rows come closer, never so close that a caption of the upper row
// reaches the lower one.
void PhoneLayout::layOutInCall()
{
    const double room = bottomSpacerHeight();
    const double clear = pictureGap;
    // What a grown ring takes above the call buttons' panel, with half a gap to spare.
    const double ringClear = CallRings::growth * circleSizeX / 2 - buttonsPanelHeight / 2 + clear / 2;
    inCallRowSpacing =
        std::clamp(room + bottomHeight - ringClear - clear - 2 * inCallButton - inCallCaptionHeight,
                   inCallCaptionHeight, inCallSpacing);
    const double grid = 2 * inCallButton + inCallRowSpacing + inCallCaptionHeight;
    inCallTop = std::max(clear, (room - grid) / 2);
    callButtonsDrop = std::clamp(ringClear - (room - inCallTop - grid), 0.0, bottomHeight);
}

double PhoneLayout::bottomSpacerHeight() const
{
    return infoPanelCallHeight - numberLineHeight - stateLineHeight - dotsHeight - pictureGap - pictureSize;
}
