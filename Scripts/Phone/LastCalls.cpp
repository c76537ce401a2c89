/*
 * Keeps the calls in one list, in the order they were appended, and derives the day groups, the
 * reset copy and the view's rows from it. Appending touches only that list; SortCalls refills the
 * groups and the copy, and ShowLastCalls runs it before rebuilding the rows. Loading adopts the
 * profile's own list objects, so later changes go straight into that record.
 */
#include "Scripts/Phone/LastCalls.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"
#include "Scripts/Phone/CallDays.h"

#include <algorithm>

LastCalls::LastCalls(const NameList& nameList, const SkinHandler& skins, QObject* parent)
    : QObject(parent), m_nameList(nameList), m_skins(skins),
      m_lastCallList(std::make_shared<SerializableCallList>()),
      m_resetList(std::make_shared<SerializableCallList>())
{
    // SortCalls dereferences these pointers even when no profile has been loaded, so none may be
    // null.
    for (ListPtr& day : m_days)
        day = std::make_shared<SerializableCallList>();
}

LastCalls::~LastCalls() = default;

// The day groups keep their list objects, which the profile record shares.
void LastCalls::SortCalls()
{
    for (ListPtr& day : m_days)
        day->items.clear();
    // A call outside the day range stays in the full list but belongs to no group.
    for (const CallPtr& call : m_lastCallList->items)
        if (call->daysAgo >= 0 && call->daysAgo < callDays::count)
            m_days[size_t(call->daysAgo)]->items.push_back(call);
    // Calls appended as 1, 2, 3 stand as 3, 2, 1 in their group.
    for (ListPtr& day : m_days)
        std::reverse(day->items.begin(), day->items.end());
    // DeleteAllCalls leaves this copy alone, so ResetLastCalls can bring the calls back, but only
    // until the next sort overwrites it.
    m_resetList->items = m_lastCallList->items;
}

void LastCalls::DeleteAllCalls()
{
    m_lastCallList->items.clear();
    for (ListPtr& day : m_days)
        day->items.clear();
}

void LastCalls::append(const QString& name, const QString& number, const QString& state, int daysAgo)
{
    auto call = std::make_shared<Call>();
    call->index = int(m_lastCallList->items.size()) - 1;
    call->name = name;
    call->number = number;
    call->daysAgo = daysAgo;
    call->callState = state;
    m_lastCallList->items.push_back(call);
}

void LastCalls::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void LastCalls::ShowLastCalls(const QString& silentmode)
{
    // A silent build also passes through the shown state and is hidden again at the end.
    setShown(true);
    const bool light = m_skins.activeSkin() == 1;
    SortCalls();
    std::vector<const SerializableCallList*> days;
    for (const ListPtr& day : m_days)
        days.push_back(day.get());
    m_rows.rebuild(days, light);
    emit scrolledToTop();
    setShown(silentmode != words::silent);
}

void LastCalls::DestroyLastContacts()
{
    m_rows.clear();
}

void LastCalls::UpdateLastCalls()
{
    DestroyLastContacts();
    ShowLastCalls(words::silent);
}

void LastCalls::ResetLastCalls(const QString& silentmode)
{
    DestroyLastContacts();
    // Calls appended since the last sort are dropped here; an empty copy leaves the list as it is.
    if (!m_resetList->items.empty())
        m_lastCallList->items = m_resetList->items;
    ShowLastCalls(silentmode);
}

void LastCalls::DoLastCalls()
{
    setShown(true);
    emit scrolledToTop();
}

void LastCalls::UndoLastCalls()
{
    setShown(false);
}

void LastCalls::callBack(int row)
{
    if (const CallPtr call = m_rows.call(row))
        emit callBackRequested(call->name);
}

void LastCalls::LoadData(const GameDataPtr& data)
{
    m_lastCallList = data->calls.LastCallList;
    for (int day = 0; day < callDays::count; ++day)
        m_days[day] = data->calls.days[day];
    // The stored grouping is discarded and derived anew from the full list; the rows wait for
    // ShowLastCalls.
    SortCalls();
}

void LastCalls::SaveData(GameData& data)
{
    data.calls.LastCallList = m_lastCallList;
    for (int day = 0; day < callDays::count; ++day)
        data.calls.days[day] = m_days[day];
}
