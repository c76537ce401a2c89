#pragma once
// What the fault runs compare of a data folder: its files, the profiles they hold, what the
// operator prepared in them and the picture files they name.

#include "Scripts/DataPersistance/Data/GameData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace stored {

using Files = std::map<QString, QByteArray>; // path in the data folder, bytes

Files filesOf(const QString& dataDir);
// The profile of that id, or none when its file is missing or not a profile.
GameDataPtr profileIn(const Files& files, const QString& id);
// What the operator prepared, apart from where the pictures are kept: the chats with their
// messages, and the contacts in name order with whether each has its pictures.
QStringList contentOf(const GameData& data);
// Every picture file a profile in that folder names: the message pictures and bundles, the
// contacts', full-screen, caller and chat pictures and a picked wallpaper. Built-in pictures name
// no file.
QStringList picturesNamed(const GameData& data, const QString& profileFolder);
// What is wrong with one named picture file: "missing", "not a picture", or an empty text.
QString pictureFault(const QString& path);
// Each named picture file that is missing or does not read as a picture, with what is wrong.
QStringList badPictures(const GameData& data, const QString& profileFolder);

} // namespace stored
