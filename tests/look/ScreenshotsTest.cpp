// Screenshots of the phone's screens in both designs and at the usual sizes, for looking at.
// They are written only when KESTRUNE_SCREENSHOTS names a folder:
//   KESTRUNE_SCREENSHOTS=/tmp/shots build/tests/kestrune_tests --gtest_filter='Screenshots.*'

#include "tests/support/EveryApp.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Shell/FrontCameraAdjustment.h"
#include "Scripts/Shell/STBar.h"

#include "tests/look/ShotSheet.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {
// Fills the home screen: every app switched on, three inbox counts, the date and a status text.
void showAllApps(PhoneDriver& phone)
{
    MAIN& main = phone.scene().main();
    switchEveryApp(main, true);
    main.inboxCallValue = 3;
    main.inboxCallToggle = true;
    main.inboxMessageValue = 12;
    main.inboxMessageToggle = true;
    main.inboxMailValue = 2;
    main.inboxMailToggle = true;
    main.dateToggle = true;
    main.statusStringToggle = true;
    main.statusString = QStringLiteral("Telekomm");
    // The fields above are written directly, so one notify() follows the whole group, where set()
    // would be called for each field.
    main.notify();
    phone.scene().main().showScreen(QStringLiteral("HomeScreen"), true);
    phone.scene().statusBar().UpdateStatusbar();
}

// The bars over a list screen, with a low battery, every indicator and a long status text.
void showBarsOver(PhoneDriver& phone, const char* screen, int battery)
{
    // Callers may set other plain fields of MAIN just before, as the shot without a clock does,
    // since the notify() below comes after them.
    MAIN& main = phone.scene().main();
    main.batteryValue = battery;
    main.statusStringToggle = true;
    main.statusString = QStringLiteral("Netz Nord 5G Roaming");
    main.inboxCallValue = 2;
    main.inboxCallToggle = true;
    main.inboxMessageValue = 4;
    main.inboxMessageToggle = true;
    main.inboxMailValue = 1;
    main.inboxMailToggle = true;
    main.wlanValue = 2;
    main.funkValue = 1;
    main.notify();
    // Home is switched off before the list screen is switched on, so that the two don't stand over
    // each other.
    main.showScreen(QStringLiteral("HomeScreen"), false);
    main.showScreen(QLatin1String(screen), true);
    phone.scene().statusBar().UpdateStatusbar();
}

// Makes one message of a chat. Every message carries the same time of day, so the pictures don't
// change from run to run; seconds matters for voice messages and stays 0 for the others.
ChatMessage said(const char* state, const char* style, const char* text, int seconds = 0)
{
    ChatMessage m;
    m.state = QString::fromLatin1(state);
    m.style = QString::fromLatin1(style);
    // The texts hold umlauts and emoji, so they are read as UTF-8; state and style are plain ASCII
    // words.
    m.message = QString::fromUtf8(text);
    m.msgTime = QStringLiteral("18:42");
    m.timeColor = QStringLiteral("white");
    m.time = seconds;
    // Keeps the curve between 0 and 8, and the same for the same length: 75 seconds give 3, 40
    // give 4.
    m.curve = seconds % 9;
    return m;
}

// A bundle of the sample pictures, each stored for the chat and upright.
ChatMessage bundleOf(Pictures& pictures, const ChatHistory& chat, std::initializer_list<const char*> files,
                     const char* state)
{
    // The pictures of a bundle travel in two comma-separated lists that belong together by
    // position: the third name goes with the third orientation.
    ChatMessage bundle = said(state, "pictureBundle", "");
    QStringList names, turns;
    for (const char* file : files) {
        // A picture that can't be stored adds an empty name instead of none, so the names and
        // orientations stay equally long.
        names << pictures
                     .AddMsgPicture(QStringLiteral(":/images/samples/%1.svg").arg(QLatin1String(file)),
                                    chat.ContactName, 1)
                     .value_or(QString());
        turns << QStringLiteral("UP");
    }
    // Three files give three names joined by commas, and "UP,UP,UP" beside them.
    bundle.msgPicture = names.join(QLatin1Char(','));
    bundle.msgPictureOrientation = turns.join(QLatin1Char(','));
    return bundle;
}

