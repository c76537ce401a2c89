#pragma once
// What the camera sees during a take, checked from outside: a message that comes in lies wholly
// in view, the pinned date covers no date row, the contact book on show is in order with a
// header for each initial in use and none other, and the status bar keeps clear of the front
// camera by the stored spacers.

#include <QString>

class Scene;
class QQuickWindow;

namespace stress {

// The newest row of the chat window on show, once its glide has ended, against the part of
// the history in view; an empty text when it lies wholly there.
QString newestRowOutOfView(QQuickWindow& window);
// The pinned date over a date row of the history.
QString pinnedDateOverADateRow(QQuickWindow& window);
// The contact book on show out of order, or with a header too many or too few.
QString contactBookOutOfOrder(Scene& scene);
// The status bar on show laid out on other spacers than the profile's stored ones.
QString statusBarOffItsSpacers(Scene& scene, QQuickWindow& window);

} // namespace stress
