#include "Scripts/Controller/TestforVessik.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/EmojiSheet.h"
#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/Core/RandomDraw.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/ChatWindow.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace {
const QString executedKey = QStringLiteral("ChatTestExecuted");
const QStringList bundleSamples = {QStringLiteral("SampleBundle0"), QStringLiteral("SampleBundle1"),
                                   QStringLiteral("SampleBundle2")};

// The built-in picture behind a sample's name.
QString resourceOf(const QString& sample)
{
    static const QMap<QString, QString> files = {
        {QStringLiteral("SampleProfile"), QStringLiteral("profile")},
        {QStringLiteral("SamplePhoto0"), QStringLiteral("photo0")},
        {QStringLiteral("SamplePhoto1"), QStringLiteral("photo1")},
        {QStringLiteral("SamplePhoto2"), QStringLiteral("photo2")},
        {QStringLiteral("SampleCaller"), QStringLiteral("ic")},
        {QStringLiteral("SampleContact"), QStringLiteral("contact")},
        {QStringLiteral("SampleWallpaper"), QStringLiteral("bg")},
        {QStringLiteral("SampleBundle0"), QStringLiteral("bundle0")},
        {QStringLiteral("SampleBundle1"), QStringLiteral("bundle1")},
        {QStringLiteral("SampleBundle2"), QStringLiteral("bundle2")},
    };
    return QStringLiteral(":/images/samples/%1.svg").arg(files.value(sample));
}

QImage sampleImage(const QString& sample)
{
    const QString file = resourceOf(sample);
    return images::renderSvg(file, images::imageSize(file));
}

ChatMessage incoming(const QString& text, const QString& style, int time, int curve)
{
    ChatMessage m;
    m.message = text;
    m.state = words::in;
    m.style = style;
    m.time = time;
    m.curve = curve;
    return m;
}
} // namespace

void TestforVessik::start()
{
    m_p.preferences.setInteger(executedKey, 0);
    if (m_switches.setChat) {
        createTestChat();
        logs::message(QStringLiteral("TEST Chat erstellt!"));
    }
    if (m_switches.setICPicture) {
        SetICProfilePicture();
        logs::message(QStringLiteral("TEST IC Picture erstellt!"));
    }
    if (m_switches.addContact) {
        AddContact();
        logs::message(QStringLiteral("TEST Contact erstellt!"));
    }
    if (m_switches.setBGPicture)
        SetBGPicture();
    m_p.preferences.setInteger(executedKey, 1);
    // A start that made nothing leaves the profile file as it was.
    const Switches& on = m_switches;
    if (!on.setChat && !on.setICPicture && !on.addContact && !on.setBGPicture)
        return;
    m_p.pictures.ReloadPicturesToArray();
    m_p.store.SaveProfile();
}

void TestforVessik::releasePictures(ChatHistory& old)
{
    for (const ChatMessage& msg : old.history)
        for (const QString& part : msg.msgPicture.split(QLatin1Char(','), Qt::SkipEmptyParts))
            m_p.pictures.DeleteMsgPicture(part);
    if (!old.profilePicturePath.isEmpty())
        m_p.pictures.DeleteChatProfilePicture(old);
}

void TestforVessik::createTestChat()
{
    m_p.store.SaveProfile();
    // A chat made by an earlier start leaves the list first, so there is one of it; its
    // pictures go only once the profile without it is saved, so that a stop at any moment
    // leaves a stored profile whose every picture is there.
    auto& chats = m_p.store.gameData()->chats.ChatList->items;
    for (auto it = chats.begin(); it != chats.end();) {
        if ((*it)->ContactName == chatName) {
            releasePictures(**it);
            it = chats.erase(it);
        } else {
            ++it;
        }
    }
    const ChatHistoryPtr chat = m_p.preMessages.CreateRandomMessages(chatName);
    if (!chat)
        return;
    // The random conversation again, as plain messages: only voice messages keep a waveform.
    RandomDraw draw;
    std::vector<ChatMessage> copied;
    for (const ChatMessage& old : chat->history) {
        ChatMessage m;
        m.message = old.message;
        m.state = old.state;
        m.style = old.style;
        m.time = old.time;
        if (old.style == words::voice)
            m.curve = 1 + draw(8);
        copied.push_back(m);
    }
    chat->history = copied;
    chat->startingMsg = int(copied.size()) - 1;
    chat->autoType = false;
    chat->profilePicturePath.clear();
    chat->ppOrientation = words::up;

    appendPictures(*chat);
    const QString profile = SavePictureToPath(QStringLiteral("SampleProfile"));
    if (!profile.isEmpty())
        m_p.pictures.ChangeChatProfilePicture(*chat, profile, QString());
    m_p.main.active_chat = chatName;
    m_p.main.notify();
    m_p.chat.window()->setActStartingMsg(chat->startingMsg);
}

