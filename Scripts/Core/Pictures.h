#pragma once
// The picture store of the selected profile: which picture files each contact, chat, message
// and the incoming caller has, every operation that adds, replaces or deletes one, the copy of
// them all into a new profile, and the decoded pictures that the views show. A deletion lets go
// of the file at once; the file itself goes with the next save of the profile that no longer
// names it, and stays when the profile is loaded again before.

#include "Scripts/Classes/RawImageData.h"
#include "Scripts/Core/Pictures/PictureCache.h"
#include "Scripts/Core/Pictures/PictureFolder.h"
#include "Scripts/Core/Pictures/PictureRelease.h"
#include "Scripts/Core/Pictures/ShownPicture.h"
#include "Scripts/DataPersistance/IDataPersistance.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PhoneState;
class PreMessages;

class Pictures : public QObject, public IDataPersistance {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    // Changes whenever a shown picture may have changed; views read it to look up again.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    struct Peers {
        PhoneState& main;
        const DataPersistanceManager& store;
        PreMessages& preMessages;
    };
    // How large each kind of picture is decoded: as large as it is shown at most.
    struct Bounds {
        QSize avatar, message, screen;
        static Bounds forScreen(QSize screen);
    };
    // What the operator sees when a picture could not be stored.
    static const QString notSavedText;

    Pictures(Peers peers, Bounds bounds, QObject* parent = nullptr);

    // The start step: the caches are made from the loaded profile.
    void start() { ReloadPicturesToArray(); }
    const PictureCache& cache() const { return *m_cache; }
    std::shared_ptr<const PictureCache> sharedCache() const { return m_cache; }
    const Bounds& bounds() const { return m_bounds; }
    int revision() const { return m_revision; }

    // The profile's fields. Chats own their avatars; the two chat dictionaries follow them at
    // every reload.
    std::shared_ptr<SerializablePictureDictionary> ProfilePicturePathList, ProfilepictureOrientationList,
        ChatProfilePicturePathList, ChatProfilePictureOrientationList, BigProfilePictureList,
        BigProfilePicturesOrientationList;
    QString icProfilepicturePath, icOrientation;
    // The orientation of every cached message picture, in the chats' message order.
    SerializablePictureDictionary ChatMsgPicturesOrientations;

    // Message and bundle pictures. Each gives whether the picture was stored.
    std::optional<QString> AddMsgPicture(const QString& imgPath, const QString& contactName, int msgIndex);
    void DeleteMsgPicture(const QString& msgPicture);
    bool AddPictureToBundle(const ChatHistory& history, int msgIndex, ChatMessage& message,
                            const QString& path, const QString& orientation);
    std::optional<QList<ShownPicture>> GetBundle(const QString& picturePaths);

    // Chat avatars.
    std::optional<QString> SaveChatPictureToPath(const QImage& picture, const ChatHistory& history);
    ChatHistoryPtr AddChatProfilePictureToHistory(const ChatHistory& history, const QString& picturePath,
                                                  const QString& orientation);
    bool ChangeChatProfilePicture(ChatHistory& history, const QString& path, const QString& orientation);
    // Gives the chat the picture as it is shown, written as its avatar file.
    bool ChangeChatProfilePicture(ChatHistory& history, const QImage& picture, const QString& orientation);
    void DeleteChatProfilePicture(ChatHistory& history);
    // A renamed chat's avatar moves to the file of its new name, so that a later chat of the
    // old name cannot write over it or delete it. False when it could not be moved; the chat
    // then keeps the file it has.
    bool FollowChatRename(ChatHistory& history);

    // The incoming caller's, the contacts' and their big call-screen pictures.
    bool SetICProfilepicture(const QString& path, const QString& orientation);
    void DeleteICprofilePicture();
    bool AddBigImageToContact(Contact& contact, const QString& path, const QString& imageOrientation);
    void DeleteBigImage(Contact& contact);
    bool AddProfilePicture(const QString& contactName, const QString& path, int orientation);
    bool LoadProfilePictureFromSprite(const QString& contactName, const QImage& sprite, int orientation);
    bool ReplaceProfilePicture(const QString& contactName, const QString& path, int orientation);
    // The picture as it is shown, written as a PNG file.
    bool ReplaceProfilePicture(const QString& contactName, const QImage& picture, int orientation);
    void DeleteprofilePicture(const QString& contactName);
    // A contact's picture and big picture leave its name. A built-in picture is freed and names
    // no file.
    void ReleaseContactPictures(const QString& contactName);
    // A big picture deleted in an edit that was then cancelled is the contact's again; false
    // when the contact has one or the file has gone since, with a save that no longer named it.
    bool RestoreBigImage(Contact& contact, const QString& path, const QString& orientation);
    std::optional<QString> GetPicturePath(const QString& name) const;
    bool KeyExists(const QString& name) const;
    // Whether a message picture of that name is decoded and kept.
    bool hasMessagePicture(const QString& name) const;

    // Copies every picture of `oldProfile` into the selected profile; false when one could not
    // be written, whose reference then still names the old profile's file.
    bool createNewPicturePaths(const QString& oldProfile);

    void LoadData(const GameDataPtr& data) override;
    void SaveData(GameData& data) override;

    // The caches.
    void ReloadPicturesToArray();
    void LoadContactPicturesToArray() { loadContacts(false); }
    void LoadChatPicturesToArray() { loadChats(false); }
    void LoadBigPicturesToArray() { loadBig(false); }
    void LoadChatMsgPicturesToArray() { loadMessages(); }

    // The lookups: a null picture where there is none to show.
    ShownPicture LoadChatProfilePicture(const ChatHistory& history) const;
    Q_INVOKABLE ShownPicture LoadICProfilepicture() const;
    Q_INVOKABLE ShownPicture GetBigImageSprite(const QString& contactName) const;
    ShownPicture LoadContactBookPreviewPicture(const Contact& contact) const;
    Q_INVOKABLE ShownPicture LoadContactPicture(const QString& name) const;
    Q_INVOKABLE ShownPicture LoadChatMsgSpriteFromArray(const QString& msgPicture,
                                                        const QString& orientation) const;
    ShownPicture LoadMsgSpriteFromPath(const QString& path, const QString& orientation) const;
    std::optional<QList<ShownPicture>> GetChatMsgSpriteBundleFromArray(int amount,
                                                                       const QString& fullPath) const;

    // Loaders that keep the frame loop free, which the phone itself does not need (its caches
    // decode on workers already): the bytes of the files are read on a worker thread from what
    // is handed over, and then decoded into the caches one picture per pass of the event loop.
    static QFuture<std::vector<RawImageData>>
    LoadContactPictureBytesAsync(const SerializablePictureDictionary& paths);
    static QFuture<std::vector<RawImageData>>
    LoadChatPictureBytesAsync(const SerializablePictureDictionary& paths);
    static QFuture<std::vector<RawImageData>>
    LoadBigPictureBytesAsync(const SerializablePictureDictionary& paths);
    static QFuture<std::vector<RawChatMsgImageData>>
    LoadChatMsgPictureBytesAsync(const std::vector<ChatHistoryPtr>& chatList, const QString& profile,
                                 const QString& basePath);
    void CreateContactSprites(std::vector<RawImageData> rawList)
    {
        createSprites(Group::Contacts, std::move(rawList));
    }
    void CreateChatSprites(std::vector<RawImageData> rawList)
    {
        createSprites(Group::Chats, std::move(rawList));
    }
    void CreateBigSprites(std::vector<RawImageData> rawList)
    {
        createSprites(Group::Big, std::move(rawList));
    }
    void CreateChatMsgSprites(std::vector<RawChatMsgImageData> rawList);

    // The contact editor's preview of a picked file on one of its pictures, until it is saved
    // or cancelled; the element's own picture, `shownBefore`, is shown again after a reset.
    void LoadPickedPreviewPicture(const QString& path, const QString& element, int orientation,
                                  const ShownPicture& shownBefore);
    Q_INVOKABLE ShownPicture previewFor(const QString& element) const;
    // The picture shown as the element's preview, as it was decoded; null without one.
    QImage previewImage(const QString& element) const;
    void ResetPickedPreviewPicture();

