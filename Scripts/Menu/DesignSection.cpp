/*
 * Turns the Design section's controls into changes of the phone state, wallpaper, skin and popups.
 * Changes in the state, background or skin handler come back through one changed signal, which
 * makes the bound properties read again. Two actions finish later: a gallery picture arrives
 * through onPicked, matched by its request, and a frame rate is applied only after a confirmed
 * question, a stored profile and then a reload.
 */
#include "Scripts/Menu/DesignSection.h"

#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/PictureNames.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/templates/BGImagePickerPopup.h"

#include <cmath>

// The one list of permitted rates: the captions are built from it in the same order, and
// chooseFramerate refuses a rate that is not in it.
const QList<int> DesignSection::frameRates = {60, 120, 144};

DesignSection::DesignSection(Peers peers, double refreshRate, std::function<void()> reload, QObject* parent)
    : QObject(parent), m_peers(peers), m_refreshRate(refreshRate), m_reload(std::move(reload))
{
    connect(&m_peers.main, &PhoneState::changed, this, &DesignSection::changed);
    connect(&m_peers.background, &BackgroundHandler::changed, this, &DesignSection::changed);
    connect(&m_peers.skinHandler, &SkinHandler::activeSkinChanged, this, &DesignSection::changed);
    connect(&m_peers.gallery, &Gallery::picked, this, &DesignSection::onPicked);
}

QString DesignSection::frequencyTextFor(double refreshRate)
{
    // Displays often report fractional rates; rounding shows 59.94 as 60, where a plain cast to
    // int would give 59.
    return QStringLiteral("Aktuelle Frequenz: ") + QString::number(int(std::nearbyint(float(refreshRate)))) +
           QStringLiteral("Hz");
}

QStringList DesignSection::frameRateCaptions() const
{
    QStringList captions;
    for (int rate : frameRates)
        captions << QString::number(rate) + QStringLiteral(" Hz");
    return captions;
}

QString DesignSection::frequencyText() const
{
    return frequencyTextFor(m_refreshRate);
}

void DesignSection::openPresets()
{
    m_peers.popups.ShowPopup(
        QStringLiteral("BGImagePicker"), QStringLiteral("Hintergrundbild"), {},
        [this] { SetNewBGFromPresets(); }, [this] { m_peers.popups.PopupCancel(); });
}

void DesignSection::SetNewBGFromPresets()
{
    // The picker is read while it is still the top popup, so this has to come before PopupCancel.
    // If another popup is on top the cast gives null and no wallpaper is set.
    if (auto* picker = qobject_cast<BGImagePickerPopup*>(m_peers.popups.top()))
        picker->setBGFromPreset();
    m_peers.popups.PopupCancel();
}

void DesignSection::pickFromPhone()
{
    // The number is kept to recognise the answer; a second request replaces it, so a result of the
    // earlier one no longer matches.
    m_wallpaperRequest = m_peers.gallery.request();
}

void DesignSection::onPicked(Gallery::Request request, const QString& path, int orientation)
{
    // The gallery's signal also reaches other listeners, such as the chat editor, so results of
    // their requests are passed over here.
    if (request != m_wallpaperRequest)
        return;
    m_wallpaperRequest = 0;
    if (!m_peers.background.SetHomeScreenBackground(path, pictureNames::orientationWord(orientation)))
        m_peers.tooltip.Show(Pictures::notSavedText, false);
}

void DesignSection::setDarkMode(bool on)
{
    m_peers.main.set(&MainFields::darkmodeToggle, on);
}

void DesignSection::setCallNotes(bool on)
{
    m_peers.main.set(&MainFields::callNotification, on);
}

void DesignSection::setChatNotes(bool on)
{
    m_peers.main.set(&MainFields::msgNotification, on);
}

// Without pop-ups a new message has nothing to vibrate for.
void DesignSection::setPopupNotes(bool on)
{
    m_peers.main.popupNotifications = on;
    if (!on)
        m_peers.main.msgNoteVibration = false;
    m_peers.main.notify();
}

// The skin is applied when the section is left.
void DesignSection::setSkin(int skin)
{
    // Any value other than 1 selects skin 0.
    m_peers.skinHandler.setActiveSkin(skin == 1 ? 1 : 0);
}

void DesignSection::openApps()
{
    auto close = [this] { m_peers.popups.PopupCancel(); };
    m_peers.popups.ShowPopup(QStringLiteral("AppPicker"), QStringLiteral("Apps wählen..."), {}, close, close);
}

void DesignSection::adjustCamera()
{
    m_peers.cameraAdjustment.open();
}

void DesignSection::setLockscreen(int kind)
{
    // Only kinds 0 and 1 are stored; anything else becomes 0.
    m_peers.main.set(&MainFields::lockscreenValue, kind == 1 ? 1 : 0);
}

void DesignSection::setPassword(const QString& code)
{
    m_peers.main.set(&MainFields::lsPassword, code);
}

void DesignSection::chooseFramerate(int rate)
{
    if (!frameRates.contains(rate))
        return;
    // The rate is captured by value because the callback runs after this method has returned.
    m_peers.popups.ShowPopup(
        QStringLiteral("YNPopup"), QStringLiteral("Framerate ändern"),
        QStringLiteral("Versuchen die Framerate zu \nändern? \nApp wird neu geladen!"),
        [this, rate] { applyFramerate(rate); }, [this] { m_peers.popups.PopupCancel(); });
}

// The new rate takes effect when the phone starts; it is only started anew once the profile,
// with every change of the menu, is safely stored. A rate that could not be stored is taken back,
// or the next save of anything would store it behind the operator's back.
void DesignSection::applyFramerate(int rate)
{
    // The old rate is read before it is overwritten, as the failure branch needs it: going from 60
    // to 120 with a failed save puts 60 back, closes the question and skips the reload.
    const int before = m_peers.main.framerate;
    m_peers.main.set(&MainFields::framerate, rate);
    if (!m_peers.store.SaveProfile()) {
        m_peers.main.set(&MainFields::framerate, before);
        m_peers.popups.PopupCancel();
        m_peers.tooltip.Show(Tooltip::saveFailed(), false);
        return;
    }
    // Calling an empty std::function would throw, so without a reload callback the rate is just
    // stored.
    if (m_reload)
        m_reload();
}
