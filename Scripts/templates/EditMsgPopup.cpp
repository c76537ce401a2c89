/*
 * Edits one chat message in place and closes the editor once the message passes its checks.
 * setPanel must come first: it stores the chat and the index, which message() turns into a pointer
 * on each use, or null when the index does not fit. Field setters write into the message and emit
 * changed, while a style change goes through UpdatePanel, which also rebuilds the bundle rows. On
 * save, the pictures are checked, SaveMsg clears what the style leaves unused, the popup leaves
 * the stack and the chat editor redraws.
 */
#include "Scripts/templates/EditMsgPopup.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/EmojiSheet.h"
#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/Messenger/ChatWindow.h"
#include "Scripts/templates/ChatEditing.h"
#include "Scripts/templates/EmojiPickerPopup.h"
#include "Scripts/templates/PopupStack.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace {
const QString emojiType = QStringLiteral("EmojiPicker");
// The position is the number used by styleIndex() and chooseStyle(): 0 text, 1 voice, 2 picture, 3
// date. The bundle is not listed because it shares number 2.
const QLatin1String styles[] = {words::text, words::voice, words::picture, words::date};
} // namespace

EditMsgPopup::EditMsgPopup(Peers peers, QObject* parent) : MenuPopup(parent), m_peers(peers)
{
    connect(&m_peers.gallery, &Gallery::picked, this, &EditMsgPopup::onPicked);
    connect(&m_peers.main, &PhoneState::changed, this, &EditMsgPopup::changed);
    connect(&m_peers.pictures, &Pictures::changed, this, &EditMsgPopup::changed);
    // emojiOpen depends on which popup is on top, so rows entering or leaving the stack count as a
    // change of this editor.
    connect(&m_peers.popups, &QAbstractItemModel::rowsInserted, this, &EditMsgPopup::changed);
    connect(&m_peers.popups, &QAbstractItemModel::rowsRemoved, this, &EditMsgPopup::changed);
}

ChatMessage* EditMsgPopup::message() const
{
    if (!m_chat || m_index < 0 || m_index >= int(m_chat->history.size()))
        return nullptr;
    // This points into the chat's own history, so callers fetch it anew instead of keeping it
    // while messages may be added or removed.
    return &m_chat->history[size_t(m_index)];
}

void EditMsgPopup::setPanel(int msgIndex)
{
    m_chat = m_peers.editor.actEditHistory();
    m_index = msgIndex;
    UpdatePanel();
}

void EditMsgPopup::UpdatePanel()
{
    ChatMessage* m = message();
    if (!m)
        return;
    // Joined, not formatted: a text may hold "%1" and must reach the log as it is.
    logs::message(QStringLiteral("Open MSG to Edit\n MsgTime: ") + m->msgTime + QStringLiteral(" \nStyle: ") +
                  m->style + QStringLiteral("\nPicturePath: ") + m->msgPicture +
                  QStringLiteral("\nPictureOrientation: ") + m->msgPictureOrientation +
                  QStringLiteral("\nMsgText: ") + m->message + QStringLiteral("\nVoicemsg Length: ") +
                  QString::number(m->time) + QStringLiteral("\n Voicemsg Curve: ") +
                  QString::number(m->curve) + QStringLiteral("\nIndex: ") + QString::number(m_index));
    // The emoji picker belongs to the text style, so a switch to another style closes it.
    if (m->style != words::text)
        closeEmoji();
    // The voice panel shows a length of at least a second, and the message takes it.
    if (m->style == words::voice && m->time == 0)
        m->time = 1;
    // Stays empty for the other styles, which clears the rows of a bundle shown before.
    QList<BundleRows::Entry> rows;
    if (m->style == words::pictureBundle && !m->msgPicture.isEmpty()) {
        const QStringList names = m->msgPicture.split(QLatin1Char(','));
        const QStringList turns = m->msgPictureOrientation.split(QLatin1Char(','));
        for (int i = 0; i < names.size(); ++i) {
            // The message's own word turns a picture the caches do not know yet.
            if (!m_peers.pictures.ChatMsgPicturesOrientations.contains(names[i]))
                logs::message(QStringLiteral("Orientierung nicht gefunden: ") + names[i] +
                              QStringLiteral(" "));
            // An empty name still gets a row, with a null picture, so that row numbers keep
            // matching positions in the joined names. A missing orientation word is passed as an
            // empty string.
            rows.append({names[i], names[i].isEmpty()
                                       ? ShownPicture{}
                                       : m_peers.pictures.LoadChatMsgSpriteFromArray(
                                             names[i], i < turns.size() ? turns[i] : QString())});
        }
    }
    m_bundleRows.show(rows);
    emit changed();
}