signals:
    void changed();

private:
    using Group = PictureCache::Group;
    void loadContacts(bool whole);
    void loadChats(bool whole);
    void loadBig(bool whole);
    void loadMessages();
    void load(Group group, bool whole, const std::vector<PictureCache::Entry>& entries);
    void touched();
    // The contact's picture is now the one `newPicture` gives, written before the old one goes.
    bool replaceProfilePicture(const QString& contactName, int orientation,
                               const std::function<bool(QByteArray&)>& newPicture);
    // The chat's avatar is now the file at `path`, with its turn.
    void useChatPicture(ChatHistory& history, const QString& path, const QString& orientation);
    void createSprites(Group group, std::vector<RawImageData> rawList);
    QSize boundOf(Group group) const;
    // Copies a picked file under a new picture name; none when it could not be stored.
    std::optional<QString> copyAsMessagePicture(const QString& path) const;
    ShownPicture cached(Group group, const QString& key, const QString& orientation) const;
    ShownPicture contactPicture(const QString& name) const;
    const std::vector<ChatHistoryPtr>& chats() const;
    QStringList* usedGenericPictures() const;
    void forgetCallerRecordPicture(const QString& path);
    // The file goes with the next save of the selected profile that no longer names it.
    void releaseFile(const QString& path) { m_release.release(m_folder.selectedID(), path); }

    Peers m_peers;
    Bounds m_bounds;
    PictureFolder m_folder;
    PictureRelease m_release;
    std::shared_ptr<PictureCache> m_cache = std::make_shared<PictureCache>();
    GameDataPtr m_data;
    QString m_previewElement;
    QString m_previewOrientation;
    ShownPicture m_shownBefore;
    int m_revision = 0;
};
