import QtQuick
import Kestrune

// The twelve keys in four rows, each with its digit and the letters under it.
Item {
    id: pad
    objectName: "call_numberpad"
    required property Telephone telephone
    readonly property PhoneLayout sizes: telephone.layout
    width: sizes.screenWidth
    height: sizes.numberpadHeight

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: [
                ["firstRow", [["1", ""], ["2", "ABC"], ["3", "DEF"]]],
                ["secondRow", [["4", "GHI"], ["5", "JKL"], ["6", "MNO"]]],
                ["thirdRow", [["7", "PQRS"], ["8", "TUV"], ["9", "WXYZ"]]],
                ["fourthRow", [["*", ""], ["0", "+"], ["#", ""]]]
            ]
            delegate: Row {
                id: keyRow
                required property var modelData
                objectName: modelData[0]
                height: pad.sizes.rowHeight
                Repeater {
                    model: keyRow.modelData[1]
                    delegate: DialKey {
                        required property var modelData
                        digit: modelData[0]
                        letters: modelData[1]
                        sizes: pad.sizes
                        onPressedKey: pad.telephone.pressKey(digit)
                    }
                }
            }
        }
    }
}
