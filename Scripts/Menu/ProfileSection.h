#pragma once
// The Profiles section: which profile is current, creating one (from the current data or from
// defaults), loading another stored profile and deleting the current one. Loading and deleting
// leave the menu; creating stays in it.

#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/PopupHost.h"
#include "platform/Preferences.h"

#include <QAbstractListModel>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class MainMenu;

// The stored profiles other than the current one, as the store lists them.
class ProfileListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
public:
    enum Role { IdRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;
    void setIds(const QStringList& ids);
    const QStringList& ids() const { return m_ids; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QStringList m_ids;
};

class ProfileSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(QString actProfile READ actProfile NOTIFY changed)
    Q_PROPERTY(bool canLoad READ canLoad NOTIFY changed)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed)
    Q_PROPERTY(QString newProfileName READ newProfileName WRITE setNewProfileName NOTIFY changed)
    Q_PROPERTY(bool keepData READ keepData WRITE setKeepData NOTIFY changed)
    Q_PROPERTY(ProfileListModel* profiles READ profiles CONSTANT)
public:
    enum class NewProfile { Created, Exists, InvalidName, SaveFailed, PicturesNotCopied };
    struct Peers {
        DataPersistanceManager& store;
        Preferences& preferences;
        Tooltip& tooltip;
        PopupHost& popups;
        MainMenu& menu;
        // The controller's profile switches.
        std::function<void(const QString&)> load;
        std::function<NewProfile(const QString&, bool, const QString&)> create;
    };
    explicit ProfileSection(Peers peers, QObject* parent = nullptr);

    QString actProfile() const { return m_actProfile; }
    bool canLoad() const { return m_storedCount > 1; }
    bool canDelete() const { return m_actProfile != QLatin1String("Default"); }
    QString newProfileName() const { return m_newProfileName; }
    void setNewProfileName(const QString& name);
    bool keepData() const { return m_keepData; }
    void setKeepData(bool keep);
    ProfileListModel* profiles() { return &m_profiles; }

    void UpdateProfileInfos();
    Q_INVOKABLE void create();
    Q_INVOKABLE void closeCreate();
    Q_INVOKABLE void openLoadList();
    Q_INVOKABLE void closeLoadList();
    Q_INVOKABLE void load(const QString& id);
    Q_INVOKABLE void askDelete();
    void DeleteProfile();

signals:
    void changed();

private:
    QString current() const;

    Peers m_peers;
    QString m_actProfile;
    int m_storedCount = 0;
    QString m_newProfileName;
    bool m_keepData = true;
    ProfileListModel m_profiles;
};
