#pragma once
// The message editor: one message of the chat open in the chat editor, edited in place. A style
// switch makes it a text, a voice message, a picture or a bundle of pictures, or a date row;
// every control writes into the message at once. Its save checks the pictures, tidies the
// fields the style does not use and closes it; its delete removes the message.

#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/Core/Pictures/ShownPicture.h"
#include "Scripts/templates/BundleRows.h"
#include "Scripts/templates/MenuPopup.h"
#include "platform/Gallery.h"

#include <QtQml/qqmlregistration.h>

class ChatEditing;
class PhoneState;
class Pictures;
class PopupStack;
class Tooltip;

class EditMsgPopup : public MenuPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(int styleIndex READ styleIndex NOTIFY changed)
    Q_PROPERTY(bool bundle READ bundle NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText WRITE setDateText NOTIFY changed)
    Q_PROPERTY(int voiceLength READ voiceLength NOTIFY changed)
    Q_PROPERTY(QString voiceLabel READ voiceLabel NOTIFY changed)
    Q_PROPERTY(QString msgTime READ msgTime WRITE setMsgTime NOTIFY changed)
    Q_PROPERTY(bool brightTime READ brightTime WRITE setBrightTime NOTIFY changed)
    Q_PROPERTY(bool showTimes READ showTimes NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY changed)
    Q_PROPERTY(ShownPicture picture READ picture NOTIFY changed)
    Q_PROPERTY(BundleRows* bundleRows READ bundleRows CONSTANT)
    Q_PROPERTY(bool emojiOpen READ emojiOpen NOTIFY changed)
public:
    struct Peers {
        ChatEditing& editor;
        Pictures& pictures;
        Tooltip& tooltip;
        Gallery& gallery;
        PopupStack& popups;
        const PhoneState& main;
    };
    EditMsgPopup(Peers peers, QObject* parent = nullptr);

    void setPanel(int msgIndex) override;
    void confirm() override { save(); }

    int styleIndex() const;
    bool bundle() const;
    QString text() const;
    void setText(const QString& shown);
    QString dateText() const;
    void setDateText(const QString& text);
    int voiceLength() const;
    QString voiceLabel() const;
    QString msgTime() const;
    void setMsgTime(const QString& time);
    bool brightTime() const;
    void setBrightTime(bool bright);
    bool showTimes() const;
    bool hasPicture() const;
    ShownPicture picture() const;
    BundleRows* bundleRows() { return &m_bundleRows; }
    bool emojiOpen() const;

    Q_INVOKABLE void chooseStyle(int index);
    Q_INVOKABLE void setVoiceLength(double value);
    Q_INVOKABLE void setBundleMode(bool several);
    Q_INVOKABLE void pickPicture();
    Q_INVOKABLE void deletePicture();
    Q_INVOKABLE void addBundlePicture();
    Q_INVOKABLE void replaceBundlePicture(int row);
    Q_INVOKABLE void deleteBundlePicture(int row);
    Q_INVOKABLE void moveBundlePicture(int row, int by);
    Q_INVOKABLE void toggleEmoji();
    Q_INVOKABLE void deleteMsg();
    void save();
    void appendTag(const QString& tag);

signals:
    void changed();

private:
    enum class Pick { None, Single, Add, Replace };
    ChatMessage* message() const;
    void UpdatePanel();
    void SaveMsg();
    void closeEmoji();
    void close();
    void request(Pick kind, int row = -1);
    void onPicked(Gallery::Request request, const QString& path, int orientation);
    void writeLists(const QStringList& names, const QStringList& turns);

    Peers m_peers;
    ChatHistoryPtr m_chat;
    int m_index = -1;
    BundleRows m_bundleRows;
    Gallery::Request m_request = 0;
    Pick m_pick = Pick::None;
    int m_pickRow = -1;
};
