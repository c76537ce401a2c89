/*
 * Flattens the window's item tree into a list in painting order, then drops what has no area in
 * view or is covered by something later in the list. The order of the list is therefore what
 * decides which item lies above another.
 */
#include "tests/support/OnScreen.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace testing_support::onscreen {

namespace {

struct Drawn {
    QQuickItem* item;
    QRectF rect;
    qreal opacity; // with every parent's
};

// Qt Quick draws the children of negative z first, then the item, then the rest, each group
// in the order of z and, for equal z, of the children.
void collect(QQuickItem* item, QRectF clip, qreal opacity, std::vector<Drawn>& out)
{
    // Leaving here skips the whole subtree, since children of a hidden or fully transparent item
    // are not drawn either.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    opacity *= item->opacity();
    const QRectF rect = item->mapRectToScene(item->boundingRect());
    // The clip is passed by value, so it narrows this item and its descendants but not its
    // siblings. Without clipping, children may be seen outside their parent.
    if (item->clip())
        clip &= rect;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    auto front =
        std::find_if(children.begin(), children.end(), [](const QQuickItem* c) { return c->z() >= 0; });
    for (auto it = children.begin(); it != front; ++it)
        collect(*it, clip, opacity, out);
    out.push_back({item, rect & clip, opacity});
    for (auto it = front; it != children.end(); ++it)
        collect(*it, clip, opacity, out);
}

// Only plain rectangles count as covers, and only at full combined opacity: an opaque one inside a
// parent at 0.9 hides nothing here, nor does a picture.
bool hidesWhatIsBelow(const Drawn& drawn)
{
    return drawn.opacity >= 1 && drawn.item->inherits("QQuickRectangle") &&
           drawn.item->property("color").value<QColor>().alpha() == 255;
}

} // namespace

std::vector<Seen> seen(QQuickWindow& window)
{
    std::vector<Drawn> drawn;
    collect(window.contentItem(), QRectF(QPointF(), window.size()), 1, drawn);
    std::vector<Seen> result;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& candidate = drawn[i];
        if (candidate.rect.isEmpty())
            continue;
        const QPointF middle = candidate.rect.center();
        const bool covered =
            std::any_of(drawn.begin() + std::ptrdiff_t(i) + 1, drawn.end(), [&](const Drawn& above) {
                // A descendant is part of the item's own look, so a button is not hidden by the
                // background rectangle inside it.
                return hidesWhatIsBelow(above) && above.rect.contains(middle) &&
                       !candidate.item->isAncestorOf(above.item);
            });
        if (!covered)
            result.push_back({candidate.item, candidate.rect});
    }
    return result;
}

QString textOf(const QQuickItem& item)
{
    // The displayed text follows the echo mode, so a masked field gives its mask and not what was
    // typed.
    if (item.inherits("QQuickTextInput"))
        return item.property("displayText").toString();
    if (item.inherits("QQuickText") || item.inherits("QQuickTextEdit"))
        return item.property("text").toString();
    return {};
}

} // namespace testing_support::onscreen
