/*
 * Wraps raw JNI calls so that a Java exception is still pending when it is looked for. Each call
 * helper finds the method's ID, makes the call with its variadic arguments and asks failed(),
 * which clears and logs an exception, before it uses the result. An invalid object ends a call
 * quietly, so calls can be chained and a failure early in the chain is not logged again at each
 * later step.
 */
#include "platform/android/Jni.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QJniEnvironment>

#include <cstdarg>

namespace jni {

namespace {

// The method, or null with the lookup's exception logged.
jmethodID method(QJniEnvironment& env, const char* what, const QJniObject& object, const char* name,
                 const char* signature)
{
    if (!object.isValid())
        return nullptr;
    jclass type = env->GetObjectClass(object.object());
    const jmethodID id = env->GetMethodID(type, name, signature);
    // DeleteLocalRef is one of the few JNI functions allowed while an exception is pending, so it
    // may come before the check.
    env->DeleteLocalRef(type);
    if (failed(what))
        return nullptr;
    return id;
}

jmethodID staticMethod(QJniEnvironment& env, const char* what, jclass type, const char* name,
                       const char* signature)
{
    // A class that is not found arrives as null with no exception left for failed() to report, so
    // it is logged here.
    if (!type) {
        logs::exception(QStringLiteral("Android failed %1: no class").arg(QLatin1String(what)));
        return nullptr;
    }
    const jmethodID id = env->GetStaticMethodID(type, name, signature);
    return failed(what) ? nullptr : id;
}

} // namespace

QJniObject activity()
{
    return QJniObject(QNativeInterface::QAndroidApplication::context());
}

QJniObject window()
{
    return callObject("getting the window", activity(), "getWindow", "()Landroid/view/Window;");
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
    // The exception must be cleared before toString() is called on it, since JNI forbids such
    // calls while one is pending. The second clearing covers a toString() that throws.
    env->ExceptionClear();
    const QJniObject exception(thrown);
    const QString text = exception.callObjectMethod("toString", "()Ljava/lang/String;").toString();
    env->ExceptionClear();
    // The QJniObject holds a reference of its own, so the local one is freed separately.
    env->DeleteLocalRef(thrown);
    logs::exception(QStringLiteral("Android failed %1: %2").arg(QLatin1String(what), text));
    return true;
}

// The compiler cannot check the arguments after `signature`: they must match it in number and
// type, and objects go in as raw handles, not as QJniObject.
bool callVoid(const char* what, const QJniObject& object, const char* name, const char* signature, ...)
{
    QJniEnvironment env;
    const jmethodID id = method(env, what, object, name, signature);
    if (!id)
        return false;
    va_list args;
    va_start(args, signature);
    env->CallVoidMethodV(object.object(), id, args);
    va_end(args);
    return !failed(what);
}

QJniObject callObject(const char* what, const QJniObject& object, const char* name, const char* signature,
                      ...)
{
    QJniEnvironment env;
    const jmethodID id = method(env, what, object, name, signature);
    if (!id)
        return {};
    va_list args;
    va_start(args, signature);
    const jobject result = env->CallObjectMethodV(object.object(), id, args);
    va_end(args);
    if (failed(what))
        return {};
    // Takes over the local reference, so callers have nothing to free. A Java null becomes an
    // invalid object without a log line.
    return QJniObject::fromLocalRef(result);
}

jint callInt(const char* what, const QJniObject& object, const char* name, const char* signature, ...)
{
    QJniEnvironment env;
    const jmethodID id = method(env, what, object, name, signature);
    if (!id)
        return 0;
    va_list args;
    va_start(args, signature);
    const jint result = env->CallIntMethodV(object.object(), id, args);
    va_end(args);
    // A 0 may be the method's own answer or a failure; only the log tells them apart.
    return failed(what) ? 0 : result;
}

QJniObject callStaticObject(const char* what, const char* className, const char* name, const char* signature,
                            ...)
{
    QJniEnvironment env;
    const jclass type = env.findClass(className);
    // A missing class also ends in a null ID, so the check below covers both class and method.
    const jmethodID id = staticMethod(env, what, type, name, signature);
    if (!id)
        return {};
    va_list args;
    va_start(args, signature);
    const jobject result = env->CallStaticObjectMethodV(type, id, args);
    va_end(args);
    if (failed(what))
        return {};
    return QJniObject::fromLocalRef(result);
}

jint callStaticInt(const char* what, const char* className, const char* name, const char* signature, ...)
{
    QJniEnvironment env;
    const jclass type = env.findClass(className);
    const jmethodID id = staticMethod(env, what, type, name, signature);
    if (!id)
        return 0;
    va_list args;
    va_start(args, signature);
    const jint result = env->CallStaticIntMethodV(type, id, args);
    va_end(args);
    return failed(what) ? 0 : result;
}

} // namespace jni
