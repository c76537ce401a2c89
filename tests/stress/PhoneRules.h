#pragma once
// The rules of screens and keys that hold in every state of the phone, shared by the runs that
// drive it through many states.

#include "app/Scene.h"

#include <QString>
#include <QStringList>

class QQuickWindow;

namespace stress {

// The app screens on show; a ringing or running call covers the app in use and is none of them.
QStringList appScreensShown(Scene& scene);
// A ringing call, a call in progress or an outgoing call on show.
bool callOnShow(Scene& scene);
// The home screen's grid of icons.
bool homeShown(Scene& scene);
// A screen laid over the one in use: the alarm, the black, green or empty-battery screen, the
// lock screen or a call.
bool overlayOnShow(Scene& scene);
// What is on show against what the screen record names: the home screen's icons under an app,
// or an app that the record does not name; empty when they agree or an overlay covers both.
QString shownAgainstRecord(Scene& scene);
// The screen a person sees now, by one name: "menu", an overlay ("alarm", "black screen",
// "green screen", "empty battery", "lock screen", "PIN pad"), "call", "picture viewer", an app
// ("chat list", "chat window", "dial pad", "call list", "contact book", "recorder",
// "recorder options", "camera") or "home".
QString screenName(Scene& scene);
// The screens a take happens in: the apps, the viewer and the call screens.
bool inApp(const QString& screen);
// The screens of which a person sees something drawn now, by the names of screenName(); the
// wallpaper, the bars, the message box and the brightness panel, which lie under or over every
// screen, are none of them.
QStringList screensSeen(Scene& scene, QQuickWindow& window);
// Two screens seen at once, where one should cover the other wholly; an empty text when not.
QString coverRuleBroken(Scene& scene, QQuickWindow& window);
// The first screen or key rule that the phone breaks as it is now, or an empty text.
QString screenRuleBroken(Scene& scene);

} // namespace stress
