// Reloading the pictures of the heavy profile with nothing changed, against the first reload,
// which decodes every picture: both finished, every picture ready to be shown.

#include "benchmarks/Bench.h"

#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "tests/support/PhoneDriver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace bench {

namespace {
// Reloads and waits until every message picture is decoded, ready to be shown; a packed one
// is unpacked only when a screen shows it.
void reload(Pictures& pictures, const QStringList& names)
{
    pictures.ReloadPicturesToArray();
    for (const QString& name : names)
        (void)pictures.cache().info(PictureCache::Group::Messages, name);
}

// Gives every picture file a new time, so that none is taken for the one decoded before.
void touch(const QString& folder)
{
    const QDateTime now = QDateTime::currentDateTime();
    QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(file));
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(now, QFileDevice::FileModificationTime);
    }
}
} // namespace

Result pictureReload(const QString& cache)
{
    const Scratch copy(profileFolder(cache, QStringLiteral("heavy"), heavyShape));
    testing_support::PhoneOptions options;
    options.dataDir = copy.path();
    testing_support::PhoneDriver phone(options);
    Pictures& pictures = phone.scene().pictures();
    QStringList names;
    for (const auto& chat : phone.scene().store().gameData()->chats.ChatList->items)
        for (const ChatMessage& m : chat->history)
            if (!m.msgPicture.isEmpty())
                names << m.msgPicture;
    std::vector<double> first, again;
    for (int round = 0; round < 5; ++round) {
        touch(phone.path(QStringLiteral("Default")));
        first.push_back(medianMs(1, [&] { reload(pictures, names); }));
        again.push_back(medianMs(1, [&] { reload(pictures, names); }));
    }
    const double a = median(first), b = median(again);
    return {
        QStringLiteral("picture reload with nothing changed, against the first"), b / a,
        QStringLiteral("<= 0.05"),
        QStringLiteral("%1 ms / %2 ms (%3 pictures)").arg(b, 0, 'f', 1).arg(a, 0, 'f', 0).arg(names.size()),
        b <= 0.05 * a};
}

} // namespace bench
