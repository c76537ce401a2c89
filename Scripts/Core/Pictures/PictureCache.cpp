/*
 * Keeps pictures by group and key, each as a future that a worker thread fills. Adding an entry
 * queues the decode under the lock and returns at once; a reader copies the entry out under the
 * lock and then waits on its future without it. Each new picture takes a fresh version number,
 * while an unchanged file keeps its entry and version. Message pictures are stored as JPEG bytes
 * and unpacked on demand into a short list ordered by last use. One mutex guards both the groups
 * and that list.
 */
#include "Scripts/Core/Pictures/PictureCache.h"

#include "platform/Images.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

namespace {
bool packs(PictureCache::Group group)
{
    return group == PictureCache::Group::Messages;
}

// An opaque picture of a group that packs becomes a small JPEG of it, at a quality no close-up
// tells from the picture itself; one with transparency stays as it is.
PictureCache::Stored store(PictureCache::Group group, QImage image)
{
    // JPEG has no transparency, so an image with an alpha channel is kept whole. A null image,
    // from a failed decode, also passes through and has an empty size.
    if (!packs(group) || image.isNull() || image.hasAlphaChannel())
        return {image, {}, image.size()};
    QByteArray packed;
    QBuffer buffer(&packed);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 92))
        return {image, {}, image.size()};
    // The size travels with the packed bytes so that info can answer without unpacking them.
    return {QImage(), packed, image.size()};
}

// Version 7 of "a" becomes "a?7". Once the picture is replaced its version differs, so an unpacked
// copy of the old one is no longer matched.
QString keyOf(const QString& key, quint64 version)
{
    return key + QLatin1Char('?') + QString::number(version);
}

// The metadata change time is included so that a file swapped for one of equal size and
// modification time can still be noticed.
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

// The caller must hold m_lock, since `old` is one of the guarded groups. A picture is reused only
// when path, bound and stamp all match; a new bound alone causes a new decode.
PictureCache::Picture PictureCache::decoded(Group group, const Entry& entry,
                                            const QHash<QString, Picture>& old)
{
    const QString stamp = stampOf(entry.path);
    if (auto kept = old.constFind(entry.key); kept != old.constEnd() && kept->path == entry.path &&
                                              kept->bound == entry.bound && kept->stamp == stamp)
        return *kept;
    Picture picture{entry.path, entry.bound, stamp, m_nextVersion++, {}};
    m_decodes++;
    // The task captures copies and touches no member, so it needs no lock and does not care if the
    // entry is replaced or removed meanwhile.
    picture.image = QtConcurrent::run(&m_workers, [group, path = entry.path, bound = entry.bound] {
        return store(group, images::decodeScaled(path, bound));
    });
    return picture;
}

void PictureCache::replace(Group group, const std::vector<Entry>& entries)
{
    QMutexLocker locker(&m_lock);
    QHash<QString, Picture>& pictures = m_groups[int(group)];
    // The new table is built beside the old one because decoded still looks for reusable pictures
    // there. Keys not listed vanish with the final move.
    QHash<QString, Picture> fresh;
    for (const Entry& entry : entries) {
        // The first of two entries of one name is the one shown.
        if (!fresh.contains(entry.key))
            fresh.insert(entry.key, decoded(group, entry, pictures));
    }
    pictures = std::move(fresh);
}

void PictureCache::put(Group group, const Entry& entry)
{
    QMutexLocker locker(&m_lock);
    QHash<QString, Picture>& pictures = m_groups[int(group)];
    pictures.insert(entry.key, decoded(group, entry, pictures));
}

// There is no file to compare, so each call gives a new version, even for the same image. It does
// not count as a decode.
void PictureCache::putImage(Group group, const QString& key, const QImage& image)
{
    QMutexLocker locker(&m_lock);
    Picture picture{QString(), QSize(), QString(), m_nextVersion++, {}};
    if (packs(group))
        picture.image = QtConcurrent::run(&m_workers, [group, image] { return store(group, image); });
    else
        picture.image = QtFuture::makeReadyFuture(Stored{image, {}, image.size()});
    m_groups[int(group)].insert(key, picture);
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

// Returns a copy whose future shares the result, so the caller can go on using it after the entry
// has left the group.
std::optional<PictureCache::Picture> PictureCache::lookup(Group group, const QString& key) const
{
    QMutexLocker locker(&m_lock);
    const auto found = m_groups[int(group)].constFind(key);
    if (found == m_groups[int(group)].constEnd())
        return std::nullopt;
    return *found;
}

std::optional<PictureCache::Decoded> PictureCache::find(Group group, const QString& key) const
{
    const std::optional<Picture> picture = lookup(group, key);
    if (!picture)
        return std::nullopt;
    // The wait for a decode under way happens outside the lock.
    const Stored stored = picture->image.result();
    if (stored.packed.isEmpty())
        return Decoded{stored.image, picture->version};
    return Decoded{unpack(key, *picture, stored), picture->version};
}

std::optional<PictureCache::Info> PictureCache::info(Group group, const QString& key) const
{
    const std::optional<Picture> picture = lookup(group, key);
    if (!picture)
        return std::nullopt;
    return Info{picture->image.result().size, picture->version};
}

QImage PictureCache::unpack(const QString& key, const Picture& picture, const Stored& stored) const
{
    const QString id = keyOf(key, picture.version);
    {
        QMutexLocker locker(&m_lock);
        const auto kept = std::find_if(m_unpacked.begin(), m_unpacked.end(),
                                       [&](const auto& entry) { return entry.first == id; });
        if (kept != m_unpacked.end()) {
            // Moves the hit to the back and keeps the order of the rest: with a, b, c and a hit on
            // a, the list becomes b, c, a.
            std::rotate(kept, kept + 1, m_unpacked.end());
            return m_unpacked.back().second;
        }
    }
    QBuffer buffer;
    buffer.setData(stored.packed);
    QImageReader reader(&buffer, "JPEG");
    const QImage image = reader.read();
    QMutexLocker locker(&m_lock);
    m_unpacked.emplace_back(id, image);
    // The front is the picture unused for longest, so adding a seventeenth drops that one.
    if (int(m_unpacked.size()) > unpackedMessages)
        m_unpacked.erase(m_unpacked.begin());
    return image;
}

int PictureCache::unpacked() const
{
    QMutexLocker locker(&m_lock);
    return int(m_unpacked.size());
}
