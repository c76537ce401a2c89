#include "Scripts/Controller/MAIN.h"

#include "Scripts/Core/BubblePalette.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/Shell/BigClock.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Timer.h"

#include <QDir>
#include <QFile>
#include <QUuid>

MAIN::MAIN(Peers peers, QObject* parent) : PhoneState(parent), m_peers(peers)
{
    // The clock text follows the hour and minute wherever they are changed.
    connect(this, &PhoneState::changed, this, &MAIN::CalculateTimeFormat);
}

void MAIN::start()
{
    m_peers.screen.keepScreenOn();
    LockCanvas = false;
    darkModeCanvas = darkmodeToggle;
    AppButtonCanvas = false;
    CameraAdjustmentCanvas = false;
    BrightnessCanvas = false;
    PhoneCanvas = false;
    CameraCanvas = false;
    MainMenuCanvas = false;
    popupPanelMain = false;
    DBCanvas = false;
    AlarmCanvas = false;
    CalculateTimeFormat();
    notify();
    if (m_bigClock)
        m_bigClock->SetClockStatus(true);
    emit conversionsDue();
}

void MAIN::CalculateTimeFormat()
{
    auto twoDigits = [](int value) {
        return value <= 9 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
    };
    set(&MainFields::timeString, twoDigits(timeHour) + QStringLiteral(":") + twoDigits(timeMinute));
}

void MAIN::attach(ScreenSwitcher::Peers screens)
{
    m_bigClock = &screens.bigClock;
    m_homeScreen = &screens.homeScreen;
    m_background = &screens.backgroundHandler;
    m_chat = &screens.chat;
    m_screens = std::make_unique<ScreenSwitcher>(screens);
}

void MAIN::attach(ContactBook& contactBook)
{
    m_contactBook = &contactBook;
    if (m_screens)
        m_screens->attach(contactBook);
}

void MAIN::ShowMenu(const QString& menuString, bool menuBool, const ChatHistoryPtr& history)
{
    if (m_screens)
        m_screens->ShowMenu(menuString, menuBool, history);
}

void MAIN::ShowMainMenu(bool activ)
{
    MainMenuCanvas = activ;
    ShowMenu(QStringLiteral("NavigationBar"), !activ);
    ShowMenu(QStringLiteral("StatusBar"), !activ);
    isWriting = activ;
    notify();
    // The chats hidden on the phone come back.
    if (m_chat)
        m_chat->hiddenChats.clear();
}

void MAIN::attachPhone(Telephone& telephone, LastCalls& lastCalls)
{
    m_lastCalls = &lastCalls;
    if (!m_screens)
        return;
    m_screens->attachPhone(telephone, lastCalls);
    connect(&telephone.flow(), &CallFlow::callEnded, this, [this] { m_screens->callEnded(); });
}

void MAIN::StartCallTimer(double time)
{
    set(&PhoneState::timerSaveFloat, 0.0);
    // Each start runs a routine of its own, which ends at the first tick without a call.
    auto* routine = new Timer(m_peers.clock, this);
    m_callTimers.push_back(routine);
    auto counter = std::make_shared<double>(time);
    auto end = [this, routine] {
        std::erase(m_callTimers, routine);
        routine->deleteLater();
    };
    auto tick = [this, routine, counter, end] {
        if (!phone_activeCall) {
            end();
            return;
        }
        *counter += 1;
        set(&PhoneState::timerSaveFloat, timerSaveFloat + 1);
        if (PhoneCanvas)
            emit displayTime(*counter);
        routine->start(1000);
    };
    connect(routine, &Timer::timeout, this, tick);
    tick();
}

void MAIN::StopCallTimer()
{
    for (Timer* routine : std::exchange(m_callTimers, {})) {
        routine->stop();
        routine->deleteLater();
    }
}

void MAIN::LoadProfileSettings(const QString& profile)
{
    m_peers.store.ChangeSelectedProfileID(profile);
    m_peers.store.LoadProfile();
    reloadPictures();
    rebuildCallList();
    if (m_homeScreen)
        m_homeScreen->UpdateInboxNotes();
    m_peers.skinHandler.ChangeSkin(m_peers.skinHandler.activeSkin());
    UpdateColors();
}

