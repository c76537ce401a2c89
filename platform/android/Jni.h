#pragma once
// The few ways into the phone's Java side that the device services share: the activity, its
// window, work on the system's interface thread, and calls whose Java exceptions reach the
// program's log. A call through QJniObject clears a pending exception itself, so the calls whose
// failure matters go through the raw environment here and are checked right after.

#include <QJniObject>

#include <functional>

namespace jni {

QJniObject activity();
// activity.getWindow(); only on the interface thread.
QJniObject window();
int sdkVersion();
// Runs `work` on the system's interface thread without waiting for it.
void onUiThread(std::function<void()> work);
// Clears a pending Java exception and logs it with `what` was being done; true when there was
// one.
bool failed(const char* what);

// Calls the method `name` of `object`; a missing method or a thrown exception is logged with
// `what` and gives false, an invalid object, or 0.
bool callVoid(const char* what, const QJniObject& object, const char* name, const char* signature, ...);
QJniObject callObject(const char* what, const QJniObject& object, const char* name, const char* signature,
                      ...);
jint callInt(const char* what, const QJniObject& object, const char* name, const char* signature, ...);
QJniObject callStaticObject(const char* what, const char* className, const char* name, const char* signature,
                            ...);
jint callStaticInt(const char* what, const char* className, const char* name, const char* signature, ...);

} // namespace jni
