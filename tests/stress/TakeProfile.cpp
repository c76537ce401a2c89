#include "tests/stress/TakeProfile.h"

#include "tests/support/PhoneDriver.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/Controller/TestforVessik.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Shell/STBar.h"

#include <QFile>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <algorithm>

namespace stress {

namespace {
const QString takeChat = QStringLiteral("Lena Vogt");
const char* const days[] = {"Montag", "Dienstag", "Mittwoch", "Gestern", "Heute"};
} // namespace

void prepareTakeProfile(testing_support::PhoneDriver& phone, std::uint64_t seed)
{
    Scene& scene = phone.scene();
    MAIN& main = scene.main();
    auto& chats = scene.preMessages().ChatList->items;
    const auto sample = std::find_if(chats.begin(), chats.end(), [](const ChatHistoryPtr& c) {
        return c->ContactName == TestforVessik::chatName;
    });
    ASSERT_NE(sample, chats.end()) << "the sample chat is missing";

    // Each day the sample conversation again, its own date rows left out; its pictures only on
    // the first day, as a picture stored once belongs to one message. A day's talk goes on the
    // next morning now and then, so that many date rows lie before one of the contact's messages.
    auto chat = std::make_shared<ChatHistory>(**sample);
    chat->ContactName = takeChat;
    chat->history.clear();
    const auto dateRow = [&](const QString& text) {
        ChatMessage date;
        date.message = text;
        date.style = words::date;
        chat->history.push_back(date);
    };
    bool first = true;
    int mornings = 0;
    for (const char* day : days) {
        dateRow(QString::fromLatin1(day));
        int since = 0;
        for (const ChatMessage& message : (*sample)->history) {
            if (message.style == words::date || (!first && !message.msgPicture.isEmpty()))
                continue;
            if (++since > 3 && message.state == words::in) {
                dateRow(QStringLiteral("%1. März").arg(++mornings));
                since = 0;
            }
            chat->history.push_back(message);
        }
        first = false;
    }
    chat->startingMsg = int(chat->history.size()) / 3;
    chat->autoType = seed % 2 == 1;
    // The shapes that a take's end has to start anew from: a chat that opens empty, or no
    // active chat stored, which the menu's exit chooses.
    const int shape = int(seed / 6 % 3);
    chat->isEmpty = shape == 1;
    chats.erase(std::remove_if(chats.begin(), chats.end(),
                               [](const ChatHistoryPtr& c) { return c->ContactName == takeChat; }),
                chats.end());
    chats.insert(chats.begin(), chat);

    main.active_chat = shape == 2 ? QString() : takeChat;
    main.ABCameraToggle = true;
    main.ABClockToggle = true;
    // The lock screen's own dark layer, which the phone's dark mode otherwise lies over.
    main.darkmodeToggle = seed / 2 % 2 == 0;
    main.ABRecorderToggle = true;
    const double waits[] = {0, 5, 20}; // at once, after a while, or on the operator's V
    main.outgoingAnswerWait = waits[seed % 3];
    // Spacers of a phone whose front camera is off the middle, which a start must lay out.
    scene.statusBar().spacerWidthL = phone.window().width() / 12;
    scene.statusBar().spacerWidthR = phone.window().width() / 20;
    ASSERT_TRUE(scene.store().SaveProfile());
    // The start after it makes no sample data again: a later start names the sample bundles'
    // pictures the older way, by a message index that the menu's edits of the chat leave behind.
    QFile settings(phone.path(QStringLiteral("settings.json")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write("{}") == 2);
    settings.close();
    phone.restart();
}

QString takeChatName()
{
    return takeChat;
}

} // namespace stress
