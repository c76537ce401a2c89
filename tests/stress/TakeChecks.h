#pragma once
// What holds across the end of a take, checked from outside: a cover gives back the screen it
// covered as it was drawn, a reset take starts as a phone freshly started on the stored profile,
// what the phone holds in its number line, input bar and chat window is drawn, and the history
// on show is never rewritten.

#include <QSet>
#include <QString>
#include <QStringList>

class Scene;
class QQuickWindow;

namespace stress {

// The named items in view with their place, opacity and text: what a cover is to give back. Texts
// that the clock moves on (times and durations) are left out.
QStringList lookOf(QQuickWindow& window);
// The first difference between two looks, or an empty text.
QString lookChanged(const QStringList& before, const QStringList& after);

// What the next take starts from: the active chat, where its next message and its opening come
// from, the inbox counters of the badges, the status bar and the cards, the call list and the
// contact book with its favourites.
QStringList takeStateOf(Scene& scene);
// The first difference between the phone's take state and a freshly started one's, or an empty text.
QString takeStateDiffers(const QStringList& now, const QStringList& fresh);

// The typed number, the input bar's text or a row of the chat on show that is not drawn.
QString heldButNotShown(Scene& scene, QQuickWindow& window);

// The rows of the chat window between one opening or rebuild and the next.
class HistoryWatch {
public:
    // The rows on show now, before a step.
    void before(Scene& scene);
    // The rows on show after the step against those before it; `reset` when the step opened or
    // rebuilt the window as a take's start does, `deleting` when it deleted the last incoming
    // message. Every outgoing row must stand for an outgoing prepared message or a free send, no
    // incoming row for the actor's own, and no row in a prepared message's place shows the
    // contact's text as the actor's.
    QString after(Scene& scene, bool reset, bool deleting);

private:
    bool m_shown = false;
    QString m_chat;
    QStringList m_rows;
    QList<bool> m_deleted;
    QSet<QString> m_sent; // what the input bar held, and a send may have posted
};

} // namespace stress
