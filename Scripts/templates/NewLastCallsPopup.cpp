/*
 * Keeps the choices for a batch of calls and turns them into one or two generator runs on Yes. Day
 * and kind each have a slider position and a random flag; the flag overrides the position, both in
 * the label and in the value given to the generators, without erasing it. SaveLastCalls returns
 * early, with a tooltip and the popup still open, when the name or the kind of caller is missing.
 * The setters notify on each call, even if the value stays the same.
 */
#include "Scripts/templates/NewLastCallsPopup.h"

#include "Scripts/Classes/Words.h"

#include <algorithm>

// The slider position is the index, so the eight entries belong to the 0 to 7 of setDay. randomDay
// is 8, just past the last one.
const QStringList NewLastCallsPopup::sliderDaysStrings = {
    QStringLiteral("Heute"),       QStringLiteral("Gestern"),     QStringLiteral("vor 2 Tagen"),
    QStringLiteral("vor 3 Tagen"), QStringLiteral("vor 4 Tagen"), QStringLiteral("vor 5 Tagen"),
    QStringLiteral("vor 6 Tagen"), QStringLiteral("letzte Woche")};
// Used twice, as label text and as the word given to the generators, so a changed entry changes
// both. The order belongs to the 0 to 3 of setType.
const QStringList NewLastCallsPopup::sliderTypeStrings = {words::incoming, words::outgoing,
                                                          words::missedIncoming, words::missedOutgoing};

NewLastCallsPopup::NewLastCallsPopup(Peers peers, QObject* parent)
    : MenuPopup(parent), m_peers(std::move(peers))
{
}

QString NewLastCallsPopup::amountLabel() const
{
    return QStringLiteral("Anzahl: ") + QString::number(m_amount);
}

QString NewLastCallsPopup::dayLabel() const
{
    return QStringLiteral("Anruftag: ") +
           (m_randDays ? QStringLiteral("Random") : sliderDaysStrings.value(m_day));
}

QString NewLastCallsPopup::typeLabel() const
{
    return QStringLiteral("Art: ") +
           (m_randType ? QStringLiteral("Random") : sliderTypeStrings.value(m_type));
}

QString NewLastCallsPopup::sliderTypeValue() const
{
    return m_randType ? QString(words::randomState) : sliderTypeStrings.value(m_type);
}

void NewLastCallsPopup::setName(const QString& name)
{
    m_name = name;
    emit changed();
}

void NewLastCallsPopup::setNumber(const QString& number)
{
    m_number = number;
    emit changed();
}

void NewLastCallsPopup::setUnknownContacts(bool on)
{
    m_unknown = on;
    emit changed();
}

void NewLastCallsPopup::setKnownContacts(bool on)
{
    m_known = on;
    emit changed();
}

void NewLastCallsPopup::setAmount(double value)
{
    m_amount = std::clamp(int(value), 1, 25);
    emit changed();
}

// Moving the day slider takes its day again; moving another keeps a random day.
void NewLastCallsPopup::setDay(double value)
{
    m_day = std::clamp(int(value), 0, 7);
    m_randDays = false;
    emit changed();
}

void NewLastCallsPopup::setType(double value)
{
    m_type = std::clamp(int(value), 0, 3);
    m_randType = false;
    emit changed();
}

void NewLastCallsPopup::randomDays()
{
    m_randDays = true;
    emit changed();
}

void NewLastCallsPopup::randomType()
{
    m_randType = true;
    emit changed();
}

void NewLastCallsPopup::Switch(bool isSingle)
{
    m_single = isSingle;
    emit changed();
}

// The drawn number is these calls' only: the incoming caller keeps the one it has.
void NewLastCallsPopup::randomNumber()
{
    if (m_peers.randomNumber)
        setNumber(m_peers.randomNumber());
}

void NewLastCallsPopup::SaveLastCalls()
{
    LastCalls& calls = m_peers.lastCalls;
    const QString type = sliderTypeValue();
    const int day = sliderDaysValue();
    if (m_single) {
        // The name alone is required; an empty number is passed on as it is.
        if (m_name.isEmpty()) {
            m_peers.tooltip.Show(QStringLiteral("Namen angeben!"), false);
            return;
        }
        calls.GenerateCallListFromOne(m_amount, type, m_name, m_number, day);
    } else if (m_known && m_unknown) {
        // Both kinds of caller, and exactly the chosen number of calls.
        const int unknown = m_amount / 2;
        // The last argument asks for unknown callers. The halving drops the remainder, so an odd
        // call goes to the known ones: 7 calls become 3 and 4, a single call 0 and 1.
        calls.GenerateCallListFromContacts(unknown, type, day, true);
        calls.GenerateCallListFromContacts(m_amount - unknown, type, day, false);
    } else if (m_known || m_unknown) {
        // Exactly one of the two is on here, so m_unknown alone tells which.
        calls.GenerateCallListFromContacts(m_amount, type, day, m_unknown);
    } else {
        m_peers.tooltip.Show(QStringLiteral("Art angeben!"), false);
        return;
    }
    m_peers.tooltip.Show(QString::number(m_amount) + QStringLiteral(" Anrufe erstellt"), false);
    if (m_peers.close)
        m_peers.close();
}
