#include "platform/android/Jni.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QJniEnvironment>

namespace jni {

QJniObject activity()
{
    return QJniObject(QNativeInterface::QAndroidApplication::context());
}

QJniObject window()
{
    QJniObject window = activity().callObjectMethod("getWindow", "()Landroid/view/Window;");
    failed("getting the window");
    return window;
}

int sdkVersion()
{
    return QNativeInterface::QAndroidApplication::sdkVersion();
}

void onUiThread(std::function<void()> work)
{
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([work = std::move(work)] { work(); });
}

bool failed(const char* what)
{
    QJniEnvironment env;
    if (!env->ExceptionCheck())
        return false;
    const jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    const QJniObject exception(thrown);
    const QString text = exception.callObjectMethod("toString", "()Ljava/lang/String;").toString();
    env->ExceptionClear();
    env->DeleteLocalRef(thrown);
    logs::exception(QStringLiteral("Android failed %1: %2").arg(QLatin1String(what), text));
    return true;
}

} // namespace jni
