/*
 * Makes up chats from preset texts and names. conversation builds a list of messages in which a
 * style is picked by rules from the one before, and it serves the two methods that make one chat
 * for a given name. MakeRandomChatLists instead fills chats with a fixed number of messages, their
 * styles drawn independently after an opening greeting, under names that are still free.
 */
#include "Scripts/Core/RandomChats.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/NameList.h"
#include "Scripts/Core/RandomDraw.h"

#include <algorithm>

namespace {
// Counts the opening message, so a conversation has at most 15 messages, fewer when a repeat is
// dropped.
constexpr int conversationSteps = 15;
// Random names are drawn this often before a taken one is told apart by a number.
constexpr int nameDraws = 100;

enum Style { greeting = 1, statement = 2, question = 3, reaction = 4 };

ChatMessage textMessage(const QString& text, const QString& side)
{
    ChatMessage m;
    m.message = text;
    m.state = side;
    m.style = words::text;
    m.msgTime = QStringLiteral("00:00");
    m.timeColor = words::white;
    return m;
}

QString side(RandomDraw& draw)
{
    return draw(2) == 0 ? QString(words::in) : QString(words::out);
}
} // namespace

bool hasChat(const SerializableChatHistory& chats, const QString& name)
{
    return chats.find(name) != nullptr;
}

RandomChats::RandomChats(const PresetTexts& texts, const NameList& names) : m_texts(texts), m_names(names) {}

QString RandomChats::text(RandomDraw& draw, int style) const
{
    const QStringList& table = style == greeting    ? m_texts.introList
                               : style == statement ? m_texts.MessageList
                               : style == question  ? m_texts.questionList
                                                    : m_texts.reactionList;
    return table[draw(int(table.size()) - 1)];
}

std::vector<ChatMessage> RandomChats::conversation() const
{
    RandomDraw draw;
    const QString first = side(draw);
    // The opening leaves out the last entry of msgStyle, unlike MakeRandomChatLists, which draws
    // from the whole table.
    int style = msgStyle[std::size_t(draw(int(msgStyle.size()) - 1))];
    QString last = text(draw, style);
    std::vector<ChatMessage> messages{textMessage(last, first)};
    for (int step = 1; step < conversationSteps; ++step) {
        const QString opposite = first == words::in ? QString(words::out) : QString(words::in);
        const QString now = style == question ? opposite : side(draw);
        QString drawn;
        // A rule fires when the style is its own at that moment, so a later rule re-picks what
        // an earlier one chose.
        auto rule = [&](int when, std::initializer_list<int> picks) {
            if (style != when)
                return;
            // An initializer_list has no index operator, hence begin(). A style listed twice
            // counts double: in statement, reaction, reaction, two of the three places are
            // reactions.
            style = picks.begin()[draw(int(picks.size()))];
            drawn = text(draw, style);
        };
        // A greeting can pass through several rules in one step: it becomes a question, the
        // question a reaction, the reaction a statement, and the last text drawn is the one used.
        // In this branch the question rule comes after those that pick a question, so the step
        // ends as a statement or a reaction.
        if (now == first) {
            rule(greeting, {statement, question});
            rule(statement, {statement, question});
            rule(question, {statement, reaction, reaction});
            rule(reaction, {statement, reaction});
        } else {
            rule(question, {statement, reaction, reaction, reaction});
            rule(greeting, {greeting, statement, question});
            rule(statement, {statement, question});
            rule(reaction, {statement, question, reaction});
        }
        // Drops a text equal to the message before, but the style picked with it still steers the
        // next step.
        if (drawn != last) {
            messages.push_back(textMessage(drawn, now));
            last = drawn;
        }
    }
    return messages;
}

// Takes name and picture from the given chat, not its messages, and leaves adding the new chat to
// the caller.
ChatHistoryPtr RandomChats::MakeRandomMessageList(const ChatHistory& history) const
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = history.ContactName;
    chat->profilePicturePath = history.profilePicturePath;
    chat->ppOrientation = history.ppOrientation;
    chat->history = conversation();
    return chat;
}

ChatHistoryPtr RandomChats::CreateRandomMessages(SerializableChatHistory& chats, const QString& name) const
{
    // A taken name gives a null pointer and leaves the list as it was.
    if (hasChat(chats, name))
        return {};
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = name;
    chat->history = conversation();
    chats.items.push_back(chat);
    return chat;
}

void RandomChats::MakeRandomChatLists(SerializableChatHistory& chats, int amount) const
{
    RandomDraw draw;
    for (int i = 0; i < amount; ++i) {
        auto chat = std::make_shared<ChatHistory>();
        // Chats added in earlier rounds are already in the list, so the names made here differ
        // from each other too.
        chat->ContactName = freeName(draw, chats);
        for (int m = 0; m < MessagesInChat; ++m) {
            const int style = m == 0 ? int(greeting) : msgStyle[std::size_t(draw(int(msgStyle.size())))];
            const QString drawn = text(draw, style);
            chat->history.push_back(textMessage(drawn, side(draw)));
        }
        chat->startingMsg = MessagesInChat - 1;
        chats.items.push_back(chat);
    }
}

QString RandomChats::freeName(RandomDraw& draw, const SerializableChatHistory& chats) const
{
    const QStringList& first = m_names.surenameList;
    const QStringList& last = m_names.lastnameList;
    QString name;
    for (int attempt = 0; attempt < nameDraws; ++attempt) {
        name = first[draw(int(first.size()) - 1)];
        if (draw(20) >= 10)
            name += QLatin1Char(' ') + last[draw(int(last.size()) - 1)];
        if (!hasChat(chats, name))
            return name;
    }
    // Reached when all the draws gave taken names. It counts up from the last name drawn, for
    // example Anna 2, then Anna 3, and ends because the list of chats is finite.
    for (int n = 2;; ++n) {
        const QString numbered = name + QLatin1Char(' ') + QString::number(n);
        if (!hasChat(chats, numbered))
            return numbered;
    }
}
