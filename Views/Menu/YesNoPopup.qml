import QtQuick
import Kestrune

// A question with Yes and No.
PopupFrame {
    id: popup
    property string text

    yesCaption: "JA"
    noCaption: "NEIN"
    bodyHeight: message.height

    PhoneText {
        id: message
        objectName: "Menu_text"
        // As wide as the card: a row of the menu.
        anchors.horizontalCenter: parent.horizontalCenter
        width: MenuStyle.row.width
        leftPadding: MenuStyle.gap * 2
        rightPadding: MenuStyle.gap * 2
        // A question of several lines shrinks to the row's height.
        height: MenuStyle.row.height
        topPadding: MenuStyle.gap / 2
        bottomPadding: MenuStyle.gap / 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        text: popup.text
        font.pixelSize: MenuStyle.metrics.fontSize_p
        color: MenuStyle.secondaryColor
    }
}
