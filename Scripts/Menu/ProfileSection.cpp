#include "Scripts/Menu/ProfileSection.h"

#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/Menu/MainMenu.h"

void ProfileListModel::setIds(const QStringList& ids)
{
    beginResetModel();
    m_ids = ids;
    endResetModel();
}

int ProfileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant ProfileListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != IdRole)
        return {};
    return m_ids.at(index.row());
}

QHash<int, QByteArray> ProfileListModel::roleNames() const
{
    return {{IdRole, "profileId"}};
}

ProfileSection::ProfileSection(Peers peers, QObject* parent) : QObject(parent), m_peers(std::move(peers)) {}

QString ProfileSection::current() const
{
    return m_peers.preferences.string(QStringLiteral("LastProfileID"));
}

void ProfileSection::setNewProfileName(const QString& name)
{
    if (m_newProfileName == name)
        return;
    m_newProfileName = name;
    emit changed();
}

void ProfileSection::setKeepData(bool keep)
{
    if (m_keepData == keep)
        return;
    m_keepData = keep;
    emit changed();
}

void ProfileSection::UpdateProfileInfos()
{
    m_actProfile = current();
    m_storedCount = int(m_peers.store.GetAllProfilesGameData().size());
    emit changed();
}

void ProfileSection::create()
{
    Tooltip& tooltip = m_peers.tooltip;
    // The name becomes a folder name: a blank at either end would be a profile that no one can
    // tell from the one without it, and blanks alone no name at all.
    const QString name = m_newProfileName.trimmed();
    if (name.isEmpty()) {
        tooltip.Show(QStringLiteral("Bitte Profilnamen eingeben!"), true);
        return;
    }
    // The profile that was current must be safe before another takes its place.
    const QString oldProfile = current();
    if (!m_peers.store.SaveProfile()) {
        tooltip.Show(Tooltip::saveFailed(), false);
        return;
    }
    switch (m_peers.create(name, m_keepData, oldProfile)) {
    case NewProfile::Exists:
        tooltip.Show(QStringLiteral("Profil existiert bereits!"), false);
        return;
    case NewProfile::InvalidName:
        tooltip.Show(QStringLiteral("Ungültiger Profilname!"), false);
        return;
    case NewProfile::SaveFailed:
        tooltip.Show(Tooltip::saveFailed(), false);
        return;
    case NewProfile::PicturesNotCopied:
        tooltip.Show(Pictures::notSavedText, false);
        return;
    case NewProfile::Created:
        tooltip.Show(name + QStringLiteral(" Profil erstellt!"), false);
        break;
    }
    UpdateProfileInfos();
    setNewProfileName({});
    m_peers.menu.ShowMenu(QStringLiteral("ProfileMenuCreate"), false);
}

void ProfileSection::closeCreate()
{
    m_peers.menu.ShowMenu(QStringLiteral("ProfileMenuCreate"), false);
    setNewProfileName({});
}

void ProfileSection::openLoadList()
{
    const DataPersistanceManager::ProfileList stored = m_peers.store.GetAllProfilesGameData();
    m_storedCount = int(stored.size());
    const QString now = current();
    QStringList ids;
    for (const auto& [id, data] : stored)
        if (id != now)
            ids << id;
    m_profiles.setIds(ids);
    emit changed();
    m_peers.menu.ShowMenu(QStringLiteral("ProfileMenuLoad"), true);
}

void ProfileSection::closeLoadList()
{
    m_profiles.setIds({});
    m_peers.menu.ShowMenu(QStringLiteral("ProfileMenuLoad"), false);
}

void ProfileSection::load(const QString& id)
{
    if (!m_profiles.ids().contains(id))
        return;
    m_peers.load(id);
    m_profiles.setIds({});
    MainMenu& menu = m_peers.menu;
    menu.ShowMenu(QStringLiteral("ProfileMenuLoad"), false);
    menu.ShowMenu(QStringLiteral("MainMenu"), true);
    menu.SaveAndExit(QStringLiteral("Profil geladen: ") + id);
    menu.updateAllSettings();
}

void ProfileSection::askDelete()
{
    m_actProfile = current();
    emit changed();
    m_peers.popups.ShowPopup(
        QStringLiteral("YNPopup"), QStringLiteral("Profil Löschen?"),
        m_actProfile + QStringLiteral(" löschen?"), [this] { DeleteProfile(); },
        [this] { m_peers.popups.PopupCancel(); });
}

// "Default" is selected and loaded after a delete, and everything is rebuilt as after a load.
void ProfileSection::DeleteProfile()
{
    const QString gone = m_actProfile;
    const bool deleted = m_peers.store.DeleteProfileData(gone);
    m_peers.load(m_peers.store.selectedProfileID());
    m_peers.popups.PopupCancel();
    MainMenu& menu = m_peers.menu;
    menu.ShowMenu(QStringLiteral("MainMenu"), true);
    menu.SaveAndExit(deleted ? QStringLiteral("Profil gelöscht: ") + gone +
                                   QStringLiteral(" \nAktives Profil: Default")
                             : QStringLiteral("Löschen fehlgeschlagen!"));
    menu.updateAllSettings();
}
