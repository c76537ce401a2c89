/*
 * Each check compares what is drawn, or what the contact book holds, with one rule and returns a
 * message with the values of the first break it meets. A null text means that the rule holds or
 * that its view is not on show, so a caller can run the checks after a step without knowing which
 * screen is open. Items are found by object name among those a person can see, and their
 * rectangles are compared in scene coordinates. Nothing is kept between calls.
 */
#include "tests/stress/TakeRules.h"

#include "app/Scene.h"
#include "tests/support/OnScreen.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/Contacts/ContactEditor.h"
#include "Scripts/Shell/Navigation.h"

#include <QCollator>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace stress {

namespace {
// Takes the first match in drawing order, so of several visible items with one name the lowest is
// returned. Null also stands for an item that exists but is covered or scrolled away.
QQuickItem* named(QQuickWindow& window, const char* name)
{
    for (const testing_support::onscreen::Seen& s : testing_support::onscreen::seen(window))
        if (s.item->objectName() == QLatin1String(name))
            return s.item;
    return nullptr;
}

// The item's full rectangle, not the clipped one that Seen carries: clipped to the view, a row
// could never be found sticking out of it.
QRectF sceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

QString describe(const QRectF& r)
{
    return QStringLiteral("%1..%2").arg(r.top()).arg(r.bottom());
}
} // namespace

QString newestRowOutOfView(QQuickWindow& window)
{
    QQuickItem* history = named(window, "chatHistoryScrollView");
    if (!history)
        return {};
    QQuickItem* newest = nullptr;
    // Index 0 is the newest row. The pointer stays null when the view holds no item for it, which
    // is also the case for a history without rows.
    QMetaObject::invokeMethod(history, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, newest), Q_ARG(int, 0));
    if (!newest)
        return QStringLiteral("the newest row of the history is not laid out");
    const QRectF view = sceneRect(*history);
    // One unit of slack absorbs rounding. In a view at 200..1000, a row at 940..1001 passes and
    // one at 940..1002 does not; a row 900 high exceeds the view's 800, so only its foot has to
    // lie within 1 of 1000.
    const QRectF row = sceneRect(*newest);
    // A row taller than the view ends at the view's foot.
    const bool inView = row.height() > view.height() + 1
                            ? std::abs(row.bottom() - view.bottom()) <= 1
                            : row.top() >= view.top() - 1 && row.bottom() <= view.bottom() + 1;
    if (!inView)
        return QStringLiteral("the newest row at %1 out of the history's view at %2")
            .arg(describe(row), describe(view));
    return {};
}

QString pinnedDateOverADateRow(QQuickWindow& window)
{
    QQuickItem* pin = named(window, "StickyDate");
    if (!pin)
        return {};
    const QRectF pinned = sceneRect(*pin);
    for (const testing_support::onscreen::Seen& s : testing_support::onscreen::seen(window)) {
        if (s.item->objectName() != QLatin1String("DateText") || !s.item->parentItem())
            continue;
        // The text is what carries the name, but its parent is measured, so the pin may not cover
        // the space around the text either. Rectangles that only share an edge do not intersect.
        const QRectF row = sceneRect(*s.item->parentItem());
        if (row.intersects(pinned))
            return QStringLiteral("the pinned date \"%1\" over the date row \"%2\"")
                .arg(pin->property("date").toString(), testing_support::onscreen::textOf(*s.item));
    }
    return {};
}

QString contactBookOutOfOrder(Scene& scene)
{
    ContactBook& book = scene.contactBook();
    // The order is judged only while the book is the active menu and not being edited.
    if (scene.navigation().actNavMenu() != QLatin1String("PhoneContactBook") || book.editor()->editMode())
        return {};
    QCollator order(QLocale(QLocale::German, QLocale::Germany));
    order.setCaseSensitivity(Qt::CaseSensitive);
    // A header is told from a contact by its name alone: exactly one letter from A to Z. Initials
    // outside that range, such as Ä or a lower-case letter, call for no header.
    const auto isHeader = [](const QString& name) {
        return name.size() == 1 && name.at(0) >= QLatin1Char('A') && name.at(0) <= QLatin1Char('Z');
    };
    QSet<QString> headers, initials;
    QString previous;
    for (const ContactPtr& contact : book.PhoneBook->items) {
        const QString& name = contact->name;
        // Only the first entry has no predecessor. Neighbours that the German collation ranks
        // equal pass.
        if (!previous.isNull() && order.compare(previous, name) > 0)
            return QStringLiteral("\"%1\" after \"%2\" in the contact book").arg(name, previous);
        previous = name;
        if (isHeader(name)) {
            if (headers.contains(name))
                return QStringLiteral("two headers \"%1\" in the contact book").arg(name);
            headers.insert(name);
        } else if (isHeader(name.left(1))) {
            initials.insert(name.left(1));
        }
    }
    // Comparing the sets finds both kinds of error: the entries A, Anna, Ben give headers {A}
    // against initials {A, B}, and a B left without contacts would show up the other way round.
    if (headers != initials)
        return QStringLiteral("the contact book's headers %1 for the initials %2")
            .arg(QStringList(headers.values()).join(QLatin1Char(',')),
                 QStringList(initials.values()).join(QLatin1Char(',')));
    return {};
}

QString statusBarOffItsSpacers(Scene& scene, QQuickWindow& window)
{
    // The menu moves the spacers live before they are stored.
    if (scene.main().MainMenuCanvas || scene.main().CameraAdjustmentCanvas)
        return {};
    QQuickItem* left = named(window, "STLeft");
    QQuickItem* right = named(window, "STRight");
    if (!left || !right || !left->parentItem())
        return {};
    const auto& stored = scene.store().gameData()->statusBar;
    const double leftGap = left->x();
    // Measured in the parent's coordinates, which holds while both parts share that parent: with a
    // parent 1080 wide and the right part at 900 with width 120, the gap is 60.
    const double rightGap = left->parentItem()->width() - (right->x() + right->width());
    if (std::abs(leftGap - stored.spacerWidthL) > 0.5 || std::abs(rightGap - stored.spacerWidthR) > 0.5)
        return QStringLiteral("the status bar laid out %1 and %2 from its edges, stored %3 and %4")
            .arg(leftGap)
            .arg(rightGap)
            .arg(stored.spacerWidthL)
            .arg(stored.spacerWidthR);
    return {};
}

} // namespace stress
