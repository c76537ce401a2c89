// What the chat window shows where, on real touches and keys: a row that comes in during the
// take glides into view, an opening shows the typing dots while the contact types, the pinned
// date names the day under it, and the header and the dots take their sizes from the screen.

#include "tests/look/ShotSizes.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace testing_support;

namespace {
ChatMessage said(const char* state, const char* style, const QString& text)
{
    ChatMessage m;
    m.state = QString::fromLatin1(state);
    m.style = QString::fromLatin1(style);
    m.message = text;
    m.msgTime = QStringLiteral("10:4");
    m.timeColor = QStringLiteral("white");
    return m;
}

// Lea's chat, the active one, opened from the chat list.
ChatHistory& openLea(PhoneDriver& phone, std::vector<ChatMessage> history, int startingMsg,
                     bool autoType = false)
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = QStringLiteral("Lea");
    chat->history = std::move(history);
    chat->startingMsg = startingMsg;
    chat->autoType = autoType;
    phone.scene().store().gameData()->chats.ChatList->items = {chat};
    phone.scene().main().set(&MainFields::active_chat, chat->ContactName);
    phone.tap(phone.find(QStringLiteral("ABChat")));
    phone.tap(phone.findText(QStringLiteral("Lea")));
    phone.advance(300);
    return *chat;
}

QRectF onScreen(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Whole in the history and above the input bar.
bool wholeOnShow(PhoneDriver& phone, QQuickItem* item)
{
    if (!item)
        return false;
    const QRectF rect = onScreen(item);
    return rect.top() >= onScreen(phone.find(QStringLiteral("chatHistoryScrollView"))).top() - 0.5 &&
           rect.bottom() <= onScreen(phone.find(QStringLiteral("inputFieldPanel"))).top() + 0.5;
}

void typeAndSend(PhoneDriver& phone, int letters)
{
    for (int i = 0; i < letters; ++i)
        phone.tap(phone.find(QStringLiteral("Letter1_%1").arg(i)));
    phone.tap(phone.find(QStringLiteral("sendBtn")));
}

QQuickItem* named(QQuickItem* in, const QString& name)
{
    if (in->objectName() == name)
        return in;
    for (QQuickItem* child : in->childItems())
        if (QQuickItem* found = named(child, name))
            return found;
    return nullptr;
}

// The rows of the history that draw something, with where they lie.
std::vector<std::pair<QQuickItem*, QRectF>> historyRows(PhoneDriver& phone)
{
    std::vector<std::pair<QQuickItem*, QRectF>> rows;
    QQuickItem* list = phone.find(QStringLiteral("chatHistoryScrollView"));
    for (QQuickItem* row : list->property("contentItem").value<QQuickItem*>()->childItems())
        if (row->isVisible() && !row->property("style").toString().isEmpty())
            rows.emplace_back(row, onScreen(row));
    return rows;
}

// What is wrong with the pinned date where it lies now, or nothing. Between the history's top
// edge and the pin's foot it gives way to any date row; otherwise it names the day of every row
// there, each of whose texts in these chats begins with its day.
std::string pinFault(PhoneDriver& phone)
{
    QQuickItem* pin = named(phone.window().contentItem(), QStringLiteral("StickyDate"));
    const double top = onScreen(phone.find(QStringLiteral("chatHistoryScrollView"))).top();
    const double foot = onScreen(pin).bottom();
    const QString date = pin->property("date").toString();
    bool dateRow = false;
    QStringList days;
    for (const auto& [row, rect] : historyRows(phone)) {
        if (rect.bottom() <= top || rect.top() >= foot || row->property("style") == QLatin1String("typing"))
            continue;
        dateRow = dateRow || row->property("isDate").toBool();
        days << row->property("text").toString();
    }
    if (pin->isVisible() && dateRow)
        return "the pinned date " + date.toStdString() + " over a date row of " +
               days.join(", ").toStdString();
    if (!pin->isVisible() && !dateRow && !days.isEmpty())
        return "no pinned date over " + days.join(", ").toStdString();
    for (const QString& day : days)
        if (pin->isVisible() && !day.startsWith(date))
            return "the pinned date " + date.toStdString() + " over " + day.toStdString();
    return {};
}

// Drags the history slowly, so that it does not fly on, until `edge` (a height on the screen)
// lies within half a pixel of `target`. A finger moves it by whole pixels once it has passed the
// drag threshold; a move shorter than that goes out and back.
void restAt(PhoneDriver& phone, const std::function<double()>& edge, double target)
{
    QQuickItem* list = phone.find(QStringLiteral("chatHistoryScrollView"));
    const int threshold = QGuiApplication::styleHints()->startDragDistance() + 2;
    const auto move = [&](int by) {
        const int length = by + (by > 0 ? threshold : -threshold);
        phone.drag(list, QPointF(0, length),
                   std::abs(length) <= 60 ? 2 * std::abs(length) : std::abs(length) / 2);
        phone.advance(1000);
    };
    for (int round = 0; round < 10 && std::abs(edge() - target) >= 0.5; ++round) {
        const int by = int(std::lround(target - edge()));
        if (std::abs(by) >= 20) {
            move(by);
        } else {
            move(by + 40);
            move(-40);
        }
    }
    ASSERT_LT(std::abs(edge() - target), 0.5) << "could not bring the history to rest there";
}

// The actor reads back: the history dragged down by about two rows.
void readBack(PhoneDriver& phone)
{
    phone.drag(phone.find(QStringLiteral("chatHistoryScrollView")), QPointF(0, 300));
    phone.advance(1000);
}
} // namespace

