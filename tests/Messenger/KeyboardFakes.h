#pragma once
// A keyboard without views, bound to a stand-in chat window that records what it is asked to
// place, and a shorthand for prepared chats.

#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Messenger/ChatWindowActions.h"
#include "Scripts/Messenger/InternalKeyboard.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "tests/support/ManualClock.h"

#include <QStringList>

#include <vector>

namespace keyboard_testing {

// The chat window as far as the keyboard sees it. Like the real one, inserting a message moves
// the cursor on; placing a bubble does not.
struct FakeChatWindow : ChatWindowActions {
    struct Placed {
        QString state, style;
        bool autoMsg;
        int startInt, vmTime;
        QString msg;
        bool operator==(const Placed&) const = default;
    };
    struct Inserted {
        QString state, style, text;
        bool operator==(const Inserted&) const = default;
    };

    int cursor = 0;
    bool refuse = false; // as for a chat that is not the active one
    std::vector<Placed> placed;
    std::vector<Inserted> inserted;
    std::vector<bool> fits;

    int actStartingMsg() const override { return cursor; }
    void setActStartingMsg(int c) override { cursor = c; }
    bool AddMsg(const QString& state, const QString& style, bool autoMsg, int startInt, int vmTime,
                const QString& msg) override
    {
        if (refuse)
            return false;
        placed.push_back({state, style, autoMsg, startInt, vmTime, msg});
        return true;
    }
    void AddHistoryMessage(const QString& state, const QString& style, const QString& text, int) override
    {
        inserted.push_back({state, style, text});
        ++cursor;
    }
    void AdjustHistoryPanelHeight(bool force) override { fits.push_back(force); }
};

// "out:Hallo" and the like: the state, a colon and the text; "date" alone for a date row.
inline ChatHistoryPtr chat(std::initializer_list<const char*> messages, bool autoType, bool empty = false)
{
    auto history = std::make_shared<ChatHistory>();
    history->ContactName = QStringLiteral("Mara");
    history->autoType = autoType;
    history->isEmpty = empty;
    for (const char* entry : messages) {
        const QString text = QString::fromUtf8(entry);
        ChatMessage m;
        if (text == QLatin1String("date")) {
            m.state = QStringLiteral("in");
            m.style = QStringLiteral("date");
            m.message = QStringLiteral("Heute");
        } else {
            m.state = text.section(QLatin1Char(':'), 0, 0);
            m.style = QStringLiteral("text");
            m.message = text.section(QLatin1Char(':'), 1);
        }
        history->history.push_back(m);
    }
    return history;
}

struct KeyboardFixture {
    Log log;
    QStringList messages;
    testing_support::ManualClock clock;
    PhoneState main;
    SkinHandler skins;
    Screen screen{QSize(1080, 2400)};
    FakeChatWindow window;
    InternalKeyboard keyboard{{main, skins, clock, screen}};

    KeyboardFixture()
    {
        QObject::connect(&log, &Log::logged,
                         [this](LogType, const QString& text, const QString&) { messages << text; });
        keyboard.attachWindow(window);
        keyboard.start();
    }
    // Opens `history` with the window's cursor at `cursor`, as the chat window does.
    void open(const ChatHistoryPtr& history, int cursor)
    {
        window.cursor = cursor;
        keyboard.setActiveHistory(history);
        keyboard.showKeyboard(true);
    }
    void press(int times, const QString& key = QStringLiteral("x"))
    {
        for (int i = 0; i < times; ++i)
            keyboard.typeLetter(key);
    }
};

} // namespace keyboard_testing