// A chat as an operator prepares one, and a few more for the list.
void prepareChats(PhoneDriver& phone)
{
    auto mara = std::make_shared<ChatHistory>();
    mara->ContactName = QStringLiteral("Mara Lindqvist-Oberhauser");
    mara->history = {said("in", "date", "Gestern"),
                     said("in", "text", "Hast du morgen Zeit? Ich würde dir gern die Wohnung zeigen."),
                     said("out", "text", "Klar! Um wie viel Uhr?"),
                     said("in", "voice", "", 75),
                     said("in", "date", "Heute"),
                     said("out", "text", "Bin unterwegs 🚗"),
                     said("in", "text", "Super, bis gleich!"),
                     said("out", "voice", "", 12)};
    // The index of the last of the eight messages, so the chat opens with all of them. Change it
    // along with the history.
    mara->startingMsg = 7;
    auto jonas = std::make_shared<ChatHistory>();
    jonas->ContactName = QStringLiteral("Jonas");
    jonas->history = {said("out", "text", "Das Paket ist angekommen, danke dir!")};
    auto oma = std::make_shared<ChatHistory>();
    oma->ContactName = QStringLiteral("Oma");
    oma->history = {said("in", "voice", "", 40)};
    // Replaces the whole list. Mara has to stay first: the other prepare functions and the date
    // pair shot take her chat with items.front().
    phone.scene().store().gameData()->chats.ChatList->items = {mara, jonas, oma};
    // The chat is named by its contact, so this has to be the same text as ContactName.
    phone.scene().main().set(&MainFields::active_chat, mara->ContactName);
    phone.scene().main().set(&MainFields::showMsgTime, true);
}

// A chat of pictures: one photo and a bundle of five.
void preparePictures(PhoneDriver& phone)
{
    prepareChats(phone);
    Pictures& pictures = phone.scene().pictures();
    // A reference into the chat held by the list, so the changes below reach the phone's own data.
    // It holds as long as the list isn't replaced, which is why prepareChats() runs first.
    auto& mara = *phone.scene().store().gameData()->chats.ChatList->items.front();
    ChatMessage photo = said("in", "picture", "");
    photo.msgPicture =
        pictures.AddMsgPicture(QStringLiteral(":/images/samples/photo0.svg"), mara.ContactName, 0)
            .value_or(QString());
    // Made before the history is set, since storing the files yields the names that the message
    // carries.
    const ChatMessage bundle =
        bundleOf(pictures, mara, {"bundle0", "bundle1", "bundle2", "photo1", "photo2"}, "out");
    mara.history = {said("in", "date", "Heute"), photo, said("out", "text", "Wie schön! 😍"), bundle};
    // The new history has four messages, so the 7 from prepareChats() would lie past its end.
    mara.startingMsg = 3;
    // Comes after the last AddMsgPicture(), so that the reload takes in every picture stored
    // above.
    pictures.ReloadPicturesToArray();
}

// A full list: a dozen chats, long names among them, and one chat hidden on the phone.
void prepareManyChats(PhoneDriver& phone)
{
    // Nine chats are added behind the three of prepareChats(), which makes the dozen.
    prepareChats(phone);
    auto& chats = phone.scene().store().gameData()->chats.ChatList->items;
    const char* names[] = {"Konstantin Alexandropoulos-Wittgenstein",
                           "Lea",
                           "Büro Hausverwaltung Süd",
                           "Papa",
                           "Fußballverein 1. FC Nordstadt Alte Herren",
                           "Dr. Henriette Blumenthal",
                           "Yusuf",
                           "Nachbarin Frau Kowalczyk",
                           "Ben"};
    // Goes with names by position. The loop runs over the size of names, so a name added without a
    // text would read past the end here.
    const char* texts[] = {"Wir sehen uns um acht am Bahnhof",
                           "ok 👍",
                           "Die Heizung wird am Montag gewartet",
                           "Ruf mal an",
                           "Training fällt heute aus!",
                           "Ihr Termin ist bestätigt",
                           "Hahaha",
                           "Ihr Paket liegt bei mir",
                           "Bis morgen"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        auto chat = std::make_shared<ChatHistory>();
        chat->ContactName = QString::fromUtf8(names[i]);
        // Directions alternate, starting with a sent message: Konstantin's is "out", Lea's "in".
        chat->history = {said(i % 2 ? "in" : "out", "text", texts[i])};
        chats.push_back(chat);
    }
    // Hiding works by contact name; Jonas stays in the store's list, which still holds all twelve.
    phone.scene().chat().hiddenChats << QStringLiteral("Jonas");
}