TEST(ChatWindowView, WhatComesInDuringTheTakeGlidesIntoViewHoweverFarTheActorScrolledBack)
{
    struct Case {
        const char* what;
        int startingMsg;
        bool keyboardUp;
        bool glides; // a row of the take glides in; a window built anew starts at its end
        std::function<void(PhoneDriver&)> act;
        std::function<QQuickItem*(PhoneDriver&)> arrived;
    };
    const auto text = [](const char* shown) {
        return [shown](PhoneDriver& p) { return p.findText(QString::fromUtf8(shown)); };
    };
    const Case cases[] = {
        {"revealed", 28, false, true, [](PhoneDriver& p) { p.tapKey(Qt::Key_M); },
         text("Bist du noch wach?")},
        // On the home screen M announces the message, and its card opens the chat at it.
        {"notified", 28, false, false,
         [](PhoneDriver& p) {
             p.tapKey(Qt::Key_Q);
             p.tapKey(Qt::Key_M);
             p.tap(p.findText(QStringLiteral("Bist du noch wach?")));
         },
         text("Bist du noch wach?")},
        {"typing dots", 28, false, true, [](PhoneDriver& p) { p.tapKey(Qt::Key_P); },
         [](PhoneDriver& p) { return p.find(QStringLiteral("writingBubble")); }},
        {"typed and sent", 29, true, true, [](PhoneDriver& p) { typeAndSend(p, 4); }, text("qwer")},
        // Typed with the keyboard up, sent with it down, before a date row: the date pair comes in
        // at the newest end.
        {"date pair", 30, false, true,
         [](PhoneDriver& p) {
             p.tap(p.find(QStringLiteral("InputField")));
             for (int i = 0; i < 3; ++i)
                 p.tap(p.find(QStringLiteral("Letter1_%1").arg(i)));
             p.tap(p.find(QStringLiteral("InputField")));
             p.tap(p.find(QStringLiteral("sendBtn")));
         },
         text("qwe")},
    };
    for (const Case& c : cases) {
        PhoneDriver phone;
        std::vector<ChatMessage> history;
        for (int i = 0; i < 29; ++i)
            history.push_back(said(i % 2 ? "out" : "in", "text", QStringLiteral("Zeile %1").arg(i)));
        history.push_back(said("in", "text", QStringLiteral("Bist du noch wach?")));
        history.push_back(said("out", "text", QStringLiteral("Ja")));
        history.push_back(said("in", "date", QStringLiteral("Dienstag")));
        history.push_back(said("out", "text", QStringLiteral("Guten Morgen")));
        openLea(phone, history, c.startingMsg);
        QAbstractItemModelTester rows(phone.scene().chat().window()->rows(),
                                      QAbstractItemModelTester::FailureReportingMode::Warning);
        const QString newest = history[std::size_t(c.startingMsg)].message;
        ASSERT_TRUE(wholeOnShow(phone, phone.findText(newest))) << c.what << ": opened at its newest";
        if (c.keyboardUp)
            phone.tap(phone.find(QStringLiteral("InputField")));
        ASSERT_TRUE(wholeOnShow(phone, phone.findText(newest))) << c.what << ": and kept over the keyboard";
        readBack(phone);
        ASSERT_FALSE(wholeOnShow(phone, phone.findText(newest))) << c.what;

        // Where the history stands before, a moment after and at the end.
        const auto at = [&] {
            return phone.find(QStringLiteral("chatHistoryScrollView"))->property("contentY").toDouble();
        };
        const double scrolled = at();
        c.act(phone);
        phone.advance(60);
        const double midway = at();
        phone.advance(400);
        EXPECT_TRUE(wholeOnShow(phone, c.arrived(phone))) << c.what;
        if (c.glides) {
            const double end = at();
            EXPECT_GT(std::abs(midway - scrolled), 1) << c.what << ": on its way";
            EXPECT_GT(std::abs(end - midway), 1) << c.what << ": not there at once";
        }
    }
}

