/*
 * Wraps file operations so that each failure returns as a FileResult with a reason. Reading,
 * writing and removing first pass through drilledFault, which numbers them and can fail a chosen
 * one; copy is a read followed by a write. The counters serve the whole program and are atomic, so
 * calls on different threads get different numbers.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>

namespace files {

namespace {
std::atomic<int> counted{0};
std::atomic<int> failing{0};

// Counts one operation; true when it is the one that is to fail.
bool drilledFault()
{
    // With 3 set, the first two operations pass, the third fails and the fourth passes again.
    const int number = ++counted;
    return failing.load() != 0 && number == failing.load();
}

FileResult drilled(const QString& path)
{
    return FileResult::failure(QStringLiteral("Input/output error: %1").arg(path));
}
} // namespace

void failOperation(int number)
{
    counted = 0;
    failing = number;
}

int operationsCounted()
{
    return counted.load();
}

FileResult writeAtomically(const QString& path, const QByteArray& bytes)
{
    if (drilledFault())
        return drilled(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return FileResult::failure(QStringLiteral("Could not create folder %1").arg(folder));
    QSaveFile file(path);
    // Without the fallback, a folder that takes no temporary file makes open fail instead of the
    // target being overwritten in place.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk) shows at once: a buffered one can be cut
    // off while the commit still reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileResult::failure(file.errorString());
    if (file.write(bytes) != bytes.size() || file.size() != bytes.size()) {
        const QString why =
            file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("The disk is full");
        // Drops the temporary file; whatever stood at the path stays.
        file.cancelWriting();
        return FileResult::failure(why);
    }
    if (!file.commit())
        return FileResult::failure(file.errorString());
    return {};
}

FileResult readAll(const QString& path, QByteArray& bytes)
{
    if (drilledFault())
        return drilled(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(file.errorString());
    bytes = file.readAll();
    // An empty result alone could be an empty file, so the error state decides. After a failure
    // bytes may hold a part of the file.
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(file.errorString());
    return {};
}

FileResult copy(const QString& from, const QString& to)
{
    QByteArray bytes;
    if (auto read = readAll(from, bytes); !read)
        return read;
    return writeAtomically(to, bytes);
}

FileResult removeFolder(const QString& path)
{
    if (drilledFault())
        return drilled(path);
    QDir dir(path);
    // A folder that is already gone counts as removed.
    if (!dir.exists())
        return {};
    if (!dir.removeRecursively())
        return FileResult::failure(QStringLiteral("Could not delete %1").arg(path));
    return {};
}

} // namespace files
