#pragma once
// What the fault runs compare of a data folder: its files, the profiles they hold, what the
// operator prepared in them and the pictures they name but lack.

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
// The pictures a profile names that are not there: names of its own files, or paths in the
// data folder.
QStringList missingPictures(const Files& files, const QString& dataDir, const QString& id);

} // namespace stored