// The dots and the status line agree at every opening: the dots are there while the contact
// types, and a message of theirs announced on another screen has ended the typing.
TEST(ChatWindowView, AnOpenedChatShowsTheTypingDotsWhileTheContactTypes)
{
    const auto fromList = [](PhoneDriver& p) {
        p.tap(p.find(QStringLiteral("ABChat")));
        p.tap(p.findText(QStringLiteral("Lea")));
    };
    struct Case {
        const char* what;
        std::function<void(PhoneDriver&)> openAgain; // from the home screen
        bool typing;
    };
    const Case cases[] = {
        {"typing began on the home screen",
         [&](PhoneDriver& p) {
             p.tapKey(Qt::Key_P);
             fromList(p);
         },
         true},
        // Leaving the window clears its rows; the contact types on.
        {"typing began in the chat",
         [&](PhoneDriver& p) {
             fromList(p);
             p.tapKey(Qt::Key_P);
             p.tap(p.find(QStringLiteral("BackBtn")));
             p.tap(p.findText(QStringLiteral("Lea")));
         },
         true},
        {"the message came after the typing",
         [](PhoneDriver& p) {
             p.tapKey(Qt::Key_P);
             p.tapKey(Qt::Key_M);
             p.tap(p.findText(QStringLiteral("Da?")));
         },
         false},
    };
    for (const Case& c : cases) {
        PhoneDriver phone;
        QAbstractItemModelTester rows(phone.scene().chat().window()->rows(),
                                      QAbstractItemModelTester::FailureReportingMode::Warning);
        openLea(phone,
                {said("in", "text", QStringLiteral("Hallo")), said("in", "text", QStringLiteral("Da?"))}, 0);
        phone.tapKey(Qt::Key_Q);
        c.openAgain(phone);
        phone.advance(300);
        EXPECT_EQ(phone.findText(QStringLiteral("schreibt...")) != nullptr, c.typing) << c.what;
        QQuickItem* dots = phone.find(QStringLiteral("writingBubble"));
        ASSERT_EQ(dots != nullptr, c.typing) << c.what;
        if (!c.typing)
            continue;
        EXPECT_GT(onScreen(dots).top(), onScreen(phone.findText(QStringLiteral("Hallo"))).bottom())
            << c.what << ": below the messages";
        phone.tapKey(Qt::Key_M);
        phone.advance(300);
        EXPECT_FALSE(phone.find(QStringLiteral("writingBubble"))) << c.what << ": the message ends them";
    }
}

TEST(ChatWindowView, ThePinnedDateNamesTheDayUnderItAndNeverCoversADateRow)
{
    PhoneDriver phone;
    std::vector<ChatMessage> history;
    // The second day longer than the history is high, so that its own row scrolls out.
    for (const auto& [day, count] : {std::pair{"Montag", 12}, std::pair{"Dienstag", 20}}) {
        history.push_back(said("in", "date", QString::fromLatin1(day)));
        for (int i = 1; i <= count; ++i)
            history.push_back(said(i % 3 ? "in" : "out", "text", QStringLiteral("%1 %2").arg(day).arg(i)));
    }
    openLea(phone, history, int(history.size()) - 1);
    QQuickItem* list = phone.find(QStringLiteral("chatHistoryScrollView"));
    ASSERT_TRUE(list);
    std::map<QString, int> pinned;
    // From the end of the chat back to its start, a little at a time.
    for (int step = 0; step < 60; ++step) {
        if (step > 0) {
            phone.drag(list, QPointF(0, 90), 30);
            phone.advance(800);
        }
        EXPECT_EQ(pinFault(phone), "") << "step " << step;
        if (QQuickItem* pin = phone.find(QStringLiteral("StickyDate")))
            ++pinned[pin->property("date").toString()];
    }
    EXPECT_GT(pinned[QStringLiteral("Dienstag")], 0);
    EXPECT_GT(pinned[QStringLiteral("Montag")], 0);
}