// The call list's rows follow the calls of the profile now loaded, without showing the list.
void MAIN::rebuildCallList()
{
    if (!m_lastCalls)
        return;
    m_lastCalls->DestroyLastContacts();
    m_lastCalls->ShowLastCalls(QStringLiteral("silent"));
}

// The contact list's rows are built anew, as after a load, so that they show the pictures the
// profile holds now; a list on show stays on show.
void MAIN::rebuildContactList()
{
    if (!m_contactBook)
        return;
    m_contactBook->DestroyContactBook();
    m_contactBook->CreateContactBook(m_contactBook->shown() ? QString() : QStringLiteral("silent"));
}

void MAIN::reloadPictures()
{
    if (m_pictures)
        m_pictures->ReloadPicturesToArray();
}

// The new profile gets copies of the old one's picture files, the picked wallpaper among them;
// false when one could not be written. A source that is merely missing is skipped.
bool MAIN::copyPictures(const QString& oldProfile)
{
    bool copied = !m_pictures || m_pictures->createNewPicturePaths(oldProfile);
    if (m_background && m_background->bgIsDirectoryFile) {
        logs::message(QStringLiteral("BG Image is directory File"));
        const QString wallpaper = m_background->bgFileDirectoryString;
        if (QFile::exists(wallpaper))
            copied =
                m_background->SetHomeScreenBackground(wallpaper, m_background->OrientationString) && copied;
    }
    reloadPictures();
    return copied;
}

MAIN::NewProfileResult MAIN::CreateNewProfile(const QString& newName, bool keepData,
                                              const QString& oldProfile)
{
    DataPersistanceManager& store = m_peers.store;
    if (!DataPersistanceManager::isProfileId(newName))
        return NewProfileResult::InvalidName;
    // A name already in the data folder, as a profile or as one of its own files, is refused,
    // whatever its letter case, since the phone's shared storage ignores case; so is one that
    // differs only by blanks at its ends, as an older profile's name may, since the two could
    // not be told apart in the list.
    const QDir dataDir(store.dataDir());
    for (const QString& entry : dataDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.trimmed().compare(newName.trimmed(), Qt::CaseInsensitive) == 0)
            return NewProfileResult::Exists;
    }

    store.ChangeSelectedProfileID(newName);
    bool picturesCopied = true;
    if (keepData) {
        picturesCopied = copyPictures(oldProfile);
        UpdateColors();
        rebuildCallList();
        rebuildContactList();
    } else {
        store.LoadProfile();
        rebuildCallList();
        incomingCallName.clear();
        incomingCallNumber.clear();
        notify();
        m_peers.skinHandler.ChangeSkin(m_peers.skinHandler.activeSkin());
        if (m_homeScreen)
            m_homeScreen->UpdateInboxNotes();
        UpdateColors();
        if (m_background)
            m_background->ChangeHomescreenBG(m_background->imagevalue);
        reloadPictures();
    }
    if (!picturesCopied) {
        logs::error(QStringLiteral("Could not copy the pictures of ") + oldProfile + QStringLiteral(" to ") +
                    newName);
        dropNewProfile(newName, oldProfile);
        return NewProfileResult::PicturesNotCopied;
    }
    if (store.SaveProfile())
        return NewProfileResult::Created;

    logs::error(QStringLiteral("Could not create the profile ") + newName);
    dropNewProfile(newName, oldProfile);
    return NewProfileResult::SaveFailed;
}

void MAIN::dropNewProfile(const QString& newName, const QString& oldProfile)
{
    files::removeFolder(m_peers.store.profileFolder(newName));
    LoadProfileSettings(oldProfile);
}

void MAIN::UpdateColors()
{
    QList<QColor> palette = BubblePalette::defaults();
    for (const ColorValue& c : customColors->items)
        palette.append(QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)));
    if (!customColors->items.empty())
        logs::message(QStringLiteral("Custom Colors Added!"));
    bubbleColors = palette;
    notify();
}

QString MAIN::GenerateID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

void MAIN::ShowPopup()
{
    set(&PhoneState::popupPanelMain, true);
}

void MAIN::ClosePopup()
{
    set(&PhoneState::popupPanelMain, false);
}

void MAIN::LoadData(const GameDataPtr& data)
{
    static_cast<MainFields&>(*this) = data->main;
    notify();
}

void MAIN::SaveData(GameData& data)
{
    data.main = static_cast<const MainFields&>(*this);
}
