// The preset texts and the random conversations and chats made from them.

#include "Scripts/Core/RandomChats.h"
#include "Scripts/Core/NameList.h"
#include "Scripts/Core/PresetTexts.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// The order of the members matters: random is built from texts and names, so both are declared
// before it. The names are filled in the constructor's body and one test replaces the texts later,
// so the tests count on random seeing these very objects and not earlier copies of them.
struct Generators {
    NameList names;
    PresetTexts texts = PresetTexts::make(QStringLiteral("https://kestrune.example"));
    RandomChats random{texts, names};
    Generators() { names.MakeList(); }

    // The last entry of every table, which no draw reaches.
    QStringList undrawn() const
    {
        // Taken from the tables at each call, so it still fits after a test has replaced the
        // texts.
        return {texts.MessageList.last(), texts.introList.last(), texts.questionList.last(),
                texts.reactionList.last()};
    }
    // Message and side are copied from m into the expected value, so the comparison cannot fail on
    // them; the two checks before it cover these. The comparison then pins the remaining fields to
    // the values of a plain, unstyled text message.
    void expectGeneratedText(const ChatMessage& m) const
    {
        EXPECT_FALSE(undrawn().contains(m.message)) << m.message.toStdString();
        EXPECT_TRUE(m.state == QStringLiteral("in") || m.state == QStringLiteral("out"));
        EXPECT_EQ(m, (ChatMessage{m.message,
                                  0,
                                  m.state,
                                  QStringLiteral("text"),
                                  0,
                                  {},
                                  {},
                                  QStringLiteral("00:00"),
                                  QStringLiteral("white")}));
    }
};

// A chat that merely occupies a name in the store.
ChatHistoryPtr named(const QString& name)
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = name;
    return chat;
}
} // namespace

TEST(PresetTexts, TablesHoldTheirTextsAndTheSiteAddress)
{
    const PresetTexts t = PresetTexts::make(QStringLiteral("https://kestrune.example"));
    EXPECT_EQ(t.MessageList.size(), 38);
    EXPECT_EQ(t.introList.size(), 21);
    EXPECT_EQ(t.questionList.size(), 26);
    EXPECT_EQ(t.reactionList.size(), 17);
    EXPECT_EQ(t.MessageList[0], QStringLiteral("Check das mal aus: https://kestrune.example"));
    EXPECT_EQ(t.MessageList.last(),
              QStringLiteral("Ein gutes Gespräch kann manchmal alle Sorgen vergessen machen"));
    EXPECT_EQ(t.introList[10], QStringLiteral("Hey! Was los?"));
    // The same greeting stands in the table twice, so the entries cannot be taken as unique.
    EXPECT_EQ(t.introList[14], t.introList[10]);
    EXPECT_EQ(t.questionList.last(), QStringLiteral("Hast du heute frei?"));
    EXPECT_EQ(t.reactionList.last(), QStringLiteral("Sattelschlepper!"));
    // Collects the texts with a typographic apostrophe, in table order. Exactly two have one, so a
    // change of the apostrophes in either direction shows up here.
    QStringList typographic;
    for (const QStringList* table : {&t.MessageList, &t.introList, &t.questionList, &t.reactionList})
        for (const QString& text : *table)
            if (text.contains(QChar(0x2019)))
                typographic << text;
    EXPECT_EQ(typographic, (QStringList{QStringLiteral("Hallo! Wie geht’s dir?"),
                                        QStringLiteral("Wohin geht’s in Urlaub?")}));
}

TEST(PresetTexts, WithoutASiteAddressNoStatementPointsToIt)
{
    const QStringList full = PresetTexts::make(QStringLiteral("https://kestrune.example")).MessageList;
    // An address of nothing but blanks counts as none.
    for (const char* none : {"", "  "}) {
        const QStringList statements = PresetTexts::make(QString::fromLatin1(none)).MessageList;
        // The statement with the address is the first of the 38, so leaving it out gives the same
        // list from its second entry on, 37 texts long.
        EXPECT_EQ(statements, full.mid(1)) << "the others stay, the last one still undrawn";
    }
    Generators g;
    // Replaced after random was built; the chats below must be made from the new texts.
    g.texts = PresetTexts::make(QString());
    SerializableChatHistory chats;
    g.random.MakeRandomChatLists(chats, 200);
    for (const ChatHistoryPtr& chat : chats.items)
        for (const ChatMessage& m : chat->history)
            ASSERT_FALSE(m.message.startsWith(QStringLiteral("Check das mal aus")))
                << chat->ContactName.toStdString();
}

TEST(RandomChats, ConversationsAnswerQuestionsAndNeverRepeatAText)
{
    Generators g;
    ChatHistory given;
    given.ContactName = QStringLiteral("Mara");
    given.profilePicturePath = QStringLiteral("/bilder/Mara");
    given.ppOrientation = QStringLiteral("LEFT");
    // A starting message and three old messages are set so that the test can tell that neither is
    // carried over into the new chat.
    given.startingMsg = 4;
    given.history.resize(3);
    std::size_t longest = 0;
    // The draws are random, so the rules are checked over many conversations and not on one
    // sample.
    for (int run = 0; run < 2000; ++run) {
        const ChatHistoryPtr chat = g.random.MakeRandomMessageList(given);
        EXPECT_EQ(chat->ContactName, given.ContactName);
        EXPECT_EQ(chat->profilePicturePath, given.profilePicturePath);
        EXPECT_EQ(chat->ppOrientation, given.ppOrientation);
        EXPECT_EQ(chat->startingMsg, 0);
        const std::vector<ChatMessage>& m = chat->history;
        ASSERT_GE(m.size(), 1u);
        ASSERT_LE(m.size(), 15u);
        longest = std::max(longest, m.size());
        // A reaction needs something to react to, so it cannot open a conversation.
        EXPECT_FALSE(g.texts.reactionList.contains(m[0].message)) << m[0].message.toStdString();
        for (std::size_t i = 0; i < m.size(); ++i) {
            g.expectGeneratedText(m[i]);
            if (i == 0)
                continue;
            // Just neighbours are compared: a text may come back once another one has stood
            // between.
            EXPECT_NE(m[i].message, m[i - 1].message);
            // A question is answered from the other side than the one that opened the chat.
            if (g.texts.questionList.contains(m[i - 1].message)) {
                // If the first message is "out", the one after any question has to be "in",
                // whichever side asked.
                EXPECT_NE(m[i].state, m[0].state) << run;
            }
        }
        // Ends at the first faulty conversation, so one broken rule does not fill the output with
        // thousands of failures.
        if (HasFailure())
            return;
    }
    // Without this, a generator that made nothing but one-message conversations would pass the
    // checks in the loop.
    EXPECT_GT(longest, 10u);
}

