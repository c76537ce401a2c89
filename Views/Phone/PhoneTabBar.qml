import QtQuick
import Kestrune

// The three tabs: dial pad, call list, contacts. The marked one is in the accent colour and
// underlined.
Item {
    id: bar
    objectName: "bottom_Panel"
    required property Telephone telephone
    readonly property PhoneTabs tabs: telephone.tabs

    Row {
        anchors.fill: parent
        Repeater {
            model: [["button_Phone", "Tastatur", "\ue0bc"], ["button_LastCalls", "Anrufliste", "\ue889"],
                ["button_Contacts", "Kontakte", "\ue7fd"]]
            delegate: Item {
                id: tab
                required property var modelData
                required property int index
                readonly property color tint: bar.tabs.tabColors[index]
                objectName: modelData[0]
                width: bar.width / 3
                height: bar.height
                Column {
                    anchors.centerIn: parent
                    spacing: bar.height / 30
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        glyph: tab.modelData[2]
                        font.pixelSize: bar.telephone.layout.tabFont * 1.5
                        color: tab.tint
                    }
                    PhoneText {
                        objectName: "TabText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tab.modelData[1]
                        font.pixelSize: bar.telephone.layout.tabFont
                        font.underline: bar.tabs.markedTab === tab.index + 1
                        font.weight: bar.tabs.markedTab === tab.index + 1 ? Font.Medium : Font.Normal
                        color: tab.tint
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: bar.telephone.tabButton(tab.index + 1)
                }
            }
        }
    }
}
