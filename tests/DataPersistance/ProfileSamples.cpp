/*
 * Builds the records and handles the files and log messages that the profile tests share.
 * filledProfile starts from the defaults and overwrites chosen fields with values that would
 * expose a loss on the way through the text, and the tests compare what they read back with it.
 * The two file helpers report a failed open as a test failure. LogRecorder gathers messages from
 * its construction on, so it has to exist before the code whose messages a test wants to see.
 */
#include "tests/DataPersistance/ProfileSamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace samples {

// Sets the name and the history and leaves the other fields as ChatHistory initialises them. Flags
// such as isEmpty are not derived from the history; a caller who needs them sets them afterwards,
// as filledProfile does for "Leer".
ChatHistoryPtr chat(const QString& name, std::vector<ChatMessage> history)
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = name;
    chat->history = std::move(history);
    return chat;
}

// Each call builds a new record, so a test may change its copy freely. Tests refer to entries by
// position and value, for instance chats[1] being empty or the call's index being 4; changing
// entries here means changing those expectations too.
GameDataPtr filledProfile()
{
    GameDataPtr data = GameData::make(defaults());
    // This is -9223372036854775807, one above the smallest qint64. It survives only if the number
    // stays a 64-bit integer throughout; a double would round it to the smallest value.
    data->lastUpdated = qint64(0x8000'0000'0000'0001ull);
    data->main.timeString = QStringLiteral("07:30");
    data->main.outgoingAnswerWait = 3.25;
    data->main.ABRecorderToggle = true;
    data->background.bgObjectRotation = {0.0, 0.5, -0.25, 1.0};
    data->skin.activeSkin = 1;
    // The indices 0 and 7 differ from a plain running count, so an index rebuilt from the position
    // would be noticed.
    data->contacts.PhoneBook->items = {
        std::make_shared<Contact>(Contact{0, QStringLiteral("A"), {}, false}),
        std::make_shared<Contact>(Contact{7, QStringLiteral("Anna"), QStringLiteral("0171 2345"), true})};
    data->contacts.usedGenericContactPictures = {QStringLiteral("face3"), QStringLiteral("face9")};
    // One call object is put into both lists below, so a change made through one list is visible
    // through the other.
    auto call =
        std::make_shared<Call>(Call{4, QStringLiteral("Ben"), QStringLiteral("089 11"),
                                    QStringLiteral("picture"), 2, QStringLiteral("Eingehend Unbeantwortet")});
    data->calls.LastCallList->items = {call};
    data->calls.days[2]->items = {call};
    // The messages are filled by position, so the order of values must match the field order of
    // ChatMessage; the last two are msgTime and timeColor. A text, a voice and a pictureBundle
    // message are covered, the last with no time or colour.
    data->chats.ChatList->items = {chat(QStringLiteral("Anna"), {{QStringLiteral("Hallo"),
                                                                  0,
                                                                  QStringLiteral("in"),
                                                                  QStringLiteral("text"),
                                                                  0,
                                                                  {},
                                                                  {},
                                                                  QStringLiteral("12:30"),
                                                                  QStringLiteral("white")},
                                                                 {QStringLiteral("Sprachnachricht"),
                                                                  42,
                                                                  QStringLiteral("out"),
                                                                  QStringLiteral("voice"),
                                                                  3,
                                                                  {},
                                                                  {},
                                                                  QStringLiteral("00:00"),
                                                                  QStringLiteral("black")},
                                                                 {QStringLiteral("PICTUREBUNDLE"),
                                                                  0,
                                                                  QStringLiteral("out"),
                                                                  QStringLiteral("pictureBundle"),
                                                                  0,
                                                                  QStringLiteral("p1,p2"),
                                                                  QStringLiteral("UP,LEFT"),
                                                                  {},
                                                                  {}}}),
                                   chat(QStringLiteral("Leer"), {})};
    // These fields can be set only now, because chat() takes nothing but a name and a history.
    data->chats.ChatList->items[0]->autoType = true;
    data->chats.ChatList->items[0]->startingMsg = 1;
    data->chats.ChatList->items[1]->isEmpty = true;
    data->chats.ChatList->items[1]->profilePicturePath = QStringLiteral("/data/Default/Leer");
    data->pictures.ProfilePicturePathList->set(QStringLiteral("Anna"), QStringLiteral("/data/Default/Anna"));
    data->pictures.ProfilePicturePathList->set(QStringLiteral("Ben"), QStringLiteral("/data/Default/Ben"));
    data->pictures.BigProfilePicturesOrientationList->set(QStringLiteral("Ben"), QStringLiteral("RIGHT"));
    // 0.1, 0.2 and 0.3 have no exact binary form. The colours compare equal after a round trip
    // only if they are written with enough digits.
    data->main.customColors->items = {{1.0, 0.5, 0.25, 1.0}, {0.1, 0.2, 0.3, 0.4}};
    data->main.ICMainContact->name = QStringLiteral("Clara");
    // The umlaut makes the round trip cover text beyond ASCII.
    data->main.ICMainContact->chatHistory = chat(QStringLiteral("Clara"), {{QStringLiteral("Ruf zurück"),
                                                                            0,
                                                                            QStringLiteral("in"),
                                                                            QStringLiteral("text"),
                                                                            0,
                                                                            {},
                                                                            {},
                                                                            QStringLiteral("Jetzt"),
                                                                            {}}});
    auto mainContact = std::make_shared<MainContact>(MainContact{
        3, QStringLiteral("Dora"), QStringLiteral("030 1"), true, QStringLiteral("big"),
        QStringLiteral("small"),
        chat(
            QStringLiteral("Dora"),
            {{QStringLiteral("Hi"), 5, QStringLiteral("out"), QStringLiteral("voice"), 2, {}, {}, {}, {}}})});
    // The second contact has a null history, the case a reader could mistake for an empty one.
    data->main.MainContacts->items = {mainContact, std::make_shared<MainContact>(MainContact{
                                                       4, QStringLiteral("Emil"), {}, false, {}, {}, {}})};
    return data;
}

// A failed open marks the test as failed but does not stop it; the result is then empty. ASSERT
// cannot be used here, since it returns without a value.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

// Creates missing parent folders and replaces an existing file. On a failed open, ASSERT leaves
// this function but not the calling test, which runs on. The bytes are flushed when file goes out
// of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(bytes);
}

LogRecorder::LogRecorder()
{
    // The lambda keeps a pointer to this recorder. That stays valid because m_log is a QObject,
    // which makes the recorder impossible to copy or move, and the connection ends with m_log. The
    // signal's third argument is dropped.
    QObject::connect(&m_log, &Log::logged, [this](LogType type, const QString& text, const QString&) {
        m_messages.emplace_back(type, text);
    });
}

// Matches the whole text; use hasPrefix where a message ends in details that vary, such as a
// parser's error.
bool LogRecorder::has(LogType type, const QString& text) const
{
    return std::any_of(m_messages.begin(), m_messages.end(),
                       [&](const auto& m) { return m.first == type && m.second == text; });
}

bool LogRecorder::hasPrefix(LogType type, const QString& prefix) const
{
    return std::any_of(m_messages.begin(), m_messages.end(),
                       [&](const auto& m) { return m.first == type && m.second.startsWith(prefix); });
}

// Joins the texts in the order they arrived, without their kinds. A message may itself contain
// line breaks, so lines and messages need not correspond.
QString LogRecorder::all() const
{
    QStringList lines;
    for (const auto& m : m_messages)
        lines.append(m.second);
    return lines.join(QLatin1Char('\n'));
}

} // namespace samples
