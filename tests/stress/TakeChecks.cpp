/*
 * Turns the state of the phone into lines of text and compares them, so that a fault reads as a
 * sentence and an empty text means that none was found. lookOf() and lookChanged() compare what is
 * drawn before and after a cover, takeStateOf() and takeStateDiffers() what the next take starts
 * from, and heldButNotShown() compares held data with the drawn screen at one moment. HistoryWatch
 * works across a step: before() stores the chat window's rows and after() judges the new ones
 * against them, so the two calls must enclose the step. Its set of texts from the input bar is not
 * cleared by before() and grows from step to step.
 */
#include "tests/stress/TakeChecks.h"

#include "app/Scene.h"
#include "tests/support/OnScreen.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Home/Notification.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/ChatRows.h"
#include "Scripts/Messenger/ChatWindow.h"
#include "Scripts/Messenger/InternalKeyboard.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/DialPad.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/STBar.h"
#include "tests/stress/PhoneRules.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>

namespace stress {

namespace onscreen = testing_support::onscreen;

namespace {
qreal opacityOf(const QQuickItem* item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// The walk starts at the item itself, so the box counts as being inside the box.
bool inMessageBox(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (item->objectName() == QLatin1String("Tooltip"))
            return true;
    return false;
}

// The first line of `a` that `b` lacks.
QString firstMissing(const QStringList& a, const QStringList& b)
{
    // Lines are matched by content, not by place or number: {x, y} against {y, x}, or {x, x}
    // against {x}, gives an empty text.
    for (const QString& line : a)
        if (!b.contains(line))
            return line;
    return {};
}

// Gives null when no chat has that name, so callers must test the result.
ChatHistoryPtr chatNamed(Scene& scene, const QString& name)
{
    for (const ChatHistoryPtr& chat : scene.preMessages().ChatList->items)
        if (chat->ContactName == name)
            return chat;
    return nullptr;
}

// Whether an item draws anything of its own.
bool paints(const QQuickItem& item)
{
    // A fully transparent rectangle is often just a container or a touch area; counted as drawn,
    // it would seem to hide the rows under it in heldButNotShown().
    if (item.inherits("QQuickRectangle"))
        return item.property("color").value<QColor>().alpha() > 0;
    return item.inherits("QQuickImageBase") || !onscreen::textOf(item).isNull();
}

// The deleted flag is left out of the key because HistoryWatch compares it by a rule of its own.
// Rows of equal content have equal keys, so the key tells rows apart only together with their
// place.
QString rowKey(const ChatRows::Row& row)
{
    const ChatMessage& m = row.msg;
    return QStringList{m.state, m.style, m.message, m.msgPicture, QString::number(m.time)}.join(
        QLatin1Char('|'));
}
} // namespace

namespace {
// The full-screen tinted layers, seen or not: one under an opaque screen still tints what a
// screen of its own lets through.
void layersIn(QQuickItem* item, const QRectF& screen, QStringList& look)
{
    for (QQuickItem* child : item->childItems()) {
        // The whole branch can be skipped here, since nothing below a hidden or fully transparent
        // item is drawn.
        if (!child->isVisible() || child->opacity() <= 0)
            continue;
        // A rectangle without a name or smaller than the screen gives no line, but its children
        // are still searched below.
        if (child->inherits("QQuickRectangle") && !child->objectName().isEmpty() &&
            child->mapRectToScene(child->boundingRect()).contains(screen))
            look << QStringLiteral("layer %1 opacity %2 colour %3")
                        .arg(child->objectName())
                        .arg(opacityOf(child), 0, 'f', 2)
                        .arg(child->property("color").value<QColor>().name(QColor::HexArgb));
        layersIn(child, screen, look);
    }
}
} // namespace

QStringList lookOf(QQuickWindow& window)
{
    // The clock, a call's and a recording's time and a card's age move on under a cover.
    static const QRegularExpression times(QStringLiteral("\\d+:\\d\\d(:\\d\\d)?|vor \\d+ \\w+"));
    QStringList look;
    for (const onscreen::Seen& s : onscreen::seen(window)) {
        const QString name = s.item->objectName();
        // The message box goes by itself; the typing dots bounce.
        if (name.isEmpty() || inMessageBox(s.item) || name.startsWith(QLatin1String("dot_")))
            continue;
        // toAlignedRect() grows the rectangle to whole pixels: an item from 10.4 to 15.6 becomes
        // 10 to 16, width 6. Shifts within the same pixels therefore make no difference between
        // two looks.
        const QRect r = s.rect.toAlignedRect();
        QString text = onscreen::textOf(*s.item);
        // "12:34", "1:02:03" and "vor 5 Minuten" each become "#", so a time that has moved on
        // leaves the line equal while the text around it still counts.
        text.replace(times, QStringLiteral("#"));
        look << QStringLiteral("%1 at %2,%3 %4x%5 opacity %6 \"%7\"")
                    .arg(name)
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(opacityOf(s.item), 0, 'f', 2)
                    .arg(text);
    }
    layersIn(window.contentItem(), QRectF(QPointF(0, 0), window.size()), look);
    return look;
}

QString lookChanged(const QStringList& before, const QStringList& after)
{
    // An item that moved or changed its text has an old line and a new one, so both are reported;
    // one that vanished has just the old line and shows "-" for after.
    const QString gone = firstMissing(before, after);
    const QString come = firstMissing(after, before);
    if (gone.isEmpty() && come.isEmpty())
        return {};
    return QStringLiteral("the screen under the cover came back changed: before %1, after %2")
        .arg(gone.isEmpty() ? QStringLiteral("-") : gone, come.isEmpty() ? QStringLiteral("-") : come);
}

// Each line carries its label and value together, so that takeStateDiffers() can quote one line
// from either list and have it understood alone. The chat line is missing when no chat bears the
// active name.
QStringList takeStateOf(Scene& scene)
{
    const MAIN& main = scene.main();
    const Notification& notification = scene.notification();
    QStringList state;
    state << QStringLiteral("active chat \"%1\"").arg(main.active_chat);
    if (const ChatHistoryPtr active = chatNamed(scene, main.active_chat)) {
        // The next M reveals the message after the starting one and those notified since; an
        // empty chat opens with the rows its notifications revealed.
        state << QStringLiteral("starting message %1 of %2%3, %4 rows notified")
                     .arg(active->startingMsg)
                     .arg(active->history.size())
                     .arg(active->isEmpty ? QStringLiteral(" in an empty chat") : QString())
                     .arg(active->isEmpty ? notification.msgIndicator : notification.msgCounter);
    }
    state
        << QStringLiteral("inbox %1 messages, %2 calls").arg(main.inboxMessageValue).arg(main.inboxCallValue);
    HomeScreen& home = scene.homeScreen();
    for (int row = 0; row < home.rowCount(); ++row) {
        const QModelIndex index = home.index(row);
        const QString badge = home.data(index, HomeScreen::BadgeRole).toString();
        // Apps without a badge give no line, so a badge left over from the last take appears as an
        // extra line and a lost one as a missing line.
        if (!badge.isEmpty())
            state << QStringLiteral("badge %1 on %2")
                         .arg(badge, home.data(index, HomeScreen::NameRole).toString());
    }
    const STBar& bar = scene.statusBar();
    state << QStringLiteral("status bar messages %1 \"%2\", calls %3 \"%4\"")
                 .arg(bar.messageVisible)
                 .arg(bar.messageCount)
                 .arg(bar.callVisible)
                 .arg(bar.callCount);
    state << QStringLiteral("%1 cards").arg(scene.notification().cards()->rowCount());
    for (const CallPtr& call : scene.lastCalls().LastCallList()->items)
        state << QStringLiteral("call %1 %2 %3 days ago %4")
                     .arg(call->name, call->number)
                     .arg(call->daysAgo)
                     .arg(call->callState);
    for (const ContactPtr& contact : scene.contactBook().PhoneBook->items)
        state << QStringLiteral("contact %1 %2").arg(contact->name, contact->number);
    const auto& favourites = scene.contactBook().FavoriteList->items;
    // The place is part of the line because firstMissing() ignores order: with it, two swapped
    // favourites are named in the fault.
    for (std::size_t i = 0; i < favourites.size(); ++i)
        state << QStringLiteral("favourite %1: %2 %3").arg(i).arg(favourites[i]->name, favourites[i]->number);
    return state;
}

QString takeStateDiffers(const QStringList& now, const QStringList& fresh)
{
    if (now == fresh)
        return {};
    // The lists are already known to differ here. If they differ just in order or in repeated
    // lines, both searches come back empty and the fault shows "-" on both sides.
    const QString missing = firstMissing(fresh, now);
    const QString extra = firstMissing(now, fresh);
    return QStringLiteral("the next take is not ready as after a start: a fresh start has %1, this phone %2")
        .arg(missing.isEmpty() ? QStringLiteral("-") : missing,
             extra.isEmpty() ? QStringLiteral("-") : extra);
}

QString heldButNotShown(Scene& scene, QQuickWindow& window)
{
    const MAIN& main = scene.main();
    // The menu, the camera adjustment and an overlay may rightly hide what the phone holds, so
    // nothing is judged while one of them is there.
    if (main.MainMenuCanvas || main.CameraAdjustmentCanvas || overlayOnShow(scene))
        return {};
    const QString screen = screenName(scene);
    const auto seen = onscreen::seen(window);
    // Needs the exact text on an item with some area; an item of the right name with an older text
    // does not count.
    const auto shows = [&](const char* name, const QString& text, const char* parent = nullptr) {
        return std::any_of(seen.begin(), seen.end(), [&](const onscreen::Seen& s) {
            return s.item->objectName() == QLatin1String(name) && !s.rect.isEmpty() &&
                   (!parent ||
                    (s.item->parentItem() && s.item->parentItem()->objectName() == QLatin1String(parent))) &&
                   onscreen::textOf(*s.item) == text;
        });
    };
    const QString number = scene.telephone().dialPad()->callNumberString();
    if (screen == QLatin1String("dial pad") && !number.isEmpty() && !shows("Call_NumberText", number))
        return QStringLiteral("the dial pad holds \"%1\" and its number line does not show it").arg(number);
    if (screen != QLatin1String("chat window"))
        return {};
    const InternalKeyboard& keyboard = scene.internalKeyboard();
    // The bar's text area is in sight and its text holds the bar's text; the caret at the end of
    // a text of several lines may lie over the area's middle.
    const auto barShows = [&](const QString& text) {
        // The area must be among the items seen, but its text child need only be visible. Asking
        // for the child among the seen items as well would raise a fault when the caret covers it.
        return std::any_of(seen.begin(), seen.end(), [&](const onscreen::Seen& s) {
            if (s.item->objectName() != QLatin1String("Text Area") || s.rect.isEmpty())
                return false;
            const auto children = s.item->childItems();
            return std::any_of(children.begin(), children.end(), [&](QQuickItem* child) {
                return child->objectName() == QLatin1String("Text") && child->isVisible() &&
                       onscreen::textOf(*child) == text;
            });
        });
    };
    // The bar is compared with displayedOutput(), the form meant for the screen, while the fault
    // quotes the held text. An empty bar and a running recording are passed over.
    if (!keyboard.output().isEmpty() && !keyboard.recording() && !barShows(keyboard.displayedOutput()))
        return QStringLiteral("the input bar holds \"%1\" and does not show it").arg(keyboard.output());
    // Each row wholly in the history's view shows its text. What is drawn over the history (the
    // pinned date, the brightness panel) hides what lies under it, so a row reaching under it is
    // not wholly in view.
    const auto history = std::find_if(seen.begin(), seen.end(), [](const onscreen::Seen& s) {
        return s.item->objectName() == QLatin1String("chatHistoryScrollView");
    });
    if (history == seen.end())
        return {};
    QList<QRectF> over;
    // Items listed after the history are taken as drawn over it, which relies on seen() listing
    // them in drawing order. The history's own children are not covers, and without paints() an
    // invisible container across the screen would count as covering each row and switch the check
    // off.
    for (auto s = history + 1; s != seen.end(); ++s)
        if (!history->item->isAncestorOf(s->item) && paints(*s->item))
            over << s->rect;
    const QRectF view = history->rect;
    const auto& rows = scene.chat().window()->rows()->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The view counts from the newest row and the stored list from the oldest: with 5 rows,
        // view index 0 is rows[4] and index 4 is rows[0].
        const ChatRows::Row& row = rows[rows.size() - 1 - i];
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(history->item, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, int(i)));
        // The list view creates items just for rows in or near its visible part; a row without an
        // item is not on screen and has nothing to check.
        if (!item)
            continue;
        const QRectF rect = item->mapRectToScene(item->boundingRect());
        const bool covered =
            std::any_of(over.begin(), over.end(), [&](const QRectF& r) { return r.intersects(rect); });
        // A row is judged when it lies fully inside the view, nothing drawn over the history
        // touches it, and it is a plain text that should be readable. Typing, deleted, picture and
        // blank rows are passed over.
        if (!view.contains(rect) || covered || row.typing || row.deleted || row.msg.style != words::text ||
            row.msg.message.trimmed().isEmpty())
            continue;
        // Some text that is not blank anywhere inside the row's item is enough; it is not compared
        // with the message.
        const bool drawn = std::any_of(seen.begin(), seen.end(), [&](const onscreen::Seen& s) {
            return item->isAncestorOf(s.item) && !onscreen::textOf(*s.item).trimmed().isEmpty();
        });
        if (!drawn)
            return QStringLiteral("the row \"%1\" in the history's view draws no text").arg(row.msg.message);
    }
    return {};
}