// Every kind of bubble: bundles of two and three, a deleted message and a running voice message.
void prepareEveryBubble(PhoneDriver& phone)
{
    // Only the stored pictures and the chat list of preparePictures() remain; Mara's messages are
    // replaced below.
    preparePictures(phone);
    Pictures& pictures = phone.scene().pictures();
    auto& mara = *phone.scene().store().gameData()->chats.ChatList->items.front();
    mara.history = {bundleOf(pictures, mara, {"bundle0", "bundle1"}, "in"), said("out", "text", "Zeig mehr!"),
                    bundleOf(pictures, mara, {"photo1", "bundle2", "photo2"}, "out"),
                    said("in", "voice", "", 75), said("in", "text", "Das war ein Versehen")};
    // The last of five messages, so both bundles and the voice message are there from the start.
    mara.startingMsg = 4;
    // A second reload, because the two bundles stored new pictures after the one in
    // preparePictures().
    pictures.ReloadPicturesToArray();
}

// A long chat: two days of short messages, opened at its end.
void prepareLongChat(PhoneDriver& phone)
{
    prepareChats(phone);
    auto& mara = *phone.scene().store().gameData()->chats.ChatList->items.front();
    mara.history.clear();
    // Each day is a date row and 14 messages, 30 entries in all. Every third message is sent,
    // beginning with the first, and the two texts take turns.
    for (int day = 0; day < 2; ++day) {
        mara.history.push_back(said("in", "date", day == 0 ? "Montag" : "Gestern"));
        for (int i = 0; i < 14; ++i)
            mara.history.push_back(
                said(i % 3 == 0 ? "out" : "in", "text", i % 2 ? "Okay, passt." : "Und dann?"));
    }
    // Index 29 for the 30 entries, taken from the size so that it follows the loops above.
    mara.startingMsg = int(mara.history.size()) - 1;
}

