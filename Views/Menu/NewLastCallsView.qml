import QtQuick
import Kestrune

// Fills the call list: how many calls, which day, which kind and for whom.
PopupFrame {
    id: popup
    required property NewLastCallsPopup popupLogic
    readonly property NewLastCallsPopup calls: popupLogic

    yesCaption: "ERSTELLEN"
    frameHeight: Metrics.screenHeight - Metrics.h(20)
    bodyHeight: Metrics.screenHeight / 1.5

    // A field being typed in is scrolled into view, above the device's keyboard.
    Connections {
        target: popup.Window.window
        function onActiveFocusItemChanged() {
            const item = popup.Window.activeFocusItem
            if (item && item instanceof TextInput)
                popup.keepInView(scroll, item)
        }
    }
    onKeyboardHeightChanged: if (popup.Window.activeFocusItem instanceof TextInput)
        popup.keepInView(scroll, popup.Window.activeFocusItem)

    Flickable {
        id: scroll
        objectName: "Scroll View"
        anchors.fill: parent
        clip: true
        contentHeight: layout.height
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: layout
            objectName: "Content"
            width: parent.width
            MenuSlider {
                objectName: "menu_slider_amount"
                divider: false
                label: popup.calls.amountLabel
                from: 1
                to: 25
                value: popup.calls.amount
                onMoved: value => popup.calls.setAmount(value)
            }
            MenuSlider {
                objectName: "menu_slider_days"
                label: popup.calls.dayLabel
                from: 0
                to: 7
                value: popup.calls.day
                onMoved: value => popup.calls.setDay(value)
            }
            MenuButton {
                objectName: "menu_button_randDays"
                divider: false
                caption: "Random"
                onClicked: popup.calls.randomDays()
            }
            MenuSlider {
                objectName: "menu_slider_type"
                label: popup.calls.typeLabel
                from: 0
                to: 3
                value: popup.calls.type
                onMoved: value => popup.calls.setType(value)
            }
            MenuButton {
                objectName: "menu_button_randType"
                divider: false
                caption: "Random"
                onClicked: popup.calls.randomType()
            }
            MenuSwitch {
                objectName: "menu_button_switch"
                captions: ["Einzelner Kontakt", "Mehrere Kontakte"]
                active: popup.calls.singleContact ? 0 : 1
                onChosen: index => popup.calls.Switch(index === 0)
            }
            MenuInputField {
                objectName: "menu_inputField_name"
                visible: popup.calls.singleContact
                label: "Name: "
                text: popup.calls.name
                onEdited: text => popup.calls.name = text
            }
            MenuInputField {
                objectName: "menu_inputField_number"
                visible: popup.calls.singleContact
                label: "Nummer: "
                inputHints: Qt.ImhPreferNumbers
                text: popup.calls.number
                onEdited: text => popup.calls.number = text
            }
            MenuButton {
                objectName: "menu_button_randNumber"
                visible: popup.calls.singleContact
                caption: "Random"
                onClicked: popup.calls.randomNumber()
            }
            MenuToggle {
                objectName: "menu_toggle_multiple_unknown"
                visible: !popup.calls.singleContact
                label: "Unbekannt\n(nur Nummer)"
                checked: popup.calls.unknownContacts
                onToggled: checked => popup.calls.unknownContacts = checked
            }
            MenuToggle {
                objectName: "menu_toggle_multiple_known"
                visible: !popup.calls.singleContact
                label: "Bekannt\n(mit Namen)"
                checked: popup.calls.knownContacts
                onToggled: checked => popup.calls.knownContacts = checked
            }
        }
    }
    ScrollFade {
        flick: scroll
    }
}
