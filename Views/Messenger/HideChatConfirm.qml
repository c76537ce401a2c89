import QtQuick
import Kestrune

// The question before a chat is hidden from the list, over a dimmed screen that takes every
// touch.
Rectangle {
    id: shade
    required property Chat chat
    objectName: "PopupPanel_main"
    color: Qt.rgba(0, 0, 0, 0.45)

    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        objectName: "HideChatPopup"
        anchors.centerIn: parent
        width: parent.width * 0.82
        height: question.implicitHeight + answers.height + Metrics.h(14)
        radius: Metrics.h(60)
        color: Theme.mainBlack80
        // A fine edge, so that the card stands out from a dark list as well.
        border.color: Qt.rgba(1, 1, 1, 0.16)
        border.width: Math.max(1, Metrics.h(600))
        PhoneText {
            id: question
            objectName: "HeaderText"
            anchors.top: parent.top
            anchors.topMargin: Metrics.h(30)
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - Metrics.w(10)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            fontSizeMode: Text.FixedSize
            text: "Chatverlauf mit " + shade.chat.list.confirmFor + " löschen?"
            font.pixelSize: Metrics.h(50)
            color: Theme.mainWhite
        }
        Row {
            id: answers
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Metrics.h(40)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Metrics.w(20)
            PillButton {
                objectName: "NPanel"
                text: "Abbrechen"
                accent: true
                accentColor: Theme.mainWhite80
                // Dark on the light pill.
                textColor: Theme.mainBlack
                fontSize: Metrics.h(60)
                onClicked: shade.chat.answerHide(false)
            }
            PillButton {
                objectName: "YPanel"
                text: "Löschen"
                accent: true
                accentColor: Theme.mainRed
                fontSize: Metrics.h(60)
                onClicked: shade.chat.answerHide(true)
            }
        }
    }
}
