import QtQuick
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

    property bool prepared: false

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

    // Off the screen to the left, where nothing is seen and nothing takes a touch.
    HiddenLayoutRootPanel {
        objectName: "HiddenLayoutRootPanel"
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
    LazyView {
        id: lockScreenView
        anchors.fill: parent
        active: root.lockScreen.isOn
        view: "Shell/LockScreenView.qml"
        inputs: ({
            lockScreen: root.lockScreen
        })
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
    LazyView {
        id: chatListView
        anchors.fill: parent
        active: root.main.ChatCanvas && root.chat.listShown
        view: "Messenger/ChatListView.qml"
        inputs: ({
            chat: root.chat,
            clock: root.clock
        })
    }
    LazyView {
        id: chatWindowView
        anchors.fill: parent
        // A window under a cover keeps its view, scrolled where the actor left it.
        active: root.chat.window.shown || root.chat.window.contactName !== ""
        visible: root.chat.window.shown
        view: "Messenger/ChatWindowView.qml"
        inputs: ({
            window: root.chat.window,
            keyboard: root.keyboard,
            main: root.main,
            clock: root.clock
        })
    }
    // The recorder, its options and the camera app exist while they are shown; a call, the
    // alarm and the full-screen modes below cover them. A call lets the wallpaper show through,
    // so the options window, which stays up until its OK, gives way to it, and to the lock
    // screen, drawn under it.
    LazyView {
        id: recorderView
        anchors.fill: parent
        active: root.recorder.isOn && !root.recorder.optionsOn
        view: "Shell/RecorderView.qml"
        inputs: ({
            recorder: root.recorder
        })
    }
    LazyView {
        id: cameraAppView
        anchors.fill: parent
        active: root.cameraApp.shown
        view: "Shell/CameraAppView.qml"
        inputs: ({
            cameraApp: root.cameraApp
        })
    }
    LazyView {
        id: recorderOptionsView
        anchors.fill: parent
        active: root.recorder.optionsOn
        visible: !root.main.PhoneCanvas && !root.lockScreen.isOn
        view: "Shell/RecorderOptionsView.qml"
        inputs: ({
            recorder: root.recorder,
            main: root.main
        })
    }
    // The contact book on its own stands over the phone app, which may hold a call.
    LazyView {
        id: phoneView
        anchors.fill: parent
        active: root.main.PhoneCanvas
        view: "Phone/PhoneView.qml"
        inputs: ({
            telephone: root.telephone,
            lastCalls: root.lastCalls,
            contactBook: root.contactBook,
            skins: root.skins
        })
    }
    LazyView {
        id: contactBookView
        anchors.fill: parent
        active: root.contactBook.showContactBook
        view: "Phone/Contacts/ContactBookScreen.qml"
        inputs: ({
            contactBook: root.contactBook,
            skins: root.skins,
            background: root.background
        })
    }
    // Screens that are seldom shown are made when they are first needed.
    LazyView {
        id: alarmView
        anchors.fill: parent
        active: root.main.AlarmCanvas
        view: "Shell/AlarmView.qml"
        inputs: ({
            main: root.main,
            background: root.background
        })
    }
    // The operator menu costs the start nothing: it is made when it is first opened, and kept.
    LazyView {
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
        view: "Menu/MainMenuView.qml"
        inputs: ({
            menu: root.menu,
            main: root.main,
            skins: root.skins,
            background: root.background
        })
    }
    // Under the status bar, which the operator adjusts on it.
    LazyView {
        id: cameraAdjustmentView
        anchors.fill: parent
        active: root.main.CameraAdjustmentCanvas
        view: "Shell/FrontCameraAdjustmentView.qml"
        inputs: ({
            adjustment: root.cameraAdjustment
        })
    }
    StatusBarView {
        statusBar: root.statusBar
    }
    NavigationBarView {
        navigation: root.navigation
        skins: root.skins
        overWallpaper: root.background.wallpaperVisible
    }
    // The key colour covers the bars too: a screen that comes back under it (after the black
    // screen, the alarm or the empty battery) brings its bars, which must not spoil the key.
    LazyView {
        id: greenScreenView
        anchors.fill: parent
        active: root.greenScreen.visible
        view: "Shell/GreenScreenView.qml"
        inputs: ({
            greenScreen: root.greenScreen
        })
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
    LazyView {
        id: deadBatteryView
        anchors.fill: parent
        active: root.main.DBCanvas
        view: "Shell/DeadBatteryView.qml"
    }
    // The operator's keys are off in the menu, so the panel they show gives way to it while it is
    // open instead of covering its popups' buttons, and comes back when the menu is left.
    LazyView {
        id: brightnessView
        active: root.main.BrightnessCanvas
        visible: !root.main.MainMenuCanvas
        view: "Shell/BrightnessPanel.qml"
        inputs: ({
            brightness: root.brightness
        })
    }

    // The platform's own file dialog stands for the phone's gallery.
    LazyView {
        active: root.gallery.choosing
        view: "Core/GalleryDialog.qml"
        inputs: ({
            gallery: root.gallery
        })
    }

    // The controller's own popup panel: while it is shown it covers every screen and takes their
    // touches.
    Rectangle {
        objectName: "popupPanelMain"
        anchors.fill: parent
        visible: root.main.popupPanelMain
        color: Theme.popupBackdrop
        MouseArea {
            anchors.fill: parent
        }
    }

    MessageBoxView {
        tooltip: root.tooltip
    }

    LazyView {
        active: root.debugConsole
        view: "Core/DebugConsole.qml"
        inputs: ({
            debugLog: root.debugLog
        })
    }

    // Once the first frame is out, the screens that a cue may show are read in the background.
    Connections {
        target: root.Window.window
        enabled: !root.prepared
        function onFrameSwapped() {
            root.prepared = true
            for (const screen of [lockScreenView, phoneView, chatWindowView, chatListView, alarmView, greenScreenView,
                                  deadBatteryView, brightnessView, contactBookView, recorderView,
                                  recorderOptionsView, cameraAppView, cameraAdjustmentView, menuLoader])
                screen.prepare()
        }
    }
}