// Every kind of incoming message after the conversation, so that M reveals them one by one.
void TestforVessik::appendPictures(ChatHistory& chat)
{
    const int n = int(chat.history.size());
    chat.history.push_back(incoming(QString(), words::voice, 17, 5));
    const QStringList samples = {QStringLiteral("SamplePhoto0"), QStringLiteral("SamplePhoto1"),
                                 QStringLiteral("SamplePhoto2")};
    const QStringList turns = {words::up, words::left, words::right};
    for (int i = 0; i < 3; ++i) {
        ChatMessage m = incoming(QString(), words::picture, 17, 3);
        if (const auto name = m_p.pictures.AddMsgPicture(SavePictureToPath(samples[i]), chatName, n + 2 + i))
            m.msgPicture = *name;
        m.msgPictureOrientation = turns[i];
        chat.history.push_back(m);
    }
    chat.history.push_back(incoming(emoji::tag(6) + emoji::tag(6), words::text, 0, 0));
    chat.history.push_back(incoming(QStringLiteral("Text mit Emojis ") + emoji::tag(4), words::text, 0, 0));
    if (m_switches.setPictureBundle)
        appendBundles(chat);
}

void TestforVessik::appendBundles(ChatHistory& chat)
{
    const QList<QStringList> turns = {{words::up, words::left, words::right, words::up},
                                      {words::left, words::right, words::up},
                                      {words::up, words::left}};
    // Each bundle's pictures are named after the bundle's own place in the chat, which the
    // viewer reads back from such a name.
    for (int b = 0; b < 3; ++b) {
        ChatMessage m = incoming(QString(), words::pictureBundle, 0, 0);
        const int index = int(chat.history.size());
        const int pictures = std::min<int>(int(bundleSamples.size()), int(turns[b].size()));
        for (int i = 0; i < pictures; ++i)
            SaveBundlePicture(chat, index, m, SavePictureToPath(bundleSamples[i]), turns[b][i]);
        chat.history.push_back(m);
    }
}

QString TestforVessik::SavePictureToPath(const QString& sample)
{
    const QString folder = m_p.store.profileFolder(m_p.preferences.string(QStringLiteral("LastProfileID")));
    if (folder.isEmpty())
        return {};
    const QString path = QDir(folder).filePath(sample);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!sampleImage(sample).save(&buffer, "PNG")) {
        logs::message(QStringLiteral("Error: the sample picture %1 could not be drawn").arg(sample));
        return {};
    }
    if (const FileResult written = files::writeAtomically(path, png); !written) {
        logs::message(QStringLiteral("Error: ") + written.error);
        return {};
    }
    return path;
}

void TestforVessik::SaveBundlePicture(const ChatHistory& history, int msgIndex, ChatMessage& message,
                                      const QString& path, const QString& orientation)
{
    if (path.isEmpty()) {
        logs::message(QStringLiteral("AddPictureToBundle(): path == null"));
        return;
    }
    // The picture's place in its own bundle, from 0, which a touch on the bundle looks up.
    const int k = message.msgPicture.isEmpty() ? 0 : int(message.msgPicture.count(QLatin1Char(','))) + 1;
    // Named as older bundle pictures were: by their full path, which the picture store reads as
    // such and the conversion of old profiles renames, on a device where it has yet to run.
    QString name = QFileInfo(path).dir().filePath(
        QStringLiteral("chat_%1_%2_%3")
            .arg(history.ContactName, QString::number(msgIndex), QString::number(k)));
    QByteArray bytes;
    FileResult done = files::readAll(path, bytes);
    if (done)
        done = files::writeAtomically(name, bytes);
    if (done) {
        logs::message(QStringLiteral("New Sprite saved for %1 (%2_%3) at %4")
                          .arg(history.ContactName, QString::number(msgIndex), QString::number(k), name));
    } else {
        logs::message(QStringLiteral("Error: ") + done.error);
        name.clear();
    }
    const auto join = [](const QString& list, const QString& next) {
        return list.isEmpty() ? next : list + QLatin1Char(',') + next;
    };
    message.msgPicture = join(message.msgPicture, name);
    message.msgPictureOrientation = join(message.msgPictureOrientation, orientation);
}

void TestforVessik::SetICProfilePicture()
{
    const QString path = SavePictureToPath(QStringLiteral("SampleCaller"));
    if (!path.isEmpty())
        m_p.pictures.SetICProfilepicture(path, QStringLiteral("0"));
}

void TestforVessik::AddContact()
{
    const QString sample = SavePictureToPath(QStringLiteral("SampleContact"));
    ContactBook& book = m_p.contactBook;
    // The contact an earlier start made is replaced, its picture too; the picture is written over
    // in place, so that the stored profile's picture is there at every moment.
    std::erase_if(book.PhoneBook->items, [](const ContactPtr& c) { return c->name == contactName; });
    // A number kept free for film, as every number the phone shows.
    book.AddContact(contactName, QStringLiteral("015228817386"), false);
    if (m_p.pictures.KeyExists(contactName) && !sample.isEmpty())
        m_p.pictures.ReplaceProfilePicture(contactName, sample, 0);
    else
        m_p.pictures.LoadProfilePictureFromSprite(contactName, sampleImage(QStringLiteral("SampleContact")),
                                                  0);
    book.DestroyContactBook();
    book.CreateContactBook(QStringLiteral("silent"));
}

void TestforVessik::SetBGPicture()
{
    const QString path = SavePictureToPath(QStringLiteral("SampleWallpaper"));
    if (!path.isEmpty())
        m_p.backgroundHandler.SetHomeScreenBackground(path, words::up);
}
