#pragma once
// The pictures the store draws itself: the built-in contact pictures, the default picture of a
// contact or chat without one, and the neutral placeholder for a file that does not decode.

#include <QImage>
#include <QSize>
#include <QString>

namespace pictureArt {
// The built-in contact pictures, referred to as "generic-" followed by their index.
int genericCount();
QString genericPath(int index);
QImage generic(int index, QSize size);
// A quiet grey figure on a soft grey ground, square.
QImage defaultAvatar(QSize size);
// An even soft grey, for a picture that is there but cannot be shown.
QImage placeholder(QSize size);
} // namespace pictureArt
