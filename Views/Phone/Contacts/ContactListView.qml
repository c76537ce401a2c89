import QtQuick
import Kestrune

// The contact book's scrolling column: a letter row for each header and a panel for each
// contact. Only the rows in view exist.
ListView {
    id: list
    objectName: "CCScrollview"
    required property ContactBook contactBook
    required property SkinHandler skins
    // The letters stand on the screen's background, which the host chooses.
    property color letterColor: skins.active_contactSkin.text
    readonly property color cardColor: skins.activeSkin === 1 ? "#34405a" : "#1d2026"

    visible: contactBook.shown
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    spacing: Metrics.h(200)
    model: contactBook.rows
    // Free space under the last row.
    footer: Item {
        width: list.width
        height: Metrics.h(4)
    }
    delegate: Item {
        id: row
        required property int index
        required property bool letter
        required property string name
        required property var model
        width: list.width
        height: letter ? letterRow.height : panelLoader.height

        ContactLetterRow {
            id: letterRow
            visible: row.letter
            letter: row.letter ? row.name : ""
            ink: list.letterColor
        }
        Loader {
            id: panelLoader
            active: !row.letter
            x: Metrics.w(40) * 3 / 2
            width: list.width - 3 * Metrics.w(40)
            sourceComponent: ContactPanel {
                index: row.index
                rowName: row.model.rowName
                name: row.model.name
                number: row.model.number
                picture: row.model.picture
                favourite: row.model.favourite
                favIndex: row.model.favIndex
                bigPicture: row.model.bigPicture
                expanded: row.model.expanded
                infoShown: row.model.infoShown
                animated: row.model.animated
                editing: row.model.editing
                contactBook: list.contactBook
                cardColor: list.cardColor
            }
        }
    }

    Connections {
        target: list.contactBook
        function onScrolledToTop() {
            list.positionViewAtBeginning();
        }
    }
}
