#pragma once
// The call list: every call of the profile, its eight day groups, the generators that append
// calls, and the list view's rows, rebuilt whole after each change.

#include "Scripts/Classes/Call.h"
#include "Scripts/DataPersistance/IDataPersistance.h"
#include "Scripts/Phone/CallListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class NameList;
class SkinHandler;
struct SerializableCallList;

class LastCalls : public QObject, public IDataPersistance {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(CallListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    using ListPtr = std::shared_ptr<SerializableCallList>;

    LastCalls(const NameList& nameList, const SkinHandler& skins, QObject* parent = nullptr);
    ~LastCalls() override;

    void GenerateCallListFromOne(int newCallAmount, const QString& callState, const QString& contactName,
                                 const QString& contactNumber, int daysAgo);
    void GenerateCallListFromContacts(int newCallAmount, const QString& callState, int daysAgo,
                                      bool noContacts);
    void SortCalls();
    void DeleteAllCalls();

    void ShowLastCalls(const QString& silentmode);
    void DestroyLastContacts();
    void UpdateLastCalls();
    void ResetLastCalls(const QString& silentmode);
    void DoLastCalls();
    void UndoLastCalls();

    void LoadData(const GameDataPtr& data) override;
    void SaveData(GameData& data) override;

    const ListPtr& LastCallList() const { return m_lastCallList; }
    const ListPtr& LastCallResetList() const { return m_resetList; }
    // Day group `daysAgo`, 0 (today) to 7 (last week).
    const ListPtr& day(int daysAgo) const { return m_days[size_t(daysAgo)]; }

    CallListModel* rows() { return &m_rows; }
    bool shown() const { return m_shown; }

    // The green button of a call row: a call back to that row's caller.
    Q_INVOKABLE void callBack(int row);

signals:
    void shownChanged();
    // The view goes back to its first row.
    void scrolledToTop();
    // A row's call-back button asks for an outgoing call to the caller of that name.
    void callBackRequested(const QString& name);

private:
    void setShown(bool shown);
    void append(const QString& name, const QString& number, const QString& state, int daysAgo);

    const NameList& m_nameList;
    const SkinHandler& m_skins;
    ListPtr m_lastCallList;
    ListPtr m_resetList;
    ListPtr m_days[8];
    CallListModel m_rows;
    bool m_shown = false;
};
