#include "Scripts/Core/Pictures/PictureCache.h"

#include "platform/Images.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace {
QString stampOf(const QString& path)
{
    const QFileInfo file(path);
    return QString::number(file.size()) + QLatin1Char('/') +
           QString::number(file.lastModified().toMSecsSinceEpoch()) + QLatin1Char('/') +
           QString::number(file.metadataChangeTime().toMSecsSinceEpoch());
}
} // namespace

PictureCache::PictureCache()
{
    // Half the cores at most, and never more than four: a profile full of photos must not
    // starve the thread that builds and draws the screens while they decode.
    m_workers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
}

PictureCache::~PictureCache()
{
    m_workers.waitForDone();
}

PictureCache::Picture PictureCache::decoded(const Entry& entry, const QHash<QString, Picture>& old)
{
    const QString stamp = stampOf(entry.path);
    if (auto kept = old.constFind(entry.key); kept != old.constEnd() && kept->path == entry.path &&
                                              kept->bound == entry.bound && kept->stamp == stamp)
        return *kept;
    Picture picture{entry.path, entry.bound, stamp, m_nextVersion++, {}};
    m_decodes++;
    picture.image = QtConcurrent::run(
        &m_workers, [path = entry.path, bound = entry.bound] { return images::decodeScaled(path, bound); });
    return picture;
}

void PictureCache::replace(Group group, const std::vector<Entry>& entries)
{
    QMutexLocker locker(&m_lock);
    QHash<QString, Picture>& pictures = m_groups[int(group)];
    QHash<QString, Picture> fresh;
    for (const Entry& entry : entries) {
        // The first of two entries of one name is the one shown.
        if (!fresh.contains(entry.key))
            fresh.insert(entry.key, decoded(entry, pictures));
    }
    pictures = std::move(fresh);
}

void PictureCache::put(Group group, const Entry& entry)
{
    QMutexLocker locker(&m_lock);
    QHash<QString, Picture>& pictures = m_groups[int(group)];
    pictures.insert(entry.key, decoded(entry, pictures));
}

void PictureCache::putImage(Group group, const QString& key, const QImage& image)
{
    QMutexLocker locker(&m_lock);
    m_groups[int(group)].insert(
        key, {QString(), QSize(), QString(), m_nextVersion++, QtFuture::makeReadyFuture(image)});
}

void PictureCache::remove(Group group, const QString& key)
{
    QMutexLocker locker(&m_lock);
    m_groups[int(group)].remove(key);
}

bool PictureCache::contains(Group group, const QString& key) const
{
    QMutexLocker locker(&m_lock);
    return m_groups[int(group)].contains(key);
}

std::optional<PictureCache::Decoded> PictureCache::find(Group group, const QString& key) const
{
    QMutexLocker locker(&m_lock);
    const auto found = m_groups[int(group)].constFind(key);
    if (found == m_groups[int(group)].constEnd())
        return std::nullopt;
    const Picture picture = *found;
    locker.unlock();
    return Decoded{picture.image.result(), picture.version};
}
