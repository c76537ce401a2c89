// The data files on disk: scrambling, the byte-order mark, atomic replacement and what
// becomes of a file that could not be read.

#include "Scripts/DataPersistance/FileDataHandler.h"
#include "tests/DataPersistance/ProfileSamples.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using samples::readFile;
using samples::writeFile;

namespace {
// Six letters long, which the runs of six in meetsTheCodeWord rely on; a longer word needs longer
// runs.
const QString codeWord = QStringLiteral("Vireto");

// The data folder lies one level below the temporary one, so that tests can put things beside it.
// The member dir comes first because data is derived from it.
struct Folder {
    QTemporaryDir dir;
    QString data = dir.filePath(QStringLiteral("data"));
    // Makes a new handler at each call, so two handlers with different scrambling can work on the
    // same folder.
    FileDataHandler handler(bool scrambled = false) const
    {
        return FileDataHandler(data, QStringLiteral("data.phone"), scrambled, codeWord, samples::defaults());
    }
    QString file(const QString& id) const
    {
        return data + QLatin1Char('/') + id + QStringLiteral("/data.phone");
    }
};

// Six of each letter of the code word in a row: whatever its position, one of them meets its
// own letter and scrambles to U+0000.
QString meetsTheCodeWord()
{
    // Six positions in a row cover each position of a six-letter word once. A run of V that starts
    // at position 2 of the word meets its V at the run's fifth letter.
    QString text;
    for (const QChar c : codeWord)
        text += QString(6, c);
    return text;
}
} // namespace

TEST(FileDataHandler, AnyTextSurvivesPlainAndScrambled)
{
    // The words after U+0000 show whether a step treats that character as the end of the text.
    const QString text =
        QStringLiteral("Grüße, Ärger 😀👍🏽 \"quoted\" back\\slash\n\ttab\x01 nul:") + QChar(0) +
        QStringLiteral(" end ") + meetsTheCodeWord();
    for (const bool scrambled : {false, true}) {
        Folder folder;
        FileDataHandler handler = folder.handler(scrambled);
        GameDataPtr data = samples::filledProfile();
        data->main.incomingCallName = text;
        data->chats.ChatList->items[0]->history[0].message = text;
        // Used as the key as well as the value, since keys take the same way through the file.
        data->pictures.ChatProfilePicturePathList->set(text, text);
        ASSERT_TRUE(handler.Save(*data, QStringLiteral("Default")));

        const QByteArray bytes = readFile(folder.file(QStringLiteral("Default")));
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        // A plain file is readable JSON from its first character, and a scrambled one is not.
        EXPECT_EQ(bytes.startsWith('{'), !scrambled);
        if (scrambled) {
            // Makes sure that the sample does reach the hard case; without a zero byte the round
            // trip would prove less than it claims.
            EXPECT_TRUE(bytes.contains('\0')) << "the sample should scramble to U+0000";
        }

        const GameDataPtr read = handler.Load(QStringLiteral("Default"));
        ASSERT_TRUE(read) << "scrambled: " << scrambled;
        EXPECT_EQ(read->main.incomingCallName, text);
        EXPECT_EQ(read->chats.ChatList->items[0]->history[0].message, text);
        EXPECT_EQ(read->pictures.ChatProfilePicturePathList->value(text), text);
    }
}

TEST(FileDataHandler, ByteOrderMarkIsSkippedAndScramblingMustMatch)
{
    Folder folder;
    const QString id = QStringLiteral("P");
    for (const bool scrambled : {false, true}) {
        FileDataHandler writer = folder.handler(scrambled);
        GameDataPtr data = samples::filledProfile();
        ASSERT_TRUE(writer.Save(*data, id));
        // Puts the mark in front of the bytes just saved, whether they are scrambled or not, so it
        // is not part of what was scrambled.
        writeFile(folder.file(id), "\xEF\xBB\xBF" + readFile(folder.file(id)));
        const GameDataPtr read = writer.Load(id);
        ASSERT_TRUE(read) << "scrambled: " << scrambled;
        EXPECT_EQ(read->main.timeString, QStringLiteral("07:30"));

        samples::LogRecorder log;
        // The same file read with the other setting has to give null and a logged error, not a
        // profile of garbage.
        EXPECT_FALSE(folder.handler(!scrambled).Load(id)) << "scrambled: " << scrambled;
        // Compares up to the line break, so the reason that follows it may be worded freely.
        EXPECT_TRUE(log.hasPrefix(LogType::Error,
                                  QStringLiteral("Error occured when trying to load data from file: ") +
                                      folder.file(id) + QLatin1Char('\n')))
            << qPrintable(log.all());
    }
}

