/*
 * Turns profile IDs and picture names into paths and decides which files may be deleted; the
 * selected profile is asked for on each call, so results follow a change of selection.
 */
#include "Scripts/Core/Pictures/PictureFolder.h"

#include "Scripts/DataPersistance/DataPersistanceManager.h"

#include <QDir>
#include <QFileInfo>

using pictureNames::Kind;

QString PictureFolder::selectedID() const
{
    return m_store.selectedProfileID();
}

QString PictureFolder::folderOf(const QString& profileID) const
{
    return m_store.profileFolder(profileID);
}

QString PictureFolder::folder() const
{
    return folderOf(selectedID());
}

QString PictureFolder::pathIn(const QString& profileID, Kind kind, const QString& name) const
{
    const QString in = folderOf(profileID);
    return in.isEmpty() ? QString() : in + QLatin1Char('/') + pictureNames::fileName(kind, name);
}

QString PictureFolder::pathOf(Kind kind, const QString& name) const
{
    return pathIn(selectedID(), kind, name);
}

QString PictureFolder::messagePathIn(const QString& profileID, const QString& msgPicture) const
{
    // A value with an underscore is taken as a complete path and returned unchanged, whichever
    // profile was asked for.
    if (msgPicture.contains(QLatin1Char('_')))
        return msgPicture;
    const QString in = folderOf(profileID);
    return in.isEmpty() || msgPicture.isEmpty() ? QString() : QDir(in).filePath(msgPicture);
}

QString PictureFolder::messagePath(const QString& msgPicture) const
{
    return messagePathIn(selectedID(), msgPicture);
}

bool PictureFolder::mayChange(const QString& path) const
{
    const QString in = folder();
    if (in.isEmpty() || path.isEmpty())
        return false;
    // Relative paths are resolved against the folder and ".." is folded before comparing: with
    // folder /p/a, "../b/x.png" becomes /p/b/x.png and is refused. Files in subfolders are refused
    // too.
    const QFileInfo file(QDir::cleanPath(QDir(in).absoluteFilePath(path)));
    const QString name = file.fileName();
    return file.absolutePath() == QDir::cleanPath(QDir(in).absolutePath()) &&
           !name.startsWith(m_store.fileName()) && name != QLatin1String("Homescreen") && !file.isDir();
}