void HistoryWatch::before(Scene& scene)
{
    ChatWindow& window = *scene.chat().window();
    m_shown = window.shown();
    m_chat = window.contactName();
    m_rows.clear();
    m_deleted.clear();
    for (const ChatRows::Row& row : window.rows()->rows()) {
        // Typing rows come and go by themselves. They are left out here and in after(), so that
        // index i means the same row in both lists and in m_deleted.
        if (row.typing)
            continue;
        m_rows << rowKey(row);
        m_deleted << row.deleted;
    }
    // What stands in the input bar may be sent by the coming step. Remembering it lets after()
    // accept an outgoing row whose text happens to equal a message prepared for the contact.
    if (!scene.internalKeyboard().output().isEmpty())
        m_sent.insert(scene.internalKeyboard().output());
}

QString HistoryWatch::after(Scene& scene, bool reset, bool deleting)
{
    ChatWindow& window = *scene.chat().window();
    if (!window.shown())
        return {};
    QStringList rows;
    QList<bool> deleted;
    for (const ChatRows::Row& row : window.rows()->rows()) {
        if (row.typing)
            continue;
        rows << rowKey(row);
        deleted << row.deleted;
    }
    // Rows on show change only by rows added at the newest end, and by the last incoming one
    // deleted.
    if (!reset && m_shown && m_chat == window.contactName()) {
        // Old rows are compared place by place from the oldest on: A, B, C may become A, B, C, D,
        // but A, B, D fails at row 2 and A, B fails there with "nothing". The comparison is
        // skipped after a reset, for another chat, or when the window was not on show before the
        // step.
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            // The length test comes first and guards the indexing behind it. A row may turn
            // deleted only when the step was a deleting one, and a deleted row that comes back is
            // a fault in either case.
            const bool kept = i < rows.size() && rows[i] == m_rows[i] &&
                              (deleted[i] == m_deleted[i] || (deleting && deleted[i]));
            if (!kept)
                return QStringLiteral("the history on show was rewritten: row %1 \"%2\"%3 became \"%4\"%5")
                    .arg(i)
                    .arg(m_rows[i], m_deleted[i] ? " (deleted)" : "", i < rows.size() ? rows[i] : "nothing",
                         i < rows.size() && deleted[i] ? " (deleted)" : "");
        }
    }
    // The side of each text row is that of the prepared messages of its text.
    const ChatHistoryPtr chat = window.originalChatHistory();
    // Without a stored chat there are no prepared sides to compare with.
    if (!chat)
        return {};
    // A text can be in both sets when both sides have it prepared; the checks by text alone then
    // decide nothing.
    QSet<QString> in, out;
    for (const ChatMessage& m : chat->history)
        if (m.style == words::text)
            (m.state == words::in ? in : out).insert(m.message);
    // A prepared row stands for the stored message at its place in the window's copy, which an
    // empty chat begins with an invisible row of its own.
    const auto storedAt = [&](int copyIndex) -> const ChatMessage* {
        // In an empty chat copy index 1 is stored message 0, and index 0, the invisible row, gives
        // -1 and so null. In other chats index 3 is message 3. An index outside the history also
        // gives null.
        const int index = copyIndex - (chat->isEmpty ? 1 : 0);
        return index >= 0 && index < int(chat->history.size()) ? &chat->history[std::size_t(index)] : nullptr;
    };
    for (const ChatRows::Row& row : window.rows()->rows()) {
        const ChatMessage& m = row.msg;
        if (row.typing || m.style != words::text || m.message.isEmpty())
            continue;
        const bool incoming = m.state == words::in;
        const ChatMessage* stored = storedAt(row.copyIndex);
        // The place is tried first because it settles the case even when the same text is prepared
        // for both sides, and it needs no look at the sent texts. The test of the text makes sure
        // that the row really stands for that message.
        if (!incoming && stored && stored->state == words::in && stored->style == words::text &&
            stored->message == m.message)
            return QStringLiteral("the contact's prepared message \"%1\" shows as the actor's")
                .arg(m.message);
        // Rows without a matching place are judged by their text: it must be prepared for the
        // contact alone and must not have stood in the input bar before a step.
        if (!incoming && in.contains(m.message) && !out.contains(m.message) && !m_sent.contains(m.message))
            return QStringLiteral("the contact's prepared message \"%1\" shows as the actor's")
                .arg(m.message);
        // The opposite direction has no exception for sent texts, since what the input bar held
        // belongs to the actor's side.
        if (incoming && out.contains(m.message) && !in.contains(m.message))
            return QStringLiteral("the actor's prepared message \"%1\" shows as the contact's")
                .arg(m.message);
    }
    return {};
}

} // namespace stress
