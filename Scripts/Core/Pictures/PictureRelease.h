#pragma once
// The picture files that the selected profile has let go of. They are deleted only once a save
// of that same profile has stored it without them, so that the stored profile's pictures are
// there at every moment; a reload brings the stored profile back and forgets them all.

#include <QString>
#include <QStringList>

class PictureFolder;
struct GameData;

class PictureRelease {
public:
    // The profile `profileID` no longer needs the file at `path`. Files of another profile let
    // go of before are forgotten: only a save of their own profile could carry them out.
    void release(const QString& profileID, const QString& path);
    // A file let go of is the profile's again, as after a cancelled edit.
    void keep(const QString& path);
    void clear();
    bool pending(const QString& path) const { return m_paths.contains(path); }
    // After `saved` was stored as `profileID`: every file that this profile let go of and that
    // the stored record names nowhere, neither in a picture field nor as a whole path anywhere
    // in its text, is deleted. Whatever was let go of is then forgotten.
    void carryOut(const QString& profileID, const GameData& saved, const PictureFolder& folder);

private:
    QString m_profile;
    QStringList m_paths;
};
