import QtQuick
import Kestrune

// The app picker: a switch for each optional app of the home screen.
PopupFrame {
    id: popup
    required property AppPickerPopup picker

    yesCaption: "OK"
    noCaption: "SCHLIESSEN"
    frameHeight: Metrics.screenHeight - Metrics.h(8)
    bodyHeight: Metrics.h(3)

    ListView {
        id: apps
        objectName: "Scroll View"
        // The scroll panel keeps a margin to the card's edges.
        anchors.fill: parent
        anchors.leftMargin: MenuStyle.gap
        anchors.rightMargin: MenuStyle.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: popup.picker.apps
        delegate: MenuToggle {
            id: appRow
            required property int index
            required property var model
            objectName: model.name
            label: model.label
            width: ListView.view.width
            divider: index > 0
            checked: model.on
            onToggled: checked => popup.picker.setApp(index, checked)
            // The app's own icon in front of its label.
            Rectangle {
                x: MenuStyle.gap * 2
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height * 0.5
                height: width
                radius: width / 4
                color: appRow.model.top
                Icon {
                    anchors.centerIn: parent
                    glyph: appRow.model.glyph
                    font.pixelSize: parent.height * 0.62
                }
            }
            labelIndent: height * 0.5 + MenuStyle.gap
        }
    }
    ScrollFade {
        flick: apps
    }
}
