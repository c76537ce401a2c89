/*
 * A plain record without logic: the initialisers are the values of a new profile, and keeping
 * related fields in agreement is left to the code that writes them.
 */
#pragma once
// The 68 profile values that the central controller owns, under its own names. The profile
// record holds them as they are stored, and the controller's phone state derives from them.

#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"

#include <QString>

#include <memory>

struct MainFields {
    // The same time is held three times, as text, hour and minute, here 10:15, 10 and 15. Nothing
    // in the record links them, so a change to one must be made to the others.
    QString timeString = QStringLiteral("10:15");
    int timeHour = 10;
    int timeMinute = 15;
    bool timeToggle = true;
    bool bigClockToggle = true;
    bool wlanToggle = true;
    int wlanValue = 4;
    bool funkToggle = true;
    int funkValue = 4;
    int batteryValue = 100;
    bool inboxMessageToggle = false;
    int inboxMessageValue = 0;
    bool inboxMailToggle = false;
    int inboxMailValue = 0;
    bool inboxCallToggle = false;
    int inboxCallValue = 0;
    bool incomingCallToggle = true;
    QString incomingCallNumber;
    QString incomingCallName;
    bool outgoingCallTimerToggle = true;
    bool callNotification = true;
    bool msgNotification = true;
    double outgoingAnswerWait = 2.0;
    bool activeCallNote = false;
    bool vibration = true;
    QString active_chat;
    // Separate from SkinFields::activeSkin, which is the value SkinHandler loads; the defaults
    // agree, as true here and 0 there both mean dark.
    bool darkmodeToggle = true;
    bool blurToggle = false;
    bool msgNoteVibration = true;
    bool openNewMsg = false;
    bool ABInternetToggle = false;
    bool ABCalendarToggle = false;
    bool ABCameraToggle = false;
    bool ABGalleryToggle = false;
    bool ABRetroToggle = false;
    bool ABClockToggle = false;
    bool ABDating1Toggle = false;
    bool ABDating2Toggle = false;
    bool ABFinanceToggle = false;
    bool ABMusicToggle = false;
    bool ABRadarToggle = false;
    bool ABWeatherToggle = false;
    bool ABSocial1Toggle = false;
    bool ABEmailToggle = false;
    bool ABRecorderToggle = false;
    // SkinHandler copies this on a load and uses it at its next ChangeSkin: 0 picks the modern
    // keyboard skin, 1 the other.
    int keyboardStyleInt = 0;
    QString dateString = QStringLiteral("11. November 2024");
    QString statusString;
    bool dateToggle = false;
    bool statusStringToggle = false;
    int rekorderDesignValue = 0;
    bool chatcontactIsOnline = false;
    bool homeScreenNotifications = false;
    bool demoMode = false;
    bool popupNotifications = true;
    bool useSensors = true;
    int lockscreenValue = 0;
    // GameData::make overwrites this with the password from ProfileDefaults, so changing the
    // default here alone does not change new profiles.
    QString lsPassword = QStringLiteral("5860");
    int inBubbleColor = 17;
    int outBubbleColor = 18;
    int framerate = 60;
    bool framelessPictures = true;
    bool showMsgTime = false;
    int icPictureMode = 0;
    bool icActiveprofilePicture = false;
    // Never null in a fresh record. Copying MainFields copies only the pointers, so both copies
    // then share these lists and the contact, and a change through one shows in the other.
    std::shared_ptr<SerializableMainContactList> MainContacts =
        std::make_shared<SerializableMainContactList>();
    std::shared_ptr<MainContact> ICMainContact = std::make_shared<MainContact>();
    std::shared_ptr<SerializableColorList> customColors = std::make_shared<SerializableColorList>();
};
