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
        color: Theme.popupBackdrop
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
                case "newChatContact":
                    return newChat
                case "newChats":
                    return newChats
                case "editMsg":
                    return editMsg
                case "EmojiPicker":
                    return emojiPicker
                default:
                    return null
                }
            }
            // Each covers the ones below it; the emoji picker leaves the message editor's text
            // field and its own button within reach.
            Rectangle {
                anchors.fill: parent
                visible: popup.index > 0 && popup.type !== "EmojiPicker"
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
                id: newChat
                NewChatView {
                    title: popup.title
                    popupLogic: popup.logic as NewChatPopup
                    onYes: popupLayer.host.yes(popup.index)
                    onNo: popupLayer.host.no(popup.index)
                }
            }
            Component {
                id: newChats
                NewChatsView {
                    title: popup.title
                    popupLogic: popup.logic as NewChatsPopup
                    onYes: popupLayer.host.yes(popup.index)
                    onNo: popupLayer.host.no(popup.index)
                }
            }
            Component {
                id: editMsg
                EditMsgView {
                    title: popup.title
                    main: popupLayer.main
                    popupLogic: popup.logic as EditMsgPopup
                    onYes: popupLayer.host.yes(popup.index)
                    onNo: (popup.logic as EditMsgPopup).deleteMsg()
                }
            }
            Component {
                id: emojiPicker
                EmojiPickerView {
                    title: popup.title
                    picker: popup.logic as EmojiPickerPopup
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
