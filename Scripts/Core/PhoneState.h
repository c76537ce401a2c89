#pragma once
// The phone state on show: the profile's values that the central controller owns and the state
// of the moment. Views bind to its properties; components change it through set(), which
// tells every binding.

#include "Scripts/DataPersistance/Data/MainFields.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PhoneState : public QObject, public MainFields {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(QString timeString MEMBER timeString NOTIFY changed)
    Q_PROPERTY(int timeHour MEMBER timeHour NOTIFY changed)
    Q_PROPERTY(int timeMinute MEMBER timeMinute NOTIFY changed)
    Q_PROPERTY(bool timeToggle MEMBER timeToggle NOTIFY changed)
    Q_PROPERTY(bool bigClockToggle MEMBER bigClockToggle NOTIFY changed)
    Q_PROPERTY(bool wlanToggle MEMBER wlanToggle NOTIFY changed)
    Q_PROPERTY(int wlanValue MEMBER wlanValue NOTIFY changed)
    Q_PROPERTY(bool funkToggle MEMBER funkToggle NOTIFY changed)
    Q_PROPERTY(int funkValue MEMBER funkValue NOTIFY changed)
    Q_PROPERTY(int batteryValue MEMBER batteryValue NOTIFY changed)
    Q_PROPERTY(bool inboxMessageToggle MEMBER inboxMessageToggle NOTIFY changed)
    Q_PROPERTY(int inboxMessageValue MEMBER inboxMessageValue NOTIFY changed)
    Q_PROPERTY(bool inboxMailToggle MEMBER inboxMailToggle NOTIFY changed)
    Q_PROPERTY(int inboxMailValue MEMBER inboxMailValue NOTIFY changed)
    Q_PROPERTY(bool inboxCallToggle MEMBER inboxCallToggle NOTIFY changed)
    Q_PROPERTY(int inboxCallValue MEMBER inboxCallValue NOTIFY changed)
    Q_PROPERTY(bool incomingCallToggle MEMBER incomingCallToggle NOTIFY changed)
    Q_PROPERTY(QString incomingCallNumber MEMBER incomingCallNumber NOTIFY changed)
    Q_PROPERTY(QString incomingCallName MEMBER incomingCallName NOTIFY changed)
    Q_PROPERTY(bool outgoingCallTimerToggle MEMBER outgoingCallTimerToggle NOTIFY changed)
    Q_PROPERTY(bool callNotification MEMBER callNotification NOTIFY changed)
    Q_PROPERTY(bool msgNotification MEMBER msgNotification NOTIFY changed)
    Q_PROPERTY(double outgoingAnswerWait MEMBER outgoingAnswerWait NOTIFY changed)
    Q_PROPERTY(bool activeCallNote MEMBER activeCallNote NOTIFY changed)
    Q_PROPERTY(bool vibration MEMBER vibration NOTIFY changed)
    Q_PROPERTY(QString active_chat MEMBER active_chat NOTIFY changed)
    Q_PROPERTY(bool darkmodeToggle MEMBER darkmodeToggle NOTIFY changed)
    Q_PROPERTY(bool blurToggle MEMBER blurToggle NOTIFY changed)
    Q_PROPERTY(bool msgNoteVibration MEMBER msgNoteVibration NOTIFY changed)
    Q_PROPERTY(bool openNewMsg MEMBER openNewMsg NOTIFY changed)
    Q_PROPERTY(bool ABInternetToggle MEMBER ABInternetToggle NOTIFY changed)
    Q_PROPERTY(bool ABCalendarToggle MEMBER ABCalendarToggle NOTIFY changed)
    Q_PROPERTY(bool ABCameraToggle MEMBER ABCameraToggle NOTIFY changed)
    Q_PROPERTY(bool ABGalleryToggle MEMBER ABGalleryToggle NOTIFY changed)
    Q_PROPERTY(bool ABRetroToggle MEMBER ABRetroToggle NOTIFY changed)
    Q_PROPERTY(bool ABClockToggle MEMBER ABClockToggle NOTIFY changed)
    Q_PROPERTY(bool ABDating1Toggle MEMBER ABDating1Toggle NOTIFY changed)
    Q_PROPERTY(bool ABDating2Toggle MEMBER ABDating2Toggle NOTIFY changed)
    Q_PROPERTY(bool ABFinanceToggle MEMBER ABFinanceToggle NOTIFY changed)
    Q_PROPERTY(bool ABMusicToggle MEMBER ABMusicToggle NOTIFY changed)
    Q_PROPERTY(bool ABRadarToggle MEMBER ABRadarToggle NOTIFY changed)
    Q_PROPERTY(bool ABWeatherToggle MEMBER ABWeatherToggle NOTIFY changed)
    Q_PROPERTY(bool ABSocial1Toggle MEMBER ABSocial1Toggle NOTIFY changed)
    Q_PROPERTY(bool ABEmailToggle MEMBER ABEmailToggle NOTIFY changed)
    Q_PROPERTY(bool ABRecorderToggle MEMBER ABRecorderToggle NOTIFY changed)
    Q_PROPERTY(int keyboardStyleInt MEMBER keyboardStyleInt NOTIFY changed)
    Q_PROPERTY(QString dateString MEMBER dateString NOTIFY changed)
    Q_PROPERTY(QString statusString MEMBER statusString NOTIFY changed)
    Q_PROPERTY(bool dateToggle MEMBER dateToggle NOTIFY changed)
    Q_PROPERTY(bool statusStringToggle MEMBER statusStringToggle NOTIFY changed)
    Q_PROPERTY(int rekorderDesignValue MEMBER rekorderDesignValue NOTIFY changed)
    Q_PROPERTY(bool chatcontactIsOnline MEMBER chatcontactIsOnline NOTIFY changed)
    Q_PROPERTY(bool homeScreenNotifications MEMBER homeScreenNotifications NOTIFY changed)
    Q_PROPERTY(bool demoMode MEMBER demoMode NOTIFY changed)
    Q_PROPERTY(bool popupNotifications MEMBER popupNotifications NOTIFY changed)
    Q_PROPERTY(bool useSensors MEMBER useSensors NOTIFY changed)
    Q_PROPERTY(int lockscreenValue MEMBER lockscreenValue NOTIFY changed)
    Q_PROPERTY(QString lsPassword MEMBER lsPassword NOTIFY changed)
    Q_PROPERTY(int inBubbleColor MEMBER inBubbleColor NOTIFY changed)
    Q_PROPERTY(int outBubbleColor MEMBER outBubbleColor NOTIFY changed)
    Q_PROPERTY(int framerate MEMBER framerate NOTIFY changed)
    Q_PROPERTY(bool framelessPictures MEMBER framelessPictures NOTIFY changed)
    Q_PROPERTY(bool showMsgTime MEMBER showMsgTime NOTIFY changed)
    Q_PROPERTY(int icPictureMode MEMBER icPictureMode NOTIFY changed)
    Q_PROPERTY(bool icActiveprofilePicture MEMBER icActiveprofilePicture NOTIFY changed)

    // The state of the moment, never stored.
    Q_PROPERTY(bool isWriting MEMBER isWriting NOTIFY changed)
    Q_PROPERTY(bool phone_activeCall MEMBER phone_activeCall NOTIFY changed)
    Q_PROPERTY(double timerSaveFloat MEMBER timerSaveFloat NOTIFY changed)
    Q_PROPERTY(bool brightnessControl MEMBER brightnessControl NOTIFY changed)
    Q_PROPERTY(bool gsOn MEMBER gsOn NOTIFY changed)
    Q_PROPERTY(bool blackscreenIsOn MEMBER blackscreenIsOn NOTIFY changed)
    Q_PROPERTY(bool lockscreenIsOn MEMBER lockscreenIsOn NOTIFY changed)
    Q_PROPERTY(bool chatcontactIsWriting MEMBER chatcontactIsWriting NOTIFY changed)
    // Which screen roots are switched on.
    Q_PROPERTY(bool LockCanvas MEMBER LockCanvas NOTIFY changed)
    Q_PROPERTY(bool darkModeCanvas MEMBER darkModeCanvas NOTIFY changed)
    Q_PROPERTY(bool AppButtonCanvas MEMBER AppButtonCanvas NOTIFY changed)
    Q_PROPERTY(bool GSCanvas MEMBER GSCanvas NOTIFY changed)
    Q_PROPERTY(bool ChatCanvas MEMBER ChatCanvas NOTIFY changed)
    Q_PROPERTY(bool CameraAdjustmentCanvas MEMBER CameraAdjustmentCanvas NOTIFY changed)
    Q_PROPERTY(bool BrightnessCanvas MEMBER BrightnessCanvas NOTIFY changed)
    Q_PROPERTY(bool PhoneCanvas MEMBER PhoneCanvas NOTIFY changed)
    Q_PROPERTY(bool CameraCanvas MEMBER CameraCanvas NOTIFY changed)
    Q_PROPERTY(bool MainMenuCanvas MEMBER MainMenuCanvas NOTIFY changed)
    Q_PROPERTY(bool DBCanvas MEMBER DBCanvas NOTIFY changed)
    Q_PROPERTY(bool AlarmCanvas MEMBER AlarmCanvas NOTIFY changed)
    Q_PROPERTY(bool popupPanelMain MEMBER popupPanelMain NOTIFY changed)
    Q_PROPERTY(QList<QColor> bubbleColors MEMBER bubbleColors NOTIFY changed)
    Q_PROPERTY(bool emojisEnabled MEMBER emojisEnabled CONSTANT)
    Q_PROPERTY(bool cameraEnabled MEMBER cameraEnabled CONSTANT)

