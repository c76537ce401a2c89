#pragma once
// The decoded pictures of the profile, each no larger than it is shown. Pictures are decoded
// on worker threads; a lookup of one that is not ready waits for that one, and a file that has
// not changed since it was decoded keeps its picture. A chat may hold a hundred photos, of which
// a screen shows a few: message pictures are kept packed small once decoded, and only the ones
// looked at last are kept unpacked, so that their memory follows what is on show and not what
// the profile holds.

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
    struct Stored {
        QImage image;      // null while packed
        QByteArray packed; // the picture as a small file, empty when kept as it is
        QSize size;
    };
    struct Info {
        QSize size; // empty when the file could not be decoded
        quint64 version = 0;
    };
    // How many message pictures stay unpacked: a screen full of them and those just beside it.
    static constexpr int unpackedMessages = 16;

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
    // The picture's size and version, once decoded; a packed picture stays packed.
    std::optional<Info> info(Group group, const QString& key) const;
    // How many pictures have been decoded since the cache was made.
    int decodes() const { return m_decodes.load(); }

    // How many message pictures are unpacked now.
    int unpacked() const;

private:
    struct Picture {
        QString path;
        QSize bound;
        QString stamp; // size and times of the file when it was decoded
        quint64 version = 0;
        QFuture<Stored> image;
    };
    Picture decoded(Group group, const Entry& entry, const QHash<QString, Picture>& old);
    std::optional<Picture> lookup(Group group, const QString& key) const;
    QImage unpack(const QString& key, const Picture& picture, const Stored& stored) const;

    mutable QMutex m_lock;
    QHash<QString, Picture> m_groups[6];
    // The unpacked message pictures by key and version, the one looked at last at the back.
    mutable std::vector<std::pair<QString, QImage>> m_unpacked;
    std::atomic<int> m_decodes{0};
    std::atomic<quint64> m_nextVersion{1};
    // Last, so that it is gone, its workers finished, before the pictures they fill.
    QThreadPool m_workers;
};
