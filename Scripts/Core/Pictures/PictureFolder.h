#pragma once
// Where the selected profile keeps its pictures: the path of each kind of picture, the rule by
// which a message picture is found, and which files a picture operation may replace or delete.

#include "Scripts/Core/Pictures/PictureNames.h"

#include <QString>

class DataPersistanceManager;

class PictureFolder {
public:
    explicit PictureFolder(const DataPersistanceManager& store) : m_store(store) {}

    // The folder of the selected profile, read at every call; "" when its id names none.
    QString folder() const;
    QString folderOf(const QString& profileID) const;
    QString selectedID() const;

    // The file of a contact's, chat's, big or caller picture in a profile's folder.
    QString pathOf(pictureNames::Kind kind, const QString& name) const;
    QString pathIn(const QString& profileID, pictureNames::Kind kind, const QString& name) const;
    // A message picture name lies in the profile folder; an older one is its own full path.
    QString messagePath(const QString& msgPicture) const;
    QString messagePathIn(const QString& profileID, const QString& msgPicture) const;

    // Only a picture file directly in the selected profile's folder may be replaced or deleted:
    // never a file elsewhere, the profile's data file or the wallpaper's folder.
    bool mayChange(const QString& path) const;

private:
    const DataPersistanceManager& m_store;
};
