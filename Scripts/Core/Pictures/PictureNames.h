#pragma once
// The names the picture store gives and reads: the orientation words and their turns, the
// references to built-in pictures, and the file name of each kind of picture in a profile folder.

#include <QString>

namespace pictureNames {

// The gallery's orientation value 0 to 7 as its stored word; "" for any other value.
QString orientationWord(int value);
// Counter-clockwise degrees that stand a picture with this word upright. Mirrored words, like
// unknown ones, turn nothing.
double turnFor(const QString& word);

// "generic-" followed by a whole number, and nothing else, names a built-in picture.
int genericIndex(const QString& reference);
bool isGeneric(const QString& reference);

// A new message picture name: a new GUID in its 36-character lower-case text.
QString newPictureName();
bool isGuid(const QString& name);
// A message picture name that stands for a file of the profile folder: one plain file name of
// no other kind of picture. Anything else is an older full path or a hostile name.
bool isMessagePictureName(const QString& name);

enum class Kind { Contact, Big, Chat, Caller };
// The file of a kind of picture for a contact or chat name. An ordinary name keeps the
// prescribed file name; a name that is unsafe, too long, or would take the profile's data file
// or another picture's file gets a distinct safe name, the same one every time.
QString fileName(Kind kind, const QString& name);

} // namespace pictureNames
