// The field table of the profile file.

#include "Scripts/DataPersistance/Json/ProfileFields.h"

namespace profilejson {
namespace {
// clang-format off
#define KEY(key, member) field<GameData>(key, [](auto& d) -> auto& { return d.member; })
// MAIN_KEY turns the member's own spelling into the key: MAIN_KEY(wlanToggle) gives
// KEY("wlanToggle", main.wlanToggle). Renaming such a member therefore also renames its key in the
// file, and profiles written before would no longer fill it. A member whose key is spelled
// differently needs KEY with both parts, as "batteryvalue" does for main.batteryValue. The lambda
// in KEY takes and returns auto&, so one entry gives a const member when a const record is written
// and a changeable one when a record is read.
#define MAIN_KEY(name) KEY(#name, main.name)
// clang-format on

// Every key of the file, in its order, with the member of the record that it holds.
constexpr Field<GameData> table[] = {
    KEY("lastUpdated", lastUpdated),
    KEY("time", main.timeString),
    MAIN_KEY(timeHour),
    MAIN_KEY(timeMinute),
    MAIN_KEY(timeToggle),
    MAIN_KEY(bigClockToggle),
    MAIN_KEY(wlanToggle),
    MAIN_KEY(wlanValue),
    MAIN_KEY(funkToggle),
    MAIN_KEY(funkValue),
    KEY("batteryvalue", main.batteryValue),
    MAIN_KEY(inboxMessageToggle),
    MAIN_KEY(inboxMessageValue),
    MAIN_KEY(inboxMailToggle),
    MAIN_KEY(inboxMailValue),
    MAIN_KEY(inboxCallToggle),
    MAIN_KEY(inboxCallValue),
    MAIN_KEY(incomingCallToggle),
    MAIN_KEY(incomingCallNumber),
    MAIN_KEY(incomingCallName),
    MAIN_KEY(outgoingCallTimerToggle),
    MAIN_KEY(callNotification),
    MAIN_KEY(msgNotification),
    MAIN_KEY(outgoingAnswerWait),
    MAIN_KEY(activeCallNote),
    MAIN_KEY(vibration),
    KEY("BGfileDirectoryString", background.bgFileDirectoryString),
    KEY("bgFileisDirectoryFile", background.bgIsDirectoryFile),
    KEY("bgOrientationString", background.OrientationString),
    KEY("bgObjectRotation", background.bgObjectRotation),
    KEY("bgImageOffsetX", background.actOffsetX),
    MAIN_KEY(active_chat),
    MAIN_KEY(darkmodeToggle),
    MAIN_KEY(blurToggle),
    KEY("MsgVibration", main.msgNoteVibration),
    MAIN_KEY(openNewMsg),
    MAIN_KEY(ABInternetToggle),
    MAIN_KEY(ABCalendarToggle),
    MAIN_KEY(ABCameraToggle),
    MAIN_KEY(ABGalleryToggle),
    MAIN_KEY(ABRetroToggle),
    MAIN_KEY(ABClockToggle),
    MAIN_KEY(ABDating1Toggle),
    MAIN_KEY(ABDating2Toggle),
    MAIN_KEY(ABFinanceToggle),
    MAIN_KEY(ABMusicToggle),
    MAIN_KEY(ABRadarToggle),
    MAIN_KEY(ABWeatherToggle),
    MAIN_KEY(ABSocial1Toggle),
    MAIN_KEY(ABEmailToggle),
    MAIN_KEY(ABRecorderToggle),
    MAIN_KEY(keyboardStyleInt),
    MAIN_KEY(dateString),
    MAIN_KEY(statusString),
    MAIN_KEY(dateToggle),
    MAIN_KEY(statusStringToggle),
    MAIN_KEY(rekorderDesignValue),
    MAIN_KEY(chatcontactIsOnline),
    MAIN_KEY(homeScreenNotifications),
    MAIN_KEY(demoMode),
    MAIN_KEY(popupNotifications),
    KEY("spacerWidthR", statusBar.spacerWidthR),
    KEY("spacerWidthL", statusBar.spacerWidthL),
    MAIN_KEY(useSensors),
    MAIN_KEY(lockscreenValue),
    MAIN_KEY(lsPassword),
    MAIN_KEY(inBubbleColor),
    MAIN_KEY(outBubbleColor),
    MAIN_KEY(framerate),
    MAIN_KEY(framelessPictures),
    MAIN_KEY(showMsgTime),
    KEY("icProfilePicturePath", pictures.icProfilepicturePath),
    KEY("icProfilePictureOrientation", pictures.icOrientation),
    MAIN_KEY(icPictureMode),
    KEY("activeProfilePicture", main.icActiveprofilePicture),
    KEY("PhoneBook", contacts.PhoneBook),
    KEY("mainContacts", main.MainContacts),
    KEY("LastCallList", calls.LastCallList),
    KEY("FavoriteList", contacts.FavoriteList),
    KEY("usedGenericContactPictures", contacts.usedGenericContactPictures),
    // The day groups, today to last week.
    KEY("Today", calls.days[0]),
    KEY("Yesterday", calls.days[1]),
    KEY("twoDaysAgo", calls.days[2]),
    KEY("threeDaysAgo", calls.days[3]),
    KEY("fourDaysAgo", calls.days[4]),
    KEY("fiveDaysAgo", calls.days[5]),
    KEY("sixDaysAgo", calls.days[6]),
    KEY("lastWeek", calls.days[7]),
    KEY("chatList", chats.ChatList),
    KEY("picturePathList", pictures.ProfilePicturePathList),
    KEY("orientationList", pictures.ProfilepictureOrientationList),
    KEY("ChatProfilePicturePathList", pictures.ChatProfilePicturePathList),
    KEY("ChatProfilePictureOrientationList", pictures.ChatProfilePictureOrientationList),
    KEY("BigProfilePicturePathList", pictures.BigProfilePictureList),
    KEY("BigProfilePictureOrientationList", pictures.BigProfilePicturesOrientationList),
    MAIN_KEY(ICMainContact),
    MAIN_KEY(customColors),
    KEY("imageValue", background.imagevalue),
    KEY("actSkin", skin.activeSkin),
};
// The count is checked while building, so a line lost from the table, or added without raising the
// number, stops the build. It checks the count alone: a key listed twice in place of another, or a
// key tied to the wrong member, still passes.
static_assert(std::size(table) == 99);

#undef MAIN_KEY
#undef KEY
} // namespace

// ProfileJson's write and read both walk this one table, so a key added here takes part in both
// directions at once. The order of the lines is the order in the written file, which makes moving
// a line a change of the file's text.
std::span<const Field<GameData>> profileFields()
{
    // The span only points at the array and takes its length from it. The array has static
    // storage, so the span stays valid for as long as the program runs and callers may keep it.
    return table;
}

} // namespace profilejson
