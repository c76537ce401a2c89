#pragma once
// The chat editor: one chat of the store, edited in place: its name, picture and switches, and
// its messages, which are added, removed, moved, flipped between the sides, opened in the
// message editor and given the start point, the last message already visible when the chat
// opens in a take. Its save button closes it and saves the profile.

#include "Scripts/Core/Pictures/ShownPicture.h"
#include "Scripts/Menu/ChatMessageRows.h"
#include "Scripts/templates/ChatEditing.h"
#include "platform/Gallery.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class DataPersistanceManager;
class PhoneState;
class Pictures;
class PopupHost;
class PreMessages;
class Tooltip;

class EditChatPanel : public QObject, public ChatEditing {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(ChatMessageRows* rows READ rows CONSTANT)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY changed)
    Q_PROPERTY(bool autoType READ autoType WRITE setAutoType NOTIFY changed)
    Q_PROPERTY(bool emptyChat READ emptyChat WRITE setEmptyChat NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY changed)
    Q_PROPERTY(ShownPicture picture READ picture NOTIFY changed)
public:
    struct Peers {
        PhoneState& main;
        Pictures& pictures;
        PreMessages& preMessages;
        DataPersistanceManager& store;
        Tooltip& tooltip;
        PopupHost& popups;
        Gallery& gallery;
        // Shows or hides the editor's panel by the menu's switch, or only marks it shown.
        std::function<void(const QString&, bool)> showMenu;
        std::function<void()> activate;
        std::function<bool()> shown;
        // The chats list's refresh after a save.
        std::function<void()> saved;
    };
    static const QString previewElement;

    explicit EditChatPanel(Peers peers, QObject* parent = nullptr);

    // Opens the editor on a chat of the store.
    void open(ChatHistoryPtr chat) override;
    ChatHistoryPtr actEditHistory() const override { return m_chat; }

    ChatMessageRows* rows() { return &m_rows; }
    QString nameText() const { return m_nameText; }
    void setNameText(const QString& text);
    bool autoType() const;
    void setAutoType(bool on);
    bool emptyChat() const;
    void setEmptyChat(bool on);
    Q_INVOKABLE void setOnline(bool on);
    bool hasPicture() const;
    ShownPicture picture() const;

    Q_INVOKABLE void pickPicture();
    Q_INVOKABLE void deletePicture();
    Q_INVOKABLE void AddMsg();
    Q_INVOKABLE void DeleteLastMsg();
    Q_INVOKABLE void MoveUp(int index);
    Q_INVOKABLE void MoveDown(int index);
    Q_INVOKABLE void flip(int index);
    Q_INVOKABLE void setStart(int index);
    Q_INVOKABLE void editMsg(int index);
    Q_INVOKABLE void save();

    // The message editor's delete and save.
    void DeleteMsg(int index) override;
    void UpdateMsgPanels() override { m_rows.refresh(); }

signals:
    void changed();
    // A message was added or removed at the end: the list shows its end.
    void showEnd();
    // A chat was opened: the list starts at its top.
    void opened();

private:
    void onPicked(Gallery::Request request, const QString& path, int orientation);
    QString nameProblem(const QString& name) const;
    void swap(int first);

    Peers m_peers;
    ChatMessageRows m_rows;
    ChatHistoryPtr m_chat;
    QString m_nameText;
    QString m_pickedPath;
    int m_pickedOrientation = 0;
    Gallery::Request m_request = 0;
};
