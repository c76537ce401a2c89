import QtQuick
import Kestrune

// The popup panel: a dimmed backdrop that takes every touch, and the popups stacked on it, the
// newest on top.
Item {
    id: popupLayer
    required property PopupHost host
    required property MAIN main

    objectName: "PopupPanel"
    visible: host.shown

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.55)
    }
    MouseArea {
        anchors.fill: parent
    }
    Repeater {
        model: popupLayer.host
        Loader {
            id: popup
            required property int index
            required property string type
            required property string title
            required property string text
            required property QtObject logic
            anchors.fill: parent
            sourceComponent: {
                switch (type) {
                case "YNPopup":
                    return yesNo
                case "AppPicker":
                    return appPicker
                case "BGImagePicker":
                    return bgPicker
                case "addCustomColor":
                    return customColor
                case "newContact":
                    return newContact
                case "newContacts":
                    return newContacts
                case "newLastCalls":
                    return newLastCalls
                default:
                    return null
                }
            }
            // Each covers the ones below it.
            Rectangle {
                anchors.fill: parent
                visible: popup.index > 0
                z: -1
                color: Qt.rgba(0, 0, 0, 0.3)
                MouseArea {
                    anchors.fill: parent
                }
            }
            Component {
                id: yesNo
                YesNoPopup {
                    title: popup.title
                    text: popup.text
                    onYes: popupLayer.host.yes(popup.index)
                    onNo: popupLayer.host.no(popup.index)
                }
            }
            Component {
                id: appPicker
                AppPickerView {
                    title: popup.title
                    picker: popup.logic as AppPickerPopup
                    onYes: popupLayer.host.yes(popup.index)
                    onNo: popupLayer.host.no(popup.index)
                }
            }
            Component {
                id: bgPicker
                BGImagePickerView {
                    title: popup.title
                    picker: popup.logic as BGImagePickerPopup
                    onYes: popupLayer.host.yes(popup.index)
                    onNo: popupLayer.host.no(popup.index)
                }
            }
            Component {
                id: newContact
                NewContactView {
                    title: popup.title
                    popupLogic: popup.logic as NewContactPopup
                    onYes: popupLayer.host.yes(popup.index)
                    onNo: popupLayer.host.no(popup.index)
                }
            }
            Component {
                id: newContacts
                NewContactsView {
                    title: popup.title
                    popupLogic: popup.logic as NewContactsPopup
                    onYes: popupLayer.host.yes(popup.index)
                    onNo: popupLayer.host.no(popup.index)
                }
            }
            Component {
                id: newLastCalls
                NewLastCallsView {
                    title: popup.title
                    popupLogic: popup.logic as NewLastCallsPopup
                    onYes: popupLayer.host.yes(popup.index)
                    onNo: popupLayer.host.no(popup.index)
                }
            }
            Component {
                id: customColor
                CustomColorView {
                    title: popup.title
                    popupLogic: popup.logic as CustomColorPopup
                    onYes: popupLayer.host.yes(popup.index)
                    onNo: popupLayer.host.no(popup.index)
                }
            }
        }
    }
}
