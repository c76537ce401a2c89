import QtQuick
import Kestrune

// The six buttons under the caller during a call, in two rows; they have no action. The rows
// are as high as the buttons, so their captions stand in the gap between them, and the lower
// row's captions under it take their share of the room.
Item {
    id: spacer
    required property PhoneLayout sizes

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: spacer.sizes.inCallTop
        spacing: spacer.sizes.inCallRowSpacing
        Repeater {
            model: [
                ["firstPanel", [["btn_mute", "\ue02b", "Stumm"], ["btn_pad", "\ue0bc", "Tastatur"], ["btn_speaker", "\ue050", "Lautsprecher"]]],
                ["secondPanel", [["btn_addCall", "\ue7fe", "Hinzufügen"], ["btn_video", "\ue04b", "Video"], ["btn_contacts", "\ue0ba", "Kontakte"]]]
            ]
            delegate: Row {
                id: buttonRow
                required property var modelData
                objectName: modelData[0]
                height: spacer.sizes.inCallButton
                spacing: spacer.sizes.inCallSpacing
                Repeater {
                    model: buttonRow.modelData[1]
                    delegate: InCallButton {
                        required property var modelData
                        objectName: modelData[0]
                        glyph: modelData[1]
                        label: modelData[2]
                        size: spacer.sizes.inCallButton
                        labelSize: spacer.sizes.inCallLabelFont
                    }
                }
            }
        }
    }
}
