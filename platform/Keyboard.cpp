#include "platform/Keyboard.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QWindow>

namespace {
// A focused text field takes the keys as text.
bool textFieldHasFocus()
{
    QObject* focus = QGuiApplication::focusObject();
    if (!focus)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}
} // namespace

Keyboard::Keyboard()
{
    QGuiApplication::instance()->installEventFilter(this);
    // A key let go while another window had the focus sends no release here: forget them all.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
        const QSet<int> held = std::exchange(m_held, {});
        for (int key : held)
            emit released(key);
    });
}

Keyboard::~Keyboard()
{
    QGuiApplication::instance()->removeEventFilter(this);
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event)
{
    // Each key event reaches the window first; looking only there reports it once.
    if (!qobject_cast<QWindow*>(watched))
        return false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return false;
    const int code = key->modifiers().testFlag(Qt::KeypadModifier) ? -key->key() : key->key();
    if (event->type() == QEvent::KeyPress) {
        if (textFieldHasFocus() || m_held.contains(code))
            return false;
        m_held.insert(code);
        emit pressed(code);
    } else if (m_held.remove(code)) {
        emit released(code);
    }
    return false;
}
