#pragma once
// What a person sees of a window: the items drawn in it, in drawing order, each with the part
// of it that is inside the window and its clipping parents. Items that are hidden, fully
// transparent, outside, or whose middle lies under an opaque rectangle drawn later are left out.

#include <QRectF>
#include <QString>

#include <vector>

class QQuickItem;
class QQuickWindow;

namespace testing_support::onscreen {

struct Seen {
    QQuickItem* item;
    QRectF rect; // the part in view, in window coordinates
};

std::vector<Seen> seen(QQuickWindow& window);

// The text that a Text, TextEdit or TextInput shows; a null string for any other item.
QString textOf(const QQuickItem& item);

} // namespace testing_support::onscreen
