import QtQuick
import Kestrune

// The Status section: what the status bar and the home screen show.
SectionPage {
    id: page
    required property MainMenu menu
    required property MAIN main
    readonly property StatusSection section: menu.status

    title: "Telefon Status"
    onBack: menu.back("statusPanel")

    Connections {
        target: page.menu
        function onScrolledToTop(panel) {
            if (panel !== "statusPanel")
                return
            page.toTop()
            timeSetter.setTime(page.main.timeHour, page.main.timeMinute)
        }
    }

    MenuPanelToggle {
        objectName: "menu_panel_toggle_time"
        title: "Uhrzeit"
        checked: page.main.timeToggle
        onToggled: checked => page.section.setTimeToggle(checked)
        TimePicker {
            id: timeSetter
            objectName: "menu_time"
            hour: page.main.timeHour
            minute: page.main.timeMinute
            onMoved: (hour, minute) => page.section.setTime(hour, minute)
        }
        MenuToggle {
            objectName: "menu_toggle_bigClock"
            label: "Große Uhr auf Homescreen"
            checked: page.main.bigClockToggle
            onToggled: checked => page.section.setBigClock(checked)
        }
    }
    MenuPanelToggle {
        objectName: "menu_panel_toggle_date"
        title: "Datum anzeigen"
        checked: page.main.dateToggle
        onToggled: checked => page.section.setDateToggle(checked)
        MenuInputField {
            objectName: "menu_inputField_date"
            label: "Datum:"
            text: page.main.dateString
            onEdited: text => page.section.setDateString(text)
        }
    }
    MenuPanel {
        objectName: "menu_panel_battery"
        title: "Batterie"
        MenuSlider {
            objectName: "menu_slider_battery"
            label: page.section.batteryLabel
            from: 1
            to: 100
            value: page.main.batteryValue
            onMoved: value => page.section.setBattery(value)
        }
    }
    MenuPanelToggle {
        objectName: "menu_panel_toggle_funk"
        title: "Empfang"
        checked: page.main.funkToggle
        onToggled: checked => page.section.setFunkToggle(checked)
        MenuSlider {
            objectName: "menu_slider_funk"
            label: page.section.funkLabel
            from: 0
            to: 4
            value: page.main.funkValue
            onMoved: value => page.section.setFunk(value)
        }
    }
    MenuPanelToggle {
        objectName: "menu_panel_toggle_wlan"
        title: "WLAN"
        checked: page.main.wlanToggle
        onToggled: checked => page.section.setWlanToggle(checked)
        MenuSlider {
            objectName: "menu_slider_wlan"
            label: page.section.wlanLabel
            from: 0
            to: 4
            value: page.main.wlanValue
            onMoved: value => page.section.setWlan(value)
        }
    }
    MenuPanelToggle {
        objectName: "menu_panel_toggle_msg"
        title: "Neue Nachrichten"
        checked: page.main.inboxMessageToggle
        onToggled: checked => page.section.setMsgToggle(checked)
        MenuSlider {
            objectName: "menu_slider_msg"
            label: page.section.msgLabel
            from: 1
            to: 20
            value: page.main.inboxMessageValue
            onMoved: value => page.section.setMsg(value)
        }
    }
    MenuPanelToggle {
        objectName: "menu_panel_toggle_calls"
        title: "Verpasste Anrufe"
        checked: page.main.inboxCallToggle
        onToggled: checked => page.section.setCallsToggle(checked)
        MenuSlider {
            objectName: "menu_slider_calls"
            label: page.section.callsLabel
            from: 1
            to: 20
            value: page.main.inboxCallValue
            onMoved: value => page.section.setCalls(value)
        }
    }
    MenuPanelToggle {
        objectName: "menu_panel_toggle_company"
        title: "Anbieter anzeigen"
        checked: page.main.statusStringToggle
        onToggled: checked => page.section.setCompanyToggle(checked)
        MenuInputField {
            objectName: "menu_inputField_company"
            label: "Name: "
            text: page.main.statusString
            onEdited: text => page.section.setCompany(text)
        }
    }
}
