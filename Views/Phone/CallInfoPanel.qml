import QtQuick
import Kestrune

// Above the number pad: the typed number; during a call the other party's name or number, the
// state line, the calling dots or the timer, the caller's round picture and the in-call buttons.
Item {
    id: panel
    objectName: "call_infoPanel"
    required property Telephone telephone
    readonly property PhoneLayout sizes: telephone.layout
    readonly property PhoneElements shown: telephone.elements
    width: sizes.screenWidth
    height: shown.infoPanelTall ? sizes.infoPanelCallHeight : sizes.infoPanelHeight

    Column {
        width: parent.width
        // On the dial pad the number sits just above the keys. Placed by its y: anchors that
        // change between the top and the bottom would leave the column stretched over both, and
        // the number above the panel, once a call has ended.
        y: panel.shown.infoPanelTall ? 0 : panel.height - height - panel.sizes.stateLineHeight / 2

        PhoneText {
            objectName: "Call_NumberText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: panel.sizes.screenWidth - panel.sizes.screenWidth / 10
            height: panel.sizes.numberLineHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: panel.telephone.dialPad.callNumberString
            font.pixelSize: panel.sizes.numberFont
            font.weight: panel.shown.infoPanelTall ? Font.Normal : Font.Light
            font.letterSpacing: panel.shown.infoPanelTall ? 0 : panel.sizes.numberFont / 24
        }
        Item {
            objectName: "call_callstateText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: panel.sizes.stateLineWidth
            height: panel.sizes.stateLineHeight
            visible: panel.shown.stateLine
            PhoneText {
                objectName: "CallStateText"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: panel.shown.callstateText
                font.pixelSize: panel.sizes.stateLineFont
                color: Theme.mainWhite80
            }
        }
        CallingDots {
            objectName: "callAnimation"
            anchors.horizontalCenter: parent.horizontalCenter
            width: panel.sizes.dotsWidth
            height: panel.sizes.dotsHeight
            running: panel.shown.callingDots
            visible: panel.shown.callingDots
        }
        Item {
            objectName: "callAnimationSpacer"
            width: panel.sizes.dotsWidth
            height: panel.sizes.dotsHeight
            visible: panel.shown.callingDotsSpacer
        }
        PhoneText {
            objectName: "Call_Timer"
            anchors.horizontalCenter: parent.horizontalCenter
            width: panel.sizes.timerWidth
            height: panel.sizes.dotsHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: panel.shown.callTimerText
            font.pixelSize: panel.sizes.timerFont
            color: Theme.mainWhite80
            visible: panel.shown.timerLabel
        }
        Item {
            width: parent.width
            height: panel.sizes.pictureGap
            visible: panel.shown.pictureMask
        }
        CallerPicture {
            objectName: "call_profilePictureMask"
            anchors.horizontalCenter: parent.horizontalCenter
            size: panel.sizes.pictureSize
            height: panel.sizes.pictureSize
            picture: panel.shown.profilePicture
            pictureVisible: panel.shown.profilePictureVisible
            visible: panel.shown.pictureMask
        }
        InCallButtons {
            objectName: "bottomSpacer"
            width: parent.width
            height: panel.shown.bottomSpacerHeight
            sizes: panel.sizes
            visible: panel.shown.bottomSpacer
        }
    }
}
