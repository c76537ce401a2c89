#pragma once
// The profile record: every value a profile keeps, grouped by the component that owns it.
// The order in which the file lists them is the field table of ProfileJson.

#include "Scripts/DataPersistance/Data/MainFields.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializablePictureDictionary.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct BackgroundFields {
    QString bgFileDirectoryString;
    bool bgIsDirectoryFile = false;
    QString OrientationString;
    std::vector<double> bgObjectRotation; // x, y, z, w
    double actOffsetX = 0.0;
    int imagevalue = 12;
};

struct StatusBarFields {
    int spacerWidthR = 0;
    int spacerWidthL = 0;
};

template <typename T> std::shared_ptr<T> fresh()
{
    return std::make_shared<T>();
}

struct PictureFields {
    QString icProfilepicturePath;
    QString icOrientation;
    std::shared_ptr<SerializablePictureDictionary> ProfilePicturePathList =
        fresh<SerializablePictureDictionary>();
    std::shared_ptr<SerializablePictureDictionary> ProfilepictureOrientationList =
        fresh<SerializablePictureDictionary>();
    std::shared_ptr<SerializablePictureDictionary> ChatProfilePicturePathList =
        fresh<SerializablePictureDictionary>();
    std::shared_ptr<SerializablePictureDictionary> ChatProfilePictureOrientationList =
        fresh<SerializablePictureDictionary>();
    std::shared_ptr<SerializablePictureDictionary> BigProfilePictureList =
        fresh<SerializablePictureDictionary>();
    std::shared_ptr<SerializablePictureDictionary> BigProfilePicturesOrientationList =
        fresh<SerializablePictureDictionary>();
};

struct ContactBookFields {
    std::shared_ptr<SerializableContactList> PhoneBook = fresh<SerializableContactList>();
    std::shared_ptr<SerializableContactList> FavoriteList = fresh<SerializableContactList>();
    QStringList usedGenericContactPictures;
};

struct LastCallsFields {
    std::shared_ptr<SerializableCallList> LastCallList = fresh<SerializableCallList>();
    // The day groups: today, yesterday, two to six days ago, last week.
    std::shared_ptr<SerializableCallList> days[8] = {
        fresh<SerializableCallList>(), fresh<SerializableCallList>(), fresh<SerializableCallList>(),
        fresh<SerializableCallList>(), fresh<SerializableCallList>(), fresh<SerializableCallList>(),
        fresh<SerializableCallList>(), fresh<SerializableCallList>()};
};

struct ChatFields {
    std::shared_ptr<SerializableChatHistory> ChatList = fresh<SerializableChatHistory>();
};

struct SkinFields {
    int activeSkin = 0;
};

// What a new profile takes from the device and the settings rather than from constants.
struct ProfileDefaults {
    int displayWidth = 1080;
    QString lsPassword = QStringLiteral("5860");
};

struct GameData {
    qint64 lastUpdated = 0;
    MainFields main;
    BackgroundFields background;
    StatusBarFields statusBar;
    PictureFields pictures;
    ContactBookFields contacts;
    LastCallsFields calls;
    ChatFields chats;
    SkinFields skin;

    // A record with every default, the status-bar spacers a thirtieth of the display width.
    static std::shared_ptr<GameData> make(const ProfileDefaults& defaults)
    {
        auto data = std::make_shared<GameData>();
        data->statusBar.spacerWidthR = defaults.displayWidth / 30;
        data->statusBar.spacerWidthL = defaults.displayWidth / 30;
        data->main.lsPassword = defaults.lsPassword;
        return data;
    }
};

using GameDataPtr = std::shared_ptr<GameData>;