TEST(RandomChats, CreatedChatsTakeTheirNameOnce)
{
    Generators g;
    SerializableChatHistory chats;
    const ChatHistoryPtr made = g.random.CreateRandomMessages(chats, QStringLiteral("TestChatContact"));
    ASSERT_TRUE(made);
    ASSERT_EQ(chats.items.size(), 1u);
    EXPECT_EQ(chats.items[0], made);
    EXPECT_EQ(made->ContactName, QStringLiteral("TestChatContact"));
    EXPECT_TRUE(made->profilePicturePath.isEmpty() && made->ppOrientation.isEmpty());
    EXPECT_FALSE(made->history.empty());
    // A name already taken gives a null pointer and leaves the list as it is.
    EXPECT_FALSE(g.random.CreateRandomMessages(chats, QStringLiteral("TestChatContact")));
    EXPECT_EQ(chats.items.size(), 1u);
}

TEST(RandomChats, RandomChatsHaveTheirShapeAndNamesNotYetInTheStore)
{
    Generators g;
    SerializableChatHistory chats;
    chats.items = {named(QStringLiteral("Anna"))};
    // Zero and negative amounts are accepted and add nothing.
    for (int amount : {0, -2})
        g.random.MakeRandomChatLists(chats, amount);
    EXPECT_EQ(chats.items.size(), 1u);
    for (int round = 0; round < 30; ++round)
        g.random.MakeRandomChatLists(chats, 3);
    // Anna and 30 rounds of 3 chats make 1 + 90 = 91. Calling it in rounds shows that names from
    // earlier calls are avoided too, not just those of the same call.
    ASSERT_EQ(chats.items.size(), 91u);
    QSet<QString> names;
    for (const ChatHistoryPtr& chat : chats.items)
        names.insert(chat->ContactName);
    EXPECT_EQ(names.size(), 91);

    // The draws do not reach a table's last entry, so it is cut off and would be reported as an
    // unknown name.
    const QStringList firsts = g.names.surenameList.mid(0, g.names.surenameList.size() - 1);
    const QStringList lasts = g.names.lastnameList.mid(0, g.names.lastnameList.size() - 1);
    // Starts at 1 because the chat at 0 is the one put in by hand, which has no history.
    for (std::size_t i = 1; i < chats.items.size(); ++i) {
        const ChatHistory& chat = *chats.items[i];
        const QStringList name = chat.ContactName.split(QLatin1Char(' '));
        // A name is a first name alone or a first and a last name with one blank between them.
        EXPECT_TRUE(firsts.contains(name[0]) &&
                    (name.size() == 1 || (name.size() == 2 && lasts.contains(name[1]))))
            << chat.ContactName.toStdString();
        ASSERT_EQ(chat.history.size(), 10u);
        EXPECT_TRUE(g.texts.introList.contains(chat.history[0].message));
        for (const ChatMessage& m : chat.history)
            g.expectGeneratedText(m);
        // With ten messages, 9 is the index of the last one.
        EXPECT_EQ(chat.startingMsg, 9);
        EXPECT_FALSE(chat.autoType || chat.isEmpty);
        EXPECT_TRUE(chat.profilePicturePath.isEmpty() && chat.ppOrientation.isEmpty());
    }
}

TEST(RandomChats, NamesStayUniqueWhenTheTablesRunOut)
{
    Generators g;
    const QStringList& f = g.names.surenameList;
    const QStringList& l = g.names.lastnameList;
    // Sets, because a name listed twice in a table would otherwise put two chats of the same name
    // into the store and spoil the count of unique names at the end. The end is moved back by one
    // to leave out the entry no draw reaches.
    const QSet<QString> firsts(f.begin(), f.end() - 1);
    const QSet<QString> lasts(l.begin(), l.end() - 1);
    // Every first name taken alone, then every name the draws can make at all.
    SerializableChatHistory alone, all;
    for (const QString& first : firsts) {
        alone.items.push_back(named(first));
        all.items.push_back(named(first));
        // Two first names and three last names would give 2 + 2 * 3 = 8 chats here.
        for (const QString& last : lasts)
            all.items.push_back(named(first + QLatin1Char(' ') + last));
    }
    for (SerializableChatHistory* chats : {&alone, &all}) {
        const std::size_t before = chats->items.size();
        g.random.MakeRandomChatLists(*chats, 5);
        // Running out of names must neither loop forever nor yield fewer chats: exactly five are
        // added, even where each name the tables can form is taken.
        ASSERT_EQ(chats->items.size(), before + 5);
        QSet<QString> names;
        for (const ChatHistoryPtr& chat : chats->items)
            names.insert(chat->ContactName);
        EXPECT_EQ(std::size_t(names.size()), chats->items.size());
    }
}
