import QtQuick
import Kestrune

// Under the number pad: the video key, the green call button, the red end button and the
// back key; while a call rings the two round buttons pulse. During a call they stand as much
// lower as the layout asks, so that the rings pass clear of the in-call buttons.
Item {
    id: panel
    objectName: "call_buttonsPanel"
    required property Telephone telephone
    readonly property PhoneLayout sizes: telephone.layout
    readonly property PhoneElements shown: telephone.elements
    width: sizes.screenWidth
    height: sizes.buttonsPanelHeight

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: panel.shown.infoPanelTall ? panel.sizes.callButtonsDrop : 0
        SmallCallKey {
            anchors.verticalCenter: parent.verticalCenter
            objectName: "Video_btn"
            sizes: panel.sizes
            glyph: "\ue04b"
            visible: panel.shown.videoButton
        }
        RoundCallButton {
            objectName: "Call_Start"
            sizes: panel.sizes
            rings: panel.telephone.rings
            glyph: "\ue0b0"
            fill: Theme.mainGreen
            visible: panel.shown.callButton
            onClicked: panel.telephone.callButton()
        }
        Item {
            objectName: "btn_spacer"
            width: panel.sizes.callButtonWidth
            height: panel.sizes.callButtonHeight
            visible: panel.shown.buttonSpacer
        }
        RoundCallButton {
            objectName: "Call_End"
            sizes: panel.sizes
            rings: panel.telephone.rings
            glyph: "\ue0b1"
            fill: Theme.mainRed
            visible: panel.shown.endButton
            onClicked: panel.telephone.endButton()
        }
        SmallCallKey {
            anchors.verticalCenter: parent.verticalCenter
            objectName: "Back_btn"
            sizes: panel.sizes
            glyph: "\ue14a"
            visible: panel.shown.backButton
            onClicked: panel.telephone.backKey()
        }
    }
}
