#include "Scripts/Core/Pictures.h"

#include "Scripts/Core/Pictures/PictureCopy.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"

const QString Pictures::notSavedText = QStringLiteral("Bild konnte nicht gespeichert werden!");

Pictures::Bounds Pictures::Bounds::forScreen(QSize screen)
{
    const int width = screen.width();
    // Full-screen pictures may stand either way round, so either side may take the height.
    const int longest = std::max(screen.width(), screen.height());
    return {QSize(width / 2, width / 2), QSize(width * 3 / 4, width * 3 / 4), QSize(longest, longest)};
}

Pictures::Pictures(Peers peers, Bounds bounds, QObject* parent)
    : QObject(parent), m_peers(peers), m_bounds(bounds), m_folder(peers.store)
{
    connect(&peers.store, &DataPersistanceManager::saved, this,
            [this] { m_release.carryOut(m_folder.selectedID(), *m_peers.store.gameData(), m_folder); });
}

void Pictures::LoadData(const GameDataPtr& data)
{
    m_data = data;
    // The profile as it was stored names every file let go of since.
    m_release.clear();
    const PictureFields& fields = data->pictures;
    ProfilePicturePathList = fields.ProfilePicturePathList;
    ProfilepictureOrientationList = fields.ProfilepictureOrientationList;
    ChatProfilePicturePathList = fields.ChatProfilePicturePathList;
    ChatProfilePictureOrientationList = fields.ChatProfilePictureOrientationList;
    BigProfilePictureList = fields.BigProfilePictureList;
    BigProfilePicturesOrientationList = fields.BigProfilePicturesOrientationList;
    icProfilepicturePath = fields.icProfilepicturePath;
    icOrientation = fields.icOrientation;
}

void Pictures::SaveData(GameData& data)
{
    PictureFields& fields = data.pictures;
    fields.ProfilePicturePathList = ProfilePicturePathList;
    fields.ProfilepictureOrientationList = ProfilepictureOrientationList;
    fields.ChatProfilePicturePathList = ChatProfilePicturePathList;
    fields.ChatProfilePictureOrientationList = ChatProfilePictureOrientationList;
    fields.BigProfilePictureList = BigProfilePictureList;
    fields.BigProfilePicturesOrientationList = BigProfilePicturesOrientationList;
    fields.icProfilepicturePath = icProfilepicturePath;
    fields.icOrientation = icOrientation;
}

std::optional<QString> Pictures::GetPicturePath(const QString& name) const
{
    if (!ProfilePicturePathList || !ProfilePicturePathList->contains(name))
        return std::nullopt;
    return ProfilePicturePathList->value(name);
}

bool Pictures::KeyExists(const QString& name) const
{
    return ProfilePicturePathList && ProfilePicturePathList->contains(name);
}

bool Pictures::hasMessagePicture(const QString& name) const
{
    return m_cache->contains(Group::Messages, name);
}

bool Pictures::createNewPicturePaths(const QString& oldProfile)
{
    if (!m_data)
        return true;
    PictureCopy copy(m_folder, oldProfile);
    const bool copied = copy.run(*this, chats(), *usedGenericPictures());
    touched();
    return copied;
}

const std::vector<ChatHistoryPtr>& Pictures::chats() const
{
    return m_peers.preMessages.ChatList->items;
}

// The contact book keeps this list in the loaded profile record, where the store changes it too.
QStringList* Pictures::usedGenericPictures() const
{
    return m_data ? &m_data->contacts.usedGenericContactPictures : nullptr;
}

void Pictures::touched()
{
    ++m_revision;
    emit changed();
}
