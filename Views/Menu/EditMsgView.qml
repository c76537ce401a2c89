import QtQuick
import Kestrune

// The message editor: what the message is, and its text, length, pictures or date, with the
// time in the bubble. Every control writes into the message at once.
PopupFrame {
    id: popup
    required property EditMsgPopup popupLogic
    required property MAIN main
    readonly property int styleIndex: popupLogic.styleIndex

    yesCaption: "SPEICHERN"
    noCaption: "LÖSCHEN"
    frameHeight: Metrics.screenHeight - Metrics.h(10)
    bodyHeight: Math.min(layout.height, bodyRoom)
    atTop: popupLogic.emojiOpen

    // The rows scroll when a long bundle and the time rows take more than the card.
    Flickable {
        id: scroll
        objectName: "Scroll View"
        anchors.fill: parent
        clip: true
        contentHeight: layout.height
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: layout
            objectName: "LayoutPanel"
            width: parent.width
            MenuSwitch {
                objectName: "menu_button_msgStyle"
                divider: false
                captions: ["Text", "Voice", "Bild", "Datum"]
                active: popup.styleIndex
                onChosen: index => popup.popupLogic.chooseStyle(index)
            }
            Column {
                objectName: "textPanel"
                visible: popup.styleIndex === 0
                width: parent.width
                MenuRow {
                    MenuField {
                        objectName: "menu_textField_msgText"
                        x: MenuStyle.gap * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - emojiButton.width - MenuStyle.gap * 5
                        text: popup.popupLogic.text
                        onEdited: text => popup.popupLogic.text = text
                    }
                    Rectangle {
                        id: emojiButton
                        objectName: "menu_button_emoji"
                        anchors.right: parent.right
                        anchors.rightMargin: MenuStyle.gap * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: MenuStyle.metrics.info_inputFieldVector.height
                        height: width
                        radius: width / 2
                        color: popup.popupLogic.emojiOpen ? MenuStyle.accentColor : MenuStyle.fieldColor
                        Icon {
                            anchors.centerIn: parent
                            glyph: "\ue24e"
                            font.pixelSize: parent.height * 0.6
                            color: popup.popupLogic.emojiOpen ? MenuStyle.accentTextColor : MenuStyle.secondaryColor
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: popup.popupLogic.toggleEmoji()
                        }
                    }
                }
            }
            Column {
                objectName: "voicePanel"
                visible: popup.styleIndex === 1
                width: parent.width
                MenuSlider {
                    objectName: "menu_slider_vmsg_length"
                    label: popup.popupLogic.voiceLabel
                    from: 1
                    to: 180
                    value: popup.popupLogic.voiceLength
                    onMoved: value => popup.popupLogic.setVoiceLength(value)
                }
            }
            Column {
                objectName: "picturePanel"
                visible: popup.styleIndex === 2
                width: parent.width
                MenuSwitch {
                    objectName: "menu_button_switch_pictureMode"
                    captions: ["Single", "Mehrere"]
                    active: popup.popupLogic.bundle ? 1 : 0
                    onChosen: index => popup.popupLogic.setBundleMode(index === 1)
                }
                MenuPicture {
                    objectName: "menu_picture_msgPicture"
                    divider: false
                    visible: !popup.popupLogic.bundle
                    picture: popup.popupLogic.picture
                    onClicked: popup.popupLogic.pickPicture()
                }
                MenuButton {
                    objectName: "menu_button_delMsgPicture"
                    visible: !popup.popupLogic.bundle && popup.popupLogic.hasPicture
                    caption: "Löschen"
                    captionColor: Theme.mainRed
                    onClicked: popup.popupLogic.deletePicture()
                }
                ListView {
                    objectName: "picturePanelScrollview"
                    visible: popup.popupLogic.bundle && count > 0
                    width: parent.width
                    height: Math.min(count, 4) * MenuStyle.metrics.info_pictureVector.height * 1.15
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: popup.popupLogic.bundleRows
                    delegate: BundleRow {
                        popupLogic: popup.popupLogic
                    }
                }
                MenuButton {
                    objectName: "menu_button_addBundlePicture"
                    visible: popup.popupLogic.bundle
                    caption: "+ Bild"
                    onClicked: popup.popupLogic.addBundlePicture()
                }
            }
            Column {
                objectName: "timeRows"
                visible: popup.popupLogic.showTimes
                width: parent.width
                MenuInputField {
                    objectName: "menu_inputField_time"
                    label: "Uhrzeit:"
                    text: popup.popupLogic.msgTime
                    onEdited: text => popup.popupLogic.msgTime = text
                }
                MenuText {
                    objectName: "Menu_text_timeColor"
                    text: "Uhrzeit Farbe"
                }
                MenuSwitch {
                    objectName: "menu_button_timeColor"
                    divider: false
                    captions: ["Dunkel", "Hell"]
                    active: popup.popupLogic.brightTime ? 1 : 0
                    onChosen: index => popup.popupLogic.brightTime = index === 1
                }
            }
            Column {
                objectName: "datePanel"
                visible: popup.styleIndex === 3
                width: parent.width
                MenuRow {
                    MenuField {
                        objectName: "menu_textField_dateText"
                        x: MenuStyle.gap * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - MenuStyle.gap * 4
                        text: popup.popupLogic.dateText
                        onEdited: text => popup.popupLogic.dateText = text
                    }
                }
            }
        }
    }
    ScrollFade {
        flick: scroll
    }
}
