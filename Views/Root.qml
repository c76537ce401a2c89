import QtQuick
import QtQuick.Dialogs
import Kestrune

// The phone's screen. Its children are every screen and overlay in drawing order, back to
// front: a later one covers the earlier ones.
Item {
    id: root
    required property Clock clock
    required property MAIN main
    required property SkinHandler skins
    required property Tooltip tooltip
    required property bool debugConsole
    required property DebugLog debugLog
    required property Navigation navigation
    required property STBar statusBar
    required property BigClock bigClock
    required property BackgroundHandler background
    required property LockScreen lockScreen
    required property GreenScreen greenScreen
    required property BrightnessControl brightness
    required property FrontCameraAdjustment cameraAdjustment
    required property HomeScreen homeScreen
    required property Notification notification
    required property Chat chat
    required property InternalKeyboard keyboard
    required property Gallery gallery
    required property Telephone telephone
    required property LastCalls lastCalls
    required property ContactBook contactBook
    required property Recorder recorder
    required property CameraApp cameraApp
    required property MainMenu menu

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 2400

    Binding {
        target: Metrics
        property: "screenWidth"
        value: root.width
    }
    Binding {
        target: Metrics
        property: "screenHeight"
        value: root.height
    }

    WallpaperView {
        background: root.background
    }
    Rectangle {
        objectName: "darkModeCanvas"
        anchors.fill: parent
        visible: root.main.darkModeCanvas
        color: Qt.rgba(0, 0, 0, 0.28)
    }
    HomeScreenView {
        homeScreen: root.homeScreen
        topLimit: notificationArea.contentBottom
        shown: root.main.AppButtonCanvas || root.homeScreen.showHomescreen
    }
    LockScreenView {
        lockScreen: root.lockScreen
    }
    BigClockView {
        id: bigClockView
        bigClock: root.bigClock
    }
    NotificationArea {
        id: notificationArea
        notification: root.notification
        skins: root.skins
        clockBottom: bigClockView.contentBottom
        shown: root.homeScreen.showHomescreen || (root.lockScreen.isOn && root.lockScreen.unlockSlider)
        tappable: !root.lockScreen.isOn
    }
    // The messenger's screens exist while they are shown.
    Loader {
        anchors.fill: parent
        active: root.main.ChatCanvas && root.chat.listShown
        sourceComponent: ChatListView {
            chat: root.chat
            clock: root.clock
        }
    }
    Loader {
        anchors.fill: parent
        active: root.chat.window.shown
        sourceComponent: ChatWindowView {
            window: root.chat.window
            keyboard: root.keyboard
            main: root.main
            clock: root.clock
        }
    }
    // The recorder, its options and the camera app exist while they are shown; a call, the
    // alarm and the full-screen modes below cover them. The alarm lets the home wallpaper show
    // through, so it hides the two that no screen switch takes down.
    Loader {
        anchors.fill: parent
        active: root.recorder.isOn && !root.recorder.optionsOn
        sourceComponent: RecorderView {
            recorder: root.recorder
        }
    }
    Loader {
        anchors.fill: parent
        active: root.cameraApp.shown
        visible: !root.main.AlarmCanvas
        sourceComponent: CameraAppView {
            cameraApp: root.cameraApp
        }
    }
    Loader {
        anchors.fill: parent
        active: root.recorder.optionsOn
        visible: !root.main.AlarmCanvas
        sourceComponent: RecorderOptionsView {
            recorder: root.recorder
            main: root.main
        }
    }
    // The contact book on its own stands over the phone app, which may hold a call.
    Loader {
        anchors.fill: parent
        active: root.main.PhoneCanvas
        sourceComponent: PhoneView {
            telephone: root.telephone
            lastCalls: root.lastCalls
            contactBook: root.contactBook
            skins: root.skins
        }
    }
    Loader {
        anchors.fill: parent
        active: root.contactBook.showContactBook
        sourceComponent: ContactBookScreen {
            contactBook: root.contactBook
            skins: root.skins
            background: root.background
        }
    }
    // Screens that are seldom shown are made when they are first needed.
    Loader {
        anchors.fill: parent
        active: root.main.AlarmCanvas
        sourceComponent: AlarmView {
            main: root.main
        }
    }
    Loader {
        anchors.fill: parent
        active: root.greenScreen.visible
        sourceComponent: GreenScreenView {
            greenScreen: root.greenScreen
        }
    }
    // The operator menu costs the start nothing: it is made when it is first opened, and kept.
    Loader {
        id: menuLoader
        property bool opened: false
        objectName: "MainMenuCanvas"
        anchors.fill: parent
        active: opened
        visible: root.main.MainMenuCanvas
        Connections {
            target: root.main
            function onChanged() {
                if (root.main.MainMenuCanvas)
                    menuLoader.opened = true
            }
        }
        sourceComponent: MainMenuView {
            menu: root.menu
            main: root.main
            skins: root.skins
            background: root.background
        }
    }
    // Under the status bar, which the operator adjusts on it.
    Loader {
        anchors.fill: parent
        active: root.main.CameraAdjustmentCanvas
        sourceComponent: FrontCameraAdjustmentView {
            adjustment: root.cameraAdjustment
        }
    }
    StatusBarView {
        statusBar: root.statusBar
    }
    NavigationBarView {
        navigation: root.navigation
        skins: root.skins
        overWallpaper: root.background.wallpaperVisible
    }

    // The screen's brightness, drawn as a dimming layer where the device cannot darken its own
    // screen; the brightness panel stays above it, so that it can be read at the lowest setting.
    Rectangle {
        objectName: "Dimmer"
        anchors.fill: parent
        color: Theme.mainBlack
        // The black screen is wholly black; any other brightness leaves the screen readable.
        opacity: root.main.blackscreenIsOn ? 1 : root.background.deviceDims ? 0 : 0.7 * (1 - root.background.brightness)
        visible: opacity > 0
        // The black screen takes every touch; a dimmed one lets them through to the views.
        MouseArea {
            anchors.fill: parent
            enabled: root.main.blackscreenIsOn
        }
    }
    // The empty battery is drawn at full strength whatever the brightness, as a phone shows it.
    Loader {
        anchors.fill: parent
        active: root.main.DBCanvas
        sourceComponent: DeadBatteryView {}
    }
    Loader {
        active: root.main.BrightnessCanvas
        sourceComponent: BrightnessPanel {
            brightness: root.brightness
        }
    }

    // The platform's own file dialog stands for the phone's gallery.
    Loader {
        active: root.gallery.choosing
        sourceComponent: FileDialog {
            id: galleryDialog
            title: "Bild auswählen"
            nameFilters: ["Bilder (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.heic)", "Alle Dateien (*)"]
            Component.onCompleted: galleryDialog.open()
            onAccepted: root.gallery.answer(galleryDialog.selectedFile)
            onRejected: root.gallery.dismiss()
        }
    }

    MessageBoxView {
        tooltip: root.tooltip
    }

    DebugConsole {
        debugLog: root.debugLog
        visible: root.debugConsole
    }
}