// Where a date row only just reaches under the pin, and where rows move under a pin at rest: a
// message shown as deleted shrinks, the typing dots come and go.
TEST(ChatWindowView, ThePinnedDateGivesWayToADateRowEvenAPixelUnderItAndFollowsRowsThatMove)
{
    PhoneDriver phone;
    std::vector<ChatMessage> history;
    history.push_back(said("in", "date", QStringLiteral("Montag")));
    for (int i = 1; i <= 12; ++i)
        history.push_back(said(i % 3 ? "in" : "out", "text", QStringLiteral("Montag %1").arg(i)));
    history.push_back(said("in", "date", QStringLiteral("Dienstag")));
    for (int i = 1; i <= 12; ++i)
        history.push_back(said(i % 3 ? "in" : "out", "text", QStringLiteral("Dienstag %1").arg(i)));
    // The last incoming message, long, then the actor's answers below it.
    history.push_back(said("in", "text",
                           QStringLiteral("Dienstag: und dann sind wir noch lange am Wasser gesessen, bis es "
                                          "dunkel wurde und alle anderen schon gegangen waren, und haben "
                                          "über alles geredet, was in diesem Jahr passiert ist")));
    for (int i = 1; i <= 8; ++i)
        history.push_back(said("out", "text", QStringLiteral("Dienstag Antwort %1").arg(i)));
    openLea(phone, history, int(history.size()) - 1);
    phone.tapKey(Qt::Key_P);
    phone.advance(500);
    const auto tuesday = [&]() -> QRectF {
        for (const auto& [row, rect] : historyRows(phone))
            if (row->property("isDate").toBool() && row->property("text") == QLatin1String("Dienstag"))
                return rect;
        return {};
    };
    const double top = onScreen(phone.find(QStringLiteral("chatHistoryScrollView"))).top();
    const double foot = onScreen(named(phone.window().contentItem(), QStringLiteral("StickyDate"))).bottom();
    const auto pinned = [&] {
        QQuickItem* pin = phone.find(QStringLiteral("StickyDate"));
        return pin ? pin->property("date").toString().toStdString() : std::string();
    };

    restAt(
        phone, [&] { return tuesday().top(); }, foot - 0.5);
    EXPECT_EQ(pinFault(phone), "") << "half a pixel under the pin's foot";
    EXPECT_EQ(pinned(), "");
    restAt(
        phone, [&] { return tuesday().top(); }, foot + 0.5);
    EXPECT_EQ(pinFault(phone), "") << "half a pixel below its foot";
    EXPECT_EQ(pinned(), "Montag");
    restAt(
        phone, [&] { return tuesday().bottom(); }, top - 0.5);
    EXPECT_EQ(pinFault(phone), "") << "just out at the top";
    EXPECT_EQ(pinned(), "Dienstag");

    // Rows that change under a pin at rest: the typing dots, shown since the opening, go, and
    // the long message is shown as deleted.
    phone.tapKey(Qt::Key_P);
    phone.advance(500);
    EXPECT_EQ(pinFault(phone), "") << "the dots gone";
    restAt(
        phone, [&] { return tuesday().top(); }, foot + 0.5);
    phone.tapKey(Qt::Key_X);
    phone.advance(500);
    EXPECT_EQ(pinFault(phone), "") << "the long message shown as deleted";
}

TEST(ChatWindowView, TheHeaderRowAndTheTypingDotsFollowTheScreen)
{
    for (const QSize size : shotSizes()) {
        PhoneDriver phone({.size = size});
        const int w = size.width();
        const int h = size.height();
        openLea(phone, {said("in", "text", QStringLiteral("Hallo"))}, 0);
        phone.tapKey(Qt::Key_P);
        phone.advance(100);

        const double a = w / 40.0;
        const double b = 1.3 * a;
        QQuickItem* panel = phone.find(QStringLiteral("animationPanel"));
        ASSERT_TRUE(panel);
        for (int i = 0; i < 3; ++i) {
            QQuickItem* dot = phone.find(QStringLiteral("dot_%1").arg(i + 1));
            ASSERT_TRUE(dot) << i;
            EXPECT_DOUBLE_EQ(dot->width(), b) << i;
            EXPECT_DOUBLE_EQ(dot->height(), a) << i;
            EXPECT_NEAR(dot->x() + b / 2, 0.5 * b + i * b, 0.01) << i;
        }

        const int row = h / 15;
        const int rowTop = h / 50 + h / 20;
        QQuickItem* top = phone.find(QStringLiteral("TopPanel"));
        ASSERT_TRUE(top) << size.width() << "x" << size.height();
        EXPECT_DOUBLE_EQ(onScreen(top).top(), rowTop);
        EXPECT_DOUBLE_EQ(top->height(), row);
        QQuickItem* back = phone.find(QStringLiteral("BackPanel"));
        ASSERT_TRUE(back);
        EXPECT_DOUBLE_EQ(back->height(), row + rowTop + 2 * (w / 40));
        const double centre = rowTop + row / 2.0;
        for (const char* part : {"BackBtn", "ContactImageMask", "TextPanel", "SearchBtn", "MenuBtn"})
            EXPECT_NEAR(onScreen(phone.find(QLatin1String(part))).center().y(), centre, 1) << part;
    }
}