TEST(FileDataHandler, ASaveReplacesTheFileWholeInsteadOfWritingIntoIt)
{
    Folder folder;
    FileDataHandler handler = folder.handler();
    GameDataPtr data = samples::filledProfile();
    ASSERT_TRUE(handler.Save(*data, QStringLiteral("Default")));
    const QString file = folder.file(QStringLiteral("Default"));
    const QByteArray first = readFile(file);
    // A second name for the first file: writing into that file would change it too.
    const QString link = folder.dir.filePath(QStringLiteral("first"));
    // A hard link shares the content of the file and not its name. Replacing the file gives the
    // name new content and leaves the link with the old one.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()), 0);

    data->main.statusString = QStringLiteral("second");
    ASSERT_TRUE(handler.Save(*data, QStringLiteral("Default")));
    EXPECT_EQ(readFile(link), first);
    EXPECT_TRUE(readFile(file).contains("\"statusString\": \"second\""));
    // Hidden files are listed too, so a temporary file left behind by the save would be noticed.
    EXPECT_EQ(QDir(folder.data + QStringLiteral("/Default")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("data.phone")});
}

TEST(FileDataHandler, AnUnreadableFileIsKeptBesideItBeforeTheNextSave)
{
    // Three ways to fail: text that breaks off, sound JSON with a value of the wrong type, and
    // nesting so deep that a parser calling itself for each level could run out of stack.
    const std::pair<const char*, QByteArray> unreadable[] = {
        {"truncated", R"({"time": "10:15", "PhoneBook": {"na)"},
        {"mistyped", R"({"wlanValue": "four"})"},
        {"nested too deeply", QByteArray(100000, '[')},
    };
    for (const auto& [what, bytes] : unreadable) {
        Folder folder;
        FileDataHandler handler = folder.handler();
        const QString file = folder.file(QStringLiteral("Default"));
        writeFile(file, bytes);
        // The number 1 is taken, so the new copy has to move on to 2 instead of overwriting this
        // one.
        writeFile(file + QStringLiteral(".unreadable-1"), "an earlier copy");
        // The failed load comes before the save on the same handler; the save must then keep the
        // old bytes before it replaces them.
        EXPECT_FALSE(handler.Load(QStringLiteral("Default"))) << what;

        GameDataPtr data = GameData::make(samples::defaults());
        ASSERT_TRUE(handler.Save(*data, QStringLiteral("Default"))) << what;
        EXPECT_EQ(readFile(file + QStringLiteral(".unreadable-1")), "an earlier copy") << what;
        EXPECT_EQ(readFile(file + QStringLiteral(".unreadable-2")), bytes) << what;
        EXPECT_TRUE(handler.Load(QStringLiteral("Default"))) << what;

        // Once the file is the store's own again, saves keep no more copies.
        ASSERT_TRUE(handler.Save(*data, QStringLiteral("Default")));
        // The handler must not go on treating the file as unreadable after the first good save, or
        // each further save would leave another copy.
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".unreadable-3"))) << what;
    }
}

TEST(FileDataHandler, ASaveThatCannotWriteOrKeepFailsAndSaysWhy)
{
    Folder folder;
    FileDataHandler handler = folder.handler();
    GameDataPtr data = samples::filledProfile();
    samples::LogRecorder log;
    const QString saveError = QStringLiteral("Error occured to trying to save data to file: ");

    // A profile folder that is a file.
    writeFile(folder.data + QStringLiteral("/Plain"), "not a folder");
    EXPECT_FALSE(handler.Save(*data, QStringLiteral("Plain")));
    EXPECT_TRUE(
        log.hasPrefix(LogType::Error, saveError + folder.file(QStringLiteral("Plain")) + QLatin1Char('\n')));

    // A data file that is a folder: it cannot be read, so it cannot be kept either.
    QDir().mkpath(folder.file(QStringLiteral("Odd")));
    EXPECT_FALSE(handler.Load(QStringLiteral("Odd")));
    EXPECT_FALSE(handler.Save(*data, QStringLiteral("Odd")));
    // The save gives up and leaves the folder standing, since replacing it would lose what could
    // not be kept.
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Odd"))).isDir());

    // A failed save leaves the chat list's names as the last good write left them.
    data->chats.ChatList->allNames.clear();
    // The names were cleared by hand, so finding Anna afterwards would mean that they had been
    // rebuilt. That may happen after a successful write, not after a failed one.
    EXPECT_FALSE(handler.Save(*data, QStringLiteral("Plain")));
    EXPECT_FALSE(data->chats.ChatList->ContainsName(QStringLiteral("Anna")));
    ASSERT_TRUE(handler.Save(*data, QStringLiteral("Good")));
    EXPECT_TRUE(data->chats.ChatList->ContainsName(QStringLiteral("Anna")));
}

