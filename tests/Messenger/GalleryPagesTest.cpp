// Which viewer page a kept message picture takes in a chat, for the names a profile can hold:
// new picture names found through the messages, and older full paths that carry their index.

#include "Scripts/Messenger/GalleryPages.h"

#include <gtest/gtest.h>

namespace {
ChatMessage shows(const char* style, const char* pictures)
{
    ChatMessage m;
    m.state = QStringLiteral("in");
    m.style = QString::fromLatin1(style);
    m.msgPicture = QString::fromLatin1(pictures);
    return m;
}
} // namespace

TEST(GalleryPages, EachKeyFindsItsPageOnlyOnceItsMessageIsOnShow)
{
    ChatHistory chat;
    chat.ContactName = QStringLiteral("Lea");
    chat.history = {shows("text", ""), shows("picture", "p"), shows("pictureBundle", "a,b , c"),
                    shows("text", "t"), shows("picture", "later")};
    struct Case {
        const char* key;
        int cursor;
        std::optional<QString> label;
        const char* outcome;
    };
    const Case cases[] = {
        {"p", 2, QStringLiteral("1"), "\nFound 'p' in MSG 1! MSG is picture"},
        {"b", 2, QStringLiteral("2_1"), "\nFound 'b' in MSG 2! MSG is pictureBundle"},
        {"c", 2, QStringLiteral("2_2"), "\nFound 'c' in MSG 2! MSG is pictureBundle"},
        {"a", 1, std::nullopt, "\nFound 'a' in MSG 2! MSG is pictureBundle\nNot on show yet!"},
        {"later", 3, std::nullopt, "\nFound 'later' in MSG 4! MSG is picture\nNot on show yet!"},
        {"t", 4, std::nullopt, "\nFound 't' in MSG 3! MSG is text\nNo picture message!"},
        {"elsewhere", 4, std::nullopt, "\nNot in this Chat!"},
        // Older pictures: the index in the file name counts, whatever folder holds the file.
        {"/data/my_phone/Default/chat_Lea_3", 3, QStringLiteral("3"), "\nOlder picture of MSG 3 is Page 3"},
        {"/data/Default/chat_Lea_3_1", 3, QStringLiteral("3_1"), "\nOlder picture of MSG 3 is Page 3_1"},
        {"/data/Default/chat_Lea_5", 4, std::nullopt, "\nOlder picture of MSG 5 not on show yet!"},
        {"/data/Default/chat_Lea_x", 4, std::nullopt, "\nOlder picture name without a message index!"},
    };
    for (const Case& c : cases) {
        const GalleryPages::Lookup found = GalleryPages::find(chat, c.cursor, QString::fromLatin1(c.key));
        EXPECT_EQ(found.label, c.label) << c.key;
        EXPECT_EQ(found.outcome, QString::fromLatin1(c.outcome)) << c.key;
    }
}
