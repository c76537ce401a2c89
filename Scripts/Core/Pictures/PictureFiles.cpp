/*
 * Wraps the platform's file calls for the picture store, turning empty paths into reported
 * failures, logging each failed read or write once, and checking with the folder before deleting.
 */
#include "Scripts/Core/Pictures/PictureFiles.h"

#include "Scripts/Core/Pictures/PictureFolder.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QFile>

namespace pictureFiles {

namespace {
FileResult logged(FileResult result)
{
    if (!result)
        logs::message(QStringLiteral("Error: ") + result.error);
    return result;
}
} // namespace

FileResult read(const QString& path, QByteArray& bytes)
{
    if (path.isEmpty())
        return logged(FileResult::failure(QStringLiteral("No file was given")));
    return logged(files::readAll(path, bytes));
}

FileResult write(const QString& target, const QByteArray& bytes)
{
    if (target.isEmpty())
        return logged(FileResult::failure(QStringLiteral("The profile has no folder")));
    return logged(files::writeAtomically(target, bytes));
}

FileResult copy(const QString& source, const QString& target)
{
    // The empty result counts as success, so callers treat a missing source like a finished copy.
    // Testing here also keeps read from logging it as an error.
    if (source.isEmpty() || !QFile::exists(source))
        return {};
    QByteArray bytes;
    if (auto result = read(source, bytes); !result)
        return result;
    return write(target, bytes);
}

// Encoding happens in memory; an image that cannot be encoded, such as a null one, leaves the
// bytes empty.
QByteArray png(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

void remove(const PictureFolder& folder, const QString& path)
{
    if (path.isEmpty())
        return;
    // This check must come before the removal, as stored paths may point to files outside the
    // profile.
    if (!folder.mayChange(path)) {
        logs::message(QStringLiteral("Kept a file outside the profile's pictures: ") + path);
        return;
    }
    QFile::remove(path);
}

} // namespace pictureFiles