public:
    using QObject::QObject;

    // Changes one field and tells the views when it really changed.
    template <typename T, typename Owner> void set(T Owner::*field, const T& value)
    {
        if (this->*field == value)
            return;
        this->*field = value;
        emit changed();
    }
    // For changes made to several fields at once.
    void notify() { emit changed(); }

    bool isWriting = false;
    bool phone_activeCall = false;
    double timerSaveFloat = 0;
    bool brightnessControl = false;
    bool gsOn = false;
    bool blackscreenIsOn = false;
    bool lockscreenIsOn = false;
    bool chatcontactIsWriting = false;

    // Screen roots; the controller's start-up switches most of them off.
    bool LockCanvas = true;
    bool darkModeCanvas = true;
    bool AppButtonCanvas = true;
    bool GSCanvas = true;
    bool ChatCanvas = true;
    bool CameraAdjustmentCanvas = true;
    bool BrightnessCanvas = true;
    bool PhoneCanvas = true;
    bool CameraCanvas = true;
    bool MainMenuCanvas = true;
    bool DBCanvas = true;
    bool AlarmCanvas = true;
    bool popupPanelMain = true;

    // The messenger's bubble palette: the default colours, then the profile's own.
    QList<QColor> bubbleColors;
    Q_INVOKABLE QColor bubbleColor(int index) const;

    // Scene switches.
    bool emojisEnabled = true;
    bool cameraEnabled = true;

signals:
    void changed();
};
