#pragma once
// The picture store's file operations. A picture is written beside its target and renamed over
// it, so a failed write leaves the old picture whole; failures are logged and reported.

#include "platform/Files.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class PictureFolder;

namespace pictureFiles {
// Reads a picked file whole; a failure is logged as "Error: " and its reason.
FileResult read(const QString& path, QByteArray& bytes);
// Writes all bytes to `target`, making its folder; a failure is logged the same way.
FileResult write(const QString& target, const QByteArray& bytes);
// Reads `source` and writes it to `target`; a source that does not exist is no failure and
// writes nothing.
FileResult copy(const QString& source, const QString& target);
// A picture already on screen, encoded as PNG.
QByteArray png(const QImage& picture);
// Deletes a picture file when the selected profile may lose it; a missing file is no error.
void remove(const PictureFolder& folder, const QString& path);
} // namespace pictureFiles
