#pragma once
// The decoded pictures of the profile, each no larger than it is shown. Pictures are decoded
// on worker threads; a lookup of one that is not ready waits for that one, and a file that has
// not changed since it was decoded keeps its picture.

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <optional>
#include <vector>

class PictureCache {
public:
    enum class Group { Contacts, Caller, Chats, Big, Messages, Preview };
    struct Entry {
        QString key;
        QString path;
        QSize bound; // the picture is decoded to fit within it
    };
    struct Decoded {
        QImage image; // null when the file could not be decoded
        quint64 version = 0;
    };

    PictureCache();
    ~PictureCache();

    // The group holds these entries afterwards and nothing else.
    void replace(Group group, const std::vector<Entry>& entries);
    // Adds or updates one entry.
    void put(Group group, const Entry& entry);
    // Adds or updates one entry with a picture already decoded.
    void putImage(Group group, const QString& key, const QImage& image);
    void remove(Group group, const QString& key);

    bool contains(Group group, const QString& key) const;
    // Waits until the picture is decoded.
    std::optional<Decoded> find(Group group, const QString& key) const;
    // How many pictures have been decoded since the cache was made.
    int decodes() const { return m_decodes.load(); }

private:
    struct Picture {
        QString path;
        QSize bound;
        QString stamp; // size and times of the file when it was decoded
        quint64 version = 0;
        QFuture<QImage> image;
    };
    Picture decoded(const Entry& entry, const QHash<QString, Picture>& old);

    mutable QMutex m_lock;
    QHash<QString, Picture> m_groups[6];
    std::atomic<int> m_decodes{0};
    std::atomic<quint64> m_nextVersion{1};
    // Last, so that it is gone, its workers finished, before the pictures they fill.
    QThreadPool m_workers;
};
