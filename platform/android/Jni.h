#pragma once
// The few ways into the phone's Java side that the device services share: the activity, its
// window, work on the system's interface thread, and Java exceptions, which are cleared and
// logged wherever a call may throw.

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

} // namespace jni
