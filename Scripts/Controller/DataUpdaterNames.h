#pragma once
// The names that earlier versions gave message pictures: a word, the chat's contact name and
// the message's index, joined by "_", with one more digit for a part of a bundle. Messages
// referred to those files by full path.

#include <QString>
#include <QStringList>

namespace legacyNames {
// Whether a file name, without its extension, is such a name.
bool isPictureFile(const QString& fileName);
// The name at the end of a picture message's path, or "" when it ends in none.
QString ofPicture(const QString& msgPicture);
// The same for one comma-separated part of a bundle message.
QString ofBundlePart(const QString& part);
} // namespace legacyNames
