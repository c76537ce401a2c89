/*
 * Writes the menu's call settings into the shared phone state, bringing some values into range on
 * the way. Changes in the state or the pictures come back through one `changed` signal, on which
 * the views read the properties again. Picking a picture runs in two steps: a request number is
 * kept, and the gallery's later answer is matched against it.
 */
#include "Scripts/Menu/CallSection.h"

#include "Scripts/Core/Pictures/PictureNames.h"
#include "Scripts/Core/RandomDraw.h"

#include <algorithm>
#include <cmath>

CallSection::CallSection(Peers peers, QObject* parent) : QObject(parent), m_peers(peers)
{
    connect(&m_peers.main, &PhoneState::changed, this, &CallSection::changed);
    connect(&m_peers.pictures, &Pictures::changed, this, &CallSection::changed);
    connect(&m_peers.gallery, &Gallery::picked, this, &CallSection::onPicked);
}

void CallSection::start(bool sensorAvailable)
{
    m_sensorAvailable = sensorAvailable;
    emit changed();
    // Switches the stored setting off as well; from then on setUseSensors ignores the switch.
    if (!m_sensorAvailable)
        m_peers.main.set(&MainFields::useSensors, false);
}

QString CallSection::waitLabelFor(double wait)
{
    // 4 reads "4 sekunden", while 11, the top of the range setWait allows, reads as manual.
    if (wait < manualWait)
        return QStringLiteral("Zeit bis Annahme: ") + QString::number(wait, 'f', 0) +
               QStringLiteral(" sekunden");
    return QStringLiteral("Zeit bis Annahme: Manuell (V)");
}

QString CallSection::waitLabel() const
{
    return waitLabelFor(m_peers.main.outgoingAnswerWait);
}

void CallSection::setCallNotification(bool on)
{
    // Notified calls need the popups, so switching on enables both, while switching off leaves the
    // popups as they are. The fields are written directly so that one notify() covers the two.
    m_peers.main.callNotification = on;
    if (on)
        m_peers.main.popupNotifications = true;
    m_peers.main.notify();
}

void CallSection::setUseSensors(bool on)
{
    if (m_sensorAvailable)
        m_peers.main.set(&MainFields::useSensors, on);
}

void CallSection::setCallTimer(bool on)
{
    m_peers.main.set(&MainFields::outgoingCallTimerToggle, on);
}

void CallSection::setVibration(bool on)
{
    m_peers.main.set(&MainFields::vibration, on);
}

void CallSection::pickPicture()
{
    // A second pick overwrites the number, so a late answer to the first one is ignored.
    m_pictureRequest = m_peers.gallery.request();
}

void CallSection::onPicked(Gallery::Request request, const QString& path, int orientation)
{
    // The gallery's signal also carries answers to requests made elsewhere.
    if (request != m_pictureRequest)
        return;
    m_pictureRequest = 0;
    if (!m_peers.pictures.SetICProfilepicture(path, pictureNames::orientationWord(orientation)))
        m_peers.tooltip.Show(Pictures::notSavedText, false);
    emit changed();
}

// The picture goes; the size it was shown at is kept for the next one.
void CallSection::deletePicture()
{
    m_peers.pictures.DeleteICprofilePicture();
    emit changed();
}

void CallSection::setPictureMode(int mode)
{
    // Any mode other than 0 is stored as 1.
    m_peers.main.set(&MainFields::icPictureMode, mode == 0 ? 0 : 1);
}

void CallSection::setName(const QString& name)
{
    m_peers.main.set(&MainFields::incomingCallName, name);
}

void CallSection::setNumber(const QString& number)
{
    m_peers.main.set(&MainFields::incomingCallNumber, number);
}

void CallSection::randomNumber()
{
    // An empty table gives an empty string, which then replaces the caller's number.
    setNumber(generateRandomNumber(m_peers.nameList));
}

QString CallSection::generateRandomNumber(const NameList& names)
{
    const QStringList& table = names.NumberHandy;
    if (table.isEmpty())
        return {};
    RandomDraw draw;
    return table.at(draw(int(table.size()) - 1));
}

void CallSection::setWait(double seconds)
{
    // Both bounds are whole, so rounding after the clamp cannot leave the range: 0.2 becomes 1,
    // 3.6 becomes 4 and 15 becomes 11.
    m_peers.main.set(&MainFields::outgoingAnswerWait,
                     std::nearbyint(std::clamp(seconds, 1.0, double(manualWait))));
}
