import QtQuick
import Kestrune

// The phone app's screen: five bands from top to bottom (a spacer under the status bar, the
// header, the middle panel, the tabs and a spacer over the navigation bar) over the background
// of the dial pad, the call or the list tabs.
Item {
    id: phone
    objectName: "PhoneCanvas"
    required property Telephone telephone
    required property LastCalls lastCalls
    required property ContactBook contactBook
    required property SkinHandler skins
    readonly property PhoneLayout sizes: telephone.layout
    readonly property PhoneElements shown: telephone.elements

    PhoneBackground {
        anchors.fill: parent
        elements: phone.shown
    }
    // Swallows touches between the phone's own controls, so nothing under it takes one.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        width: phone.sizes.screenWidth
        Item {
            objectName: "spacer_top"
            width: parent.width
            height: phone.sizes.spacerTopHeight
        }
        PhoneHeader {
            width: parent.width
            height: phone.sizes.headHeight
            sizes: phone.sizes
            tabs: phone.telephone.tabs
            visible: phone.shown.headerItems
        }
        Item {
            objectName: "midPanel"
            width: parent.width
            height: phone.sizes.midHeight
            Column {
                width: parent.width
                // Over the call buttons, so that their pulsing rings pass under the in-call
                // buttons' captions rather than over them.
                CallInfoPanel {
                    z: 1
                    telephone: phone.telephone
                    visible: phone.shown.infoPanel
                }
                DialPadView {
                    telephone: phone.telephone
                    visible: phone.shown.numberpad
                }
                CallButtonsPanel {
                    telephone: phone.telephone
                    visible: phone.shown.buttonsPanel
                }
            }
            CallListView {
                anchors.fill: parent
                lastCalls: phone.lastCalls
                sizes: phone.sizes
                visible: phone.shown.lastCallsView && phone.lastCalls.shown
            }
            // The contacts tab shows the contact book's own list.
            Loader {
                objectName: "contacts_ScrollView"
                anchors.fill: parent
                active: phone.shown.contactsView
                sourceComponent: ContactListView {
                    contactBook: phone.contactBook
                    skins: phone.skins
                }
            }
        }
        PhoneTabBar {
            width: parent.width
            height: phone.sizes.bottomHeight
            telephone: phone.telephone
            visible: phone.shown.tabBar
        }
    }
}
