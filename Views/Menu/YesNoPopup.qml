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
        width: parent.width
        height: Math.max(MenuStyle.row.height, implicitHeight + MenuStyle.gap * 2)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.FixedSize
        text: popup.text
        font.pixelSize: MenuStyle.metrics.fontSize_p
        color: MenuStyle.secondaryColor
    }
}