int EditMsgPopup::styleIndex() const
{
    const ChatMessage* m = message();
    if (!m)
        return -1;
    // A bundle counts as the picture style here; bundle() tells the two apart.
    if (m->style == words::pictureBundle)
        return 2;
    // An unknown style gives -1, so no style is selected.
    const auto found = std::find(std::begin(styles), std::end(styles), m->style);
    return found == std::end(styles) ? -1 : int(found - std::begin(styles));
}

bool EditMsgPopup::bundle() const
{
    const ChatMessage* m = message();
    return m && m->style == words::pictureBundle;
}

void EditMsgPopup::chooseStyle(int index)
{
    ChatMessage* m = message();
    if (!m || index < 0 || index > 3)
        return;
    // Index 2 sets the single picture style; setBundleMode() turns it into a bundle.
    m->style = styles[index];
    // A date row takes the fixed state "in", whatever side the message was on before.
    if (index == 3)
        m->state = words::in;
    UpdatePanel();
}

QString EditMsgPopup::text() const
{
    const ChatMessage* m = message();
    return m ? emoji::toDisplay(m->message) : QString();
}

// The field shows emoji as characters; the message keeps them as tags.
void EditMsgPopup::setText(const QString& shown)
{
    // The comparison is made in tag form, as the message stores it. Unchanged text emits nothing,
    // which ends the round trip of a field bound to this property.
    if (ChatMessage* m = message(); m && m->message != emoji::toTags(shown)) {
        m->message = emoji::toTags(shown);
        emit changed();
    }
}

QString EditMsgPopup::dateText() const
{
    const ChatMessage* m = message();
    return m ? m->message : QString();
}

void EditMsgPopup::setDateText(const QString& text)
{
    // The date shares the message field with the text style, but is kept as typed, without emoji
    // conversion.
    if (ChatMessage* m = message(); m && m->message != text) {
        m->message = text;
        emit changed();
    }
}

void EditMsgPopup::appendTag(const QString& tag)
{
    if (ChatMessage* m = message()) {
        m->message += tag;
        emit changed();
    }
}

int EditMsgPopup::voiceLength() const
{
    const ChatMessage* m = message();
    // Limits what is shown without touching the message: a stored 0 reads as 1, a stored 200 as
    // 180.
    return m ? std::clamp(m->time, 1, 180) : 1;
}

QString EditMsgPopup::voiceLabel() const
{
    return QStringLiteral("Länge: %1 sek.").arg(voiceLength());
}

// A stored slider value is rounded, halves to the even neighbour.
void EditMsgPopup::setVoiceLength(double value)
{
    ChatMessage* m = message();
    const int length = std::clamp(int(std::nearbyint(value)), 1, 180);
    // Compared with the stored length, not the shown one, so a message holding 0 does take a 1.
    if (!m || m->time == length)
        return;
    m->time = length;
    emit changed();
}

QString EditMsgPopup::msgTime() const
{
    const ChatMessage* m = message();
    return m ? m->msgTime : QString();
}

void EditMsgPopup::setMsgTime(const QString& time)
{
    if (ChatMessage* m = message(); m && m->msgTime != time) {
        m->msgTime = time;
        emit changed();
    }
}

bool EditMsgPopup::brightTime() const
{
    const ChatMessage* m = message();
    return m && m->timeColor == words::white;
}