TEST(FileDataHandler, IdsThatAreNoFolderNameReachNothing)
{
    Folder folder;
    FileDataHandler handler = folder.handler();
    // A profile beside the data folder, which "../Outside" would reach.
    const QString outside = folder.dir.filePath(QStringLiteral("Outside/data.phone"));
    GameDataPtr data = GameData::make(samples::defaults());
    ASSERT_TRUE(
        FileDataHandler(folder.dir.path(), QStringLiteral("data.phone"), false, codeWord, samples::defaults())
            .Save(*data, QStringLiteral("Outside")));
    const QByteArray before = readFile(outside);

    // Besides the empty id and the two dot names, both kinds of slash are refused, the backslash
    // as well although Linux allows it in a file name.
    for (const QString& id : {QString(), QStringLiteral("."), QStringLiteral(".."),
                              QStringLiteral("../Outside"), QStringLiteral("a/b"), QStringLiteral("a\\b")}) {
        EXPECT_FALSE(handler.Load(id)) << qPrintable(id);
        EXPECT_FALSE(handler.Save(*data, id)) << qPrintable(id);
        EXPECT_FALSE(handler.Delete(id)) << qPrintable(id);
    }
    EXPECT_EQ(readFile(outside), before);
    // An empty id or a single dot would have put the data file straight into the data folder.
    EXPECT_FALSE(QFileInfo::exists(folder.data + QStringLiteral("/data.phone")));
}

TEST(FileDataHandler, DeleteRemovesOnlyRealProfileFolders)
{
    Folder folder;
    FileDataHandler handler = folder.handler();
    GameDataPtr data = GameData::make(samples::defaults());
    ASSERT_TRUE(handler.Save(*data, QStringLiteral("Kept")));
    // A picture in a subfolder, so that deleting the profile has to remove a whole tree.
    writeFile(folder.data + QStringLiteral("/Kept/Homescreen/bg.png"), "png");
    writeFile(folder.data + QStringLiteral("/NoFile/picture"), "jpg");
    // A link in the data folder to a profile elsewhere.
    ASSERT_TRUE(
        FileDataHandler(folder.dir.path(), QStringLiteral("data.phone"), false, codeWord, samples::defaults())
            .Save(*data, QStringLiteral("Elsewhere")));
    ASSERT_TRUE(
        QFile::link(folder.dir.filePath(QStringLiteral("Elsewhere")), folder.data + QStringLiteral("/Link")));

    // A folder without a data file is no profile, so its content stays.
    EXPECT_FALSE(handler.Delete(QStringLiteral("NoFile")));
    EXPECT_TRUE(QFile::exists(folder.data + QStringLiteral("/NoFile/picture")));
    // Following the link would delete a profile outside the data folder.
    EXPECT_FALSE(handler.Delete(QStringLiteral("Link")));
    EXPECT_TRUE(QFile::exists(folder.dir.filePath(QStringLiteral("Elsewhere/data.phone"))));
    EXPECT_FALSE(handler.Delete(QStringLiteral("Missing")));
    EXPECT_TRUE(handler.Delete(QStringLiteral("Kept")));
    EXPECT_FALSE(QFileInfo::exists(folder.data + QStringLiteral("/Kept")));
}

TEST(FileDataHandler, ListsEveryReadableProfileAndNamesTheOthers)
{
    Folder folder;
    FileDataHandler handler = folder.handler();
    GameDataPtr data = samples::filledProfile();
    ASSERT_TRUE(handler.Save(*data, QStringLiteral("Good")));
    // A folder whose name begins with a dot is skipped by an ordinary directory listing, but it is
    // a valid profile.
    ASSERT_TRUE(handler.Save(*data, QStringLiteral(".hidden")));
    writeFile(folder.file(QStringLiteral("Broken")), "{");
    QDir().mkpath(folder.data + QStringLiteral("/Pictures only"));
    // A plain file among the profile folders, which must not be taken for one.
    writeFile(folder.data + QStringLiteral("/preferences.ini"), "");

    samples::LogRecorder log;
    const auto profiles = handler.LoadAllProfiles();
    QStringList ids;
    for (const auto& [id, profile] : profiles) {
        ids.append(id);
        EXPECT_EQ(profile->main.timeString, QStringLiteral("07:30"));
    }
    // Sorted because the test does not depend on the order in which the profiles are found; the
    // dot sorts before the G.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral(".hidden"), QStringLiteral("Good")}));
    EXPECT_TRUE(log.has(LogType::Error,
                        QStringLiteral("Tried to Load Profile but something went wrong! ProfileID: Broken")));
    // A folder without a data file is passed over silently, unlike Broken, which has a file that
    // cannot be read.
    EXPECT_FALSE(log.all().contains(QLatin1String("Pictures only")));
}