// Each row is a file name and the steps that lead to its screen, run on a fresh phone with the
// skin already set. KESTRUNE_SHOT matches parts of names, so "chat-long" picks the read-back shot
// too.
const Shot shots[] = {
    {"chat-long",
     [](PhoneDriver& p) {
         // The chats are put in before the app is opened, here and in the other chat shots, so the
         // list already has the row that findText() looks for.
         prepareLongChat(p);
         p.tap(p.find(QStringLiteral("ABChat")));
         p.tap(p.findText(QStringLiteral("Mara Lindqvist-Oberhauser")));
     }},
    // Read back into the first day: its date pinned under the header, the second day's row below.
    {"chat-long-read-back",
     [](PhoneDriver& p) {
         prepareLongChat(p);
         p.tap(p.find(QStringLiteral("ABChat")));
         p.tap(p.findText(QStringLiteral("Mara Lindqvist-Oberhauser")));
         QQuickItem* history = p.find(QStringLiteral("chatHistoryScrollView"));
         // A drag downwards by half the view pulls earlier messages into sight, as the chat opens
         // at its end.
         p.drag(history, QPointF(0, history->height() / 2), 30);
         // Gives the scrolling a second to come to rest before the picture.
         p.advance(1000);
     }},
    {"camera-adjustment", [](PhoneDriver& p) { p.scene().cameraAdjustment().open(); }},
    {"chat-pictures",
     [](PhoneDriver& p) {
         preparePictures(p);
         p.tap(p.find(QStringLiteral("ABChat")));
         p.tap(p.findText(QStringLiteral("Mara Lindqvist-Oberhauser")));
     }},
    {"chat-viewer",
     [](PhoneDriver& p) {
         preparePictures(p);
         p.tap(p.find(QStringLiteral("ABChat")));
         p.tap(p.findText(QStringLiteral("Mara Lindqvist-Oberhauser")));
         p.tap(p.find(QStringLiteral("framelessPictureBubble")));
     }},
    {"chat-row-menu",
     [](PhoneDriver& p) {
         prepareChats(p);
         p.tap(p.find(QStringLiteral("ABChat")));
         p.longPress(p.findText(QStringLiteral("Jonas")), 1000);
     }},
    {"chat-hide-confirm",
     [](PhoneDriver& p) {
         prepareChats(p);
         p.tap(p.find(QStringLiteral("ABChat")));
         p.longPress(p.findText(QStringLiteral("Jonas")), 1000);
         // The button belongs to the menu that the long press opened. Nothing is tapped after it,
         // so the question is still unanswered in the picture.
         p.tap(p.find(QStringLiteral("DeleteBtn")));
     }},
    {"chat-list",
     [](PhoneDriver& p) {
         prepareChats(p);
         p.tap(p.find(QStringLiteral("ABChat")));
     }},
    {"chat-list-full",
     [](PhoneDriver& p) {
         prepareManyChats(p);
         p.tap(p.find(QStringLiteral("ABChat")));
     }},
    {"chat-keyboard",
     [](PhoneDriver& p) {
         prepareChats(p);
         p.tap(p.find(QStringLiteral("ABChat")));
         p.tap(p.findText(QStringLiteral("Mara Lindqvist-Oberhauser")));
         // The field is tapped first to bring up the keyboard whose keys are tapped next.
         p.tap(p.find(QStringLiteral("InputField")));
         // No sendBtn among the keys, so the typed text stays in the field.
         for (const char* key : {"ShiftKey", "Letter1_5", "Letter2_0", "Letter1_9", "Letter1_9", "Letter2_8"})
             p.tap(p.find(QLatin1String(key)));
     }},
    {"chat-every-bubble",
     [](PhoneDriver& p) {
         prepareEveryBubble(p);
         p.tap(p.find(QStringLiteral("ABChat")));
         p.tap(p.findText(QStringLiteral("Mara Lindqvist-Oberhauser")));
         p.tapKey(Qt::Key_X);
         p.tap(p.find(QStringLiteral("Button")));
         // With the half second before the picture, about 3.5 of the voice message's 75 seconds
         // have run, so it is still playing.
         p.advance(3000);
     }},
    // A take of the actor's: a deletion, a voice message, a free send and a date pair at the end.
    {"chat-date-pair",
     [](PhoneDriver& p) {
         prepareChats(p);
         auto& mara = *p.scene().store().gameData()->chats.ChatList->items.front();
         mara.history = {said("in", "text", "Hi"), said("in", "text", "Was machst du?"),
                         said("out", "text", "Nix"), said("in", "date", "Freitag"),
                         said("in", "text", "Gut")};
         // Opens at "Was machst du?", which leaves the last three entries, the date among them, to
         // come during the take.
         mara.startingMsg = 1;
         p.tap(p.find(QStringLiteral("ABChat")));
         p.tap(p.findText(QStringLiteral("Mara Lindqvist-Oberhauser")));
         p.tap(p.find(QStringLiteral("InputField")));
         p.tapKey(Qt::Key_X);
         // Two taps on the same button with two seconds between them, the length of the recording.
         p.tap(p.find(QStringLiteral("voiceMsgBtn")));
         p.advance(2000);
         p.tap(p.find(QStringLiteral("voiceMsgBtn")));
         // Two messages typed on the phone's keyboard, of four letters and of two, each ended by
         // sendBtn.
         for (const char* key : {"Letter1_4", "Letter1_2", "Letter1_4", "Letter1_7", "sendBtn", "Letter1_0",
                                 "Letter1_1", "sendBtn"})
             p.tap(p.find(QLatin1String(key)));
         p.advance(600);
     }},
    {"chat-window",
     [](PhoneDriver& p) {
         prepareChats(p);
         p.tap(p.find(QStringLiteral("ABChat")));
         // Goes into Jonas's chat and back out before Mara's, so the picture shows a chat opened
         // after another one.
         p.tap(p.findText(QStringLiteral("Jonas")));
         p.tap(p.find(QStringLiteral("BackBtn")));
         p.tap(p.findText(QStringLiteral("Mara Lindqvist-Oberhauser")));
         p.tapKey(Qt::Key_O);
         p.tapKey(Qt::Key_P);
     }},
    {"home", [](PhoneDriver&) {}},
    {"home-full", showAllApps},
    {"lock", [](PhoneDriver& p) { p.tapKey(Qt::Key_L); }},
    {"lock-pin",
     [](PhoneDriver& p) {
         // Set before the first L, so the screen locks with this value in place. The "lock" shot
         // needs one L; the second goes on to the PIN.
         p.scene().main().set(&MainFields::lockscreenValue, 1);
         p.tapKey(Qt::Key_L);
         p.tapKey(Qt::Key_L);
     }},
    {"lock-wrong-pin",
     [](PhoneDriver& p) {
         p.scene().main().set(&MainFields::lockscreenValue, 1);
         p.tapKey(Qt::Key_L);
         p.tapKey(Qt::Key_L);
         // Six digits, 1 to 6 in order, tapped one by one; the picture follows half a second after
         // the last.
         for (const char* key : {"PinKey1", "PinKey2", "PinKey3", "PinKey4", "PinKey5", "PinKey6"})
             p.tap(p.find(QLatin1String(key)));
     }},
    {"lock-call",
     [](PhoneDriver& p) {
         // The caller's name is set before Space starts the call, and L comes before Space so that
         // it rings on a locked phone.
         p.scene().main().set(&MainFields::incomingCallName, QStringLiteral("Lena Brandt"));
         p.tapKey(Qt::Key_L);
         p.tapKey(Qt::Key_Space);
     }},
    {"lock-after-battery",
     [](PhoneDriver& p) {
         p.scene().main().set(&MainFields::darkmodeToggle, false);
         p.tapKey(Qt::Key_L);
         // One D leads to the battery screen, as in the "battery" shot; the second leaves it
         // again, back to the lock screen.
         p.tapKey(Qt::Key_D);
         p.tapKey(Qt::Key_D);
     }},
    {"lock-alarm",
     [](PhoneDriver& p) {
         p.tapKey(Qt::Key_L);
         p.tapKey(Qt::Key_A);
     }},
    {"bars-calls", [](PhoneDriver& p) { showBarsOver(p, "PhoneLastCalls", 20); }},
    {"bars-no-clock",
     [](PhoneDriver& p) {
         // Written without a notify() of its own; showBarsOver() sends one after its own fields.
         p.scene().main().timeToggle = false;
         showBarsOver(p, "Chat", 60);
     }},
    {"bars-chats", [](PhoneDriver& p) { showBarsOver(p, "Chat", 9); }},
    {"alarm", [](PhoneDriver& p) { p.tapKey(Qt::Key_A); }},
    {"alarm-over-dialpad",
     [](PhoneDriver& p) {
         // The dial pad is opened first, so the alarm has an app beneath it instead of the home
         // screen.
         p.tap(p.find(QStringLiteral("ABPhone")));
         p.tapKey(Qt::Key_A);
     }},
    {"green", [](PhoneDriver& p) { p.tapKey(Qt::Key_G); }},
    {"battery", [](PhoneDriver& p) { p.tapKey(Qt::Key_D); }},
    {"brightness", [](PhoneDriver& p) { p.tapKey(Qt::Key_H); }},
    {"brightness-0",
     [](PhoneDriver& p) {
         p.tapKey(Qt::Key_H);
         // Held for three seconds, not tapped, to run the brightness all the way down.
         p.holdKey(Qt::Key_1, 3000);
     }},
};
} // namespace

TEST(Screenshots, EveryScreenInBothDesignsAndSizes)
{
    const QString folder = shotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    // No sizes are passed, so shotSizes() applies: 30 shots in two skins at three sizes make 180
    // files when KESTRUNE_SHOT is unset.
    takeShots(folder, shots);
}
