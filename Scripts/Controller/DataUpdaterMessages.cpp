/*
 * Finds the old names in a message's msgPicture, asks the given callback for each new name and
 * writes the answers back. The callback does the file work; msgPicture changes only after it has
 * answered, so a stopped message still holds its old text.
 */
#include "Scripts/Controller/DataUpdaterMessages.h"

#include "Scripts/Controller/DataUpdaterNames.h"
#include "platform/Log.h"

#include <QStringList>

namespace pictureMessages {

Outcome convertPicture(ChatMessage& message, const Rename& rename)
{
    const QString oldName = legacyNames::ofPicture(message.msgPicture);
    if (oldName.isEmpty())
        return Outcome::unchanged;
    QString log;
    const std::optional<QString> newName = rename(oldName, log, false);
    if (!newName)
        return Outcome::stopped;
    logs::message(log);
    if (newName->isEmpty())
        return Outcome::unchanged;
    // The whole path gives way to the bare new name.
    message.msgPicture = *newName;
    return Outcome::changed;
}

// Parts that do not convert stay as they are, so the orientations keep matching their parts.
Outcome convertBundle(ChatMessage& message, int index, const Rename& rename)
{
    // The work is done on a split copy. If the second part stops, the first part's new name is
    // dropped with the copy. With "/p/Img_Bob_3_0,abc" only the first part converts, the second is
    // joined back unchanged, and the log says 1 / 2.
    QStringList parts = message.msgPicture.split(QLatin1Char(','));
    QString log = QStringLiteral("\n Got Parts for MSG %1:").arg(index);
    for (const QString& part : parts)
        log += QLatin1Char('\n') + part;
    QStringList newNames;
    for (QString& part : parts) {
        log += QStringLiteral("\nChecking part: ") + part;
        const QString oldName = legacyNames::ofBundlePart(part);
        if (oldName.isEmpty())
            continue;
        const std::optional<QString> newName = rename(oldName, log, true);
        if (!newName)
            return Outcome::stopped;
        if (!newName->isEmpty()) {
            part = *newName;
            newNames << *newName;
        }
    }
    for (const QString& newName : newNames)
        log += QStringLiteral("\nGot List Entry: ") + newName;
    if (!newNames.isEmpty())
        message.msgPicture = parts.join(QLatin1Char(','));
    log += QStringLiteral("\nChanged %1 / %2 picture Paths!").arg(newNames.size()).arg(parts.size());
    logs::message(log + QStringLiteral("\nNew msgPicture: ") + message.msgPicture);
    return newNames.isEmpty() ? Outcome::unchanged : Outcome::changed;
}

} // namespace pictureMessages
