#pragma once
// File operations whose outcome the caller must know: a write is atomic, so a file is always
// wholly the old or the new one, and every failure comes back with its reason.

#include <QByteArray>
#include <QString>

struct FileResult {
    bool ok = true;
    QString error;
    explicit operator bool() const { return ok; }
    static FileResult failure(QString why) { return {false, std::move(why)}; }
};

namespace files {
// Writes `bytes` to a temporary file beside `path`, syncs it and renames it over `path`;
// the folder is made when missing.
FileResult writeAtomically(const QString& path, const QByteArray& bytes);
// Reads a whole file; `error` says why it could not.
FileResult readAll(const QString& path, QByteArray& bytes);
// Copies `from` to `to` atomically; `to` is replaced.
FileResult copy(const QString& from, const QString& to);
// Removes a folder with everything in it.
FileResult removeFolder(const QString& path);

// For the fault drills: from now on the operation with this number, counted from 1, fails as a
// broken disk would; 0 lets every one through. Every read, write and removal above counts once
// (a copy is a read and a write).
void failOperation(int number);
// The operations counted since the last failOperation.
int operationsCounted();
} // namespace files
