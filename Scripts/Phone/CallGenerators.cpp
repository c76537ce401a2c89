// The generators of the call list: one caller repeated, or random callers from the name tables.

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/NameList.h"
#include "Scripts/Core/RandomDraw.h"
#include "Scripts/Phone/CallDays.h"
#include "Scripts/Phone/LastCalls.h"

namespace {
// The order counts: an unknown caller draws index 0 or 2, the two incoming states, so those must
// stay in these places.
const QString allStates[] = {words::incoming, words::outgoing, words::missedIncoming, words::missedOutgoing};

// One sign is enough: the placeholder name, the placeholder number or no number at all. Such a
// caller can't have been called, so a random state for it is limited to incoming and missed
// incoming.
bool unknownCaller(const QString& name, const QString& number)
{
    return name == QLatin1String("Unbekannter Anrufer") || number == QLatin1String("Unbekannt") ||
           number.isEmpty();
}

int dayOf(int daysAgo, RandomDraw& draw)
{
    // 8 asks for a draw; any other value passes through unchanged.
    return daysAgo == callDays::randomDay ? draw(7) : daysAgo;
}
} // namespace

void LastCalls::GenerateCallListFromOne(int newCallAmount, const QString& callState,
                                        const QString& contactName, const QString& contactNumber, int daysAgo)
{
    RandomDraw draw;
    QString name = contactName;
    for (int i = 0; i < newCallAmount; ++i) {
        QString state = callState;
        if (callState == words::randomState)
            state = unknownCaller(name, contactNumber) ? allStates[draw(2) == 0 ? 0 : 2] : allStates[draw(4)];
        const int day = dayOf(daysAgo, draw);
        // A call without a name is listed under its number: an empty name with number 123 becomes
        // 123, and the later rounds keep it.
        if (name.isEmpty() && !contactNumber.isEmpty())
            name = contactNumber;
        append(name, contactNumber, state, day);
    }
    // Sorted once after the loop, not after each entry.
    SortCalls();
}

void LastCalls::GenerateCallListFromContacts(int newCallAmount, const QString& callState, int daysAgo,
                                             bool noContacts)
{
    RandomDraw draw;
    const NameList& names = m_nameList;
    for (int i = 0; i < newCallAmount; ++i) {
        const QString number = names.NumberHandy.value(draw(int(names.NumberHandy.size()) - 1));
        // Without contacts the number serves as the name and the number field stays empty;
        // otherwise the name is joined from two separate draws.
        QString name = number;
        QString callerNumber;
        if (!noContacts) {
            const QString first = names.surenameList.value(draw(int(names.surenameList.size()) - 1));
            const QString last = names.lastnameList.value(draw(int(names.lastnameList.size()) - 1));
            name = first + QLatin1Char(' ') + last;
            callerNumber = number;
        }
        // The state is drawn anew for each call, from all four even when the number field is
        // empty.
        const QString state = callState == words::randomState ? allStates[draw(4)] : callState;
        append(name, callerNumber, state, dayOf(daysAgo, draw));
    }
    SortCalls();
}
