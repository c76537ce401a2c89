import QtQuick
import Kestrune

// The chat window's header: a backing panel from the top of the screen, under the status bar,
// and on it the row of the back arrow, the contact's picture, name and status, and the search
// and menu icons, all on one centre line.
Rectangle {
    id: header
    objectName: "BackPanel"
    required property ChatWindow window
    // How far the row stands below the top of the screen: room for the status bar and air.
    readonly property int rowTop: Metrics.h(50) + Metrics.h(20)
    readonly property int rowHeight: Metrics.h(15)
    readonly property int spacing: Metrics.w(40)
    width: Metrics.screenWidth
    height: rowHeight + rowTop + 2 * spacing
    color: window.panelColor

    Rectangle {
        objectName: "TopPanel"
        y: header.rowTop
        width: parent.width
        height: header.rowHeight
        color: header.window.panelColor
        Row {
            height: parent.height
            spacing: header.spacing
            Item {
                objectName: "BackBtn"
                width: Metrics.h(40) + Metrics.w(20)
                height: parent.height
                Icon {
                    anchors.centerIn: parent
                    glyph: "\ue5c4"
                    width: Metrics.h(40)
                    height: width
                    font.pixelSize: width
                    color: header.window.fontColor
                }
                TapHandler {
                    onTapped: header.window.back()
                }
            }
            Avatar {
                objectName: "ContactImageMask"
                anchors.verticalCenter: parent.verticalCenter
                size: header.rowHeight
                name: header.window.contactName
                picture: header.window.avatar
            }
            Column {
                objectName: "TextPanel"
                anchors.verticalCenter: parent.verticalCenter
                width: Metrics.screenWidth / 2.5
                PhoneText {
                    objectName: "ContactName"
                    width: parent.width
                    text: header.window.contactName
                    // A name keeps its size and elides.
                    fontSizeMode: Text.FixedSize
                    font.pixelSize: Metrics.h(45)
                    font.weight: Font.Medium
                    color: header.window.fontColor
                }
                Row {
                    objectName: "StatusPanel"
                    spacing: Metrics.screenWidth / 2.5 / 30
                    Rectangle {
                        objectName: "StatusDot"
                        visible: header.window.statusDot
                        anchors.verticalCenter: parent.verticalCenter
                        width: header.rowHeight / 6.0
                        height: width
                        radius: width / 2
                        color: Theme.mainGreen
                    }
                    PhoneText {
                        objectName: "ContactStatus"
                        text: header.window.statusText
                        font.pixelSize: Metrics.h(60)
                        color: header.window.lastmsgFontColor
                    }
                }
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Metrics.w(20)
            height: parent.height
            spacing: Metrics.w(14)
            Repeater {
                model: [["SearchBtn", "\ue8b6"], ["MenuBtn", "\ue5d4"]]
                delegate: Icon {
                    required property var modelData
                    objectName: modelData[0]
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: modelData[1]
                    width: Metrics.h(40)
                    height: width
                    font.pixelSize: width
                    color: header.window.fontColor
                }
            }
        }
    }
}