void EditMsgPopup::setBrightTime(bool bright)
{
    if (ChatMessage* m = message()) {
        m->timeColor = bright ? QString(words::white) : QString(words::black);
        emit changed();
    }
}

// A date row has no time; the others show theirs while the chat shows times at all.
bool EditMsgPopup::showTimes() const
{
    const int style = styleIndex();
    // Styles 0 to 2 pass; the date row is 3 and an unknown style -1.
    return m_peers.main.showMsgTime && style >= 0 && style <= 2;
}

bool EditMsgPopup::emojiOpen() const
{
    return m_peers.popups.topType() == emojiType;
}

void EditMsgPopup::toggleEmoji()
{
    if (emojiOpen()) {
        closeEmoji();
        return;
    }
    // The picker must be on the stack before top() can return it and the target can be set.
    m_peers.popups.ShowPopup(emojiType, QStringLiteral("Emojis"));
    // The target holds a pointer to this editor, so the picker must not be used after it. close(),
    // save() and deleteMsg() therefore take the picker off first.
    if (auto* picker = qobject_cast<EmojiPickerPopup*>(m_peers.popups.top()))
        picker->setTarget([this](const QString& tag) { appendTag(tag); });
}

void EditMsgPopup::closeEmoji()
{
    if (emojiOpen())
        m_peers.popups.PopupCancel();
}

void EditMsgPopup::close()
{
    // Cancelling acts on the top of the stack. With the picker open, a single cancel would remove
    // the picker and leave the editor standing.
    closeEmoji();
    m_peers.popups.PopupCancel();
}

// A picture message must show a picture; several joined names are no picture.
void EditMsgPopup::save()
{
    ChatMessage* m = message();
    if (!m)
        return;
    // The comma is the test for two or more pictures: "a.jpg" is refused as a bundle,
    // "a.jpg,b.jpg" as a single picture. A refusal leaves both message and popup as they are.
    const bool joined = m->msgPicture.contains(QLatin1Char(','));
    if (m->style == words::pictureBundle && !joined) {
        m_peers.tooltip.Show(QStringLiteral("Mindestens 2 Bilder einfügen!"), false);
        return;
    }
    if (m->style == words::picture && (m->msgPicture.isEmpty() || joined)) {
        m_peers.tooltip.Show(QStringLiteral("Kein Bild in der Nachricht!"), false);
        return;
    }
    closeEmoji();
    SaveMsg();
    // Taken out beforehand, because the popup may be gone after the cancel and its members must
    // not be read then.
    ChatEditing& editor = m_peers.editor;
    m_peers.popups.PopupCancel();
    editor.UpdateMsgPanels();
}

void EditMsgPopup::SaveMsg()
{
    // Needs a valid message; save() has checked it.
    ChatMessage& m = *message();
    const bool pictureStyle = m.style == words::picture || m.style == words::pictureBundle;
    const bool known =
        pictureStyle || m.style == words::text || m.style == words::voice || m.style == words::date;
    // A message of an unknown style keeps all its fields.
    if (!known)
        return;
    // Pictures survive style switches while editing; their files and names are given up here, once
    // the message is saved as something else.
    if (!pictureStyle) {
        if (!m.msgPicture.isEmpty())
            m_peers.pictures.DeleteMsgPicture(m.msgPicture);
        m.msgPicture.clear();
        m.msgPictureOrientation.clear();
    }
    // Text and date both live in this field, so it is emptied for voice and picture messages only.
    if (m.style != words::text && m.style != words::date)
        m.message.clear();
    if (m.style != words::voice)
        m.time = 0;
    // Each save of a voice message draws a new wave, even if nothing was edited.
    m.curve = m.style == words::voice ? ChatWindow::getRandomWave() : 0;
    m_bundleRows.show({});
}

void EditMsgPopup::deleteMsg()
{
    // The message goes first; the popup, the last to go, lets go of its chat before.
    m_peers.editor.DeleteMsg(m_index);
    closeEmoji();
    // From here message() returns null, so getters called through the stack's removal signal give
    // defaults instead of reading the message that moved up to this index.
    m_chat.reset();
    m_peers.popups.PopupCancel();
}
