// The phone's vibration motor, its runtime permissions, its model and the data folder an operator
// reaches over USB.

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/android/Jni.h"

#include <QJniEnvironment>

namespace {

QJniObject vibrator()
{
    QJniObject service =
        jni::activity().callObjectMethod("getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;",
                                         QJniObject::fromString(QStringLiteral("vibrator")).object());
    return jni::failed("finding the vibration motor") ? QJniObject() : service;
}

constexpr jint permissionGranted = 0;
constexpr jint permissionRequest = 4711;

} // namespace

namespace device {

QString model()
{
    const QString maker =
        QJniObject::getStaticObjectField<jstring>("android/os/Build", "MANUFACTURER").toString();
    const QString name = QJniObject::getStaticObjectField<jstring>("android/os/Build", "MODEL").toString();
    if (jni::failed("reading the model"))
        return {};
    return name.startsWith(maker, Qt::CaseInsensitive) ? name : maker + QLatin1Char(' ') + name;
}

QString dataFolder()
{
    // The program's folder on the shared storage: Android/data/<package>/files.
    QJniObject folder = jni::activity().callObjectMethod(
        "getExternalFilesDir", "(Ljava/lang/String;)Ljava/io/File;", static_cast<jobject>(nullptr));
    if (jni::failed("finding the data folder") || !folder.isValid())
        return {};
    const QString path = folder.callObjectMethod("getAbsolutePath", "()Ljava/lang/String;").toString();
    return jni::failed("reading the data folder's path") ? QString() : path;
}

void vibrate(const std::vector<qint64>& pattern, int repeatFrom)
{
    QJniObject motor = vibrator();
    if (!motor.isValid() || pattern.empty())
        return;
    QJniEnvironment env;
    jlongArray timings = env->NewLongArray(jsize(pattern.size()));
    std::vector<jlong> values(pattern.begin(), pattern.end());
    env->SetLongArrayRegion(timings, 0, jsize(values.size()), values.data());
    const jint repeat = repeatFrom >= 0 && repeatFrom < int(pattern.size()) ? repeatFrom : -1;
    QJniObject effect = QJniObject::callStaticObjectMethod(
        "android/os/VibrationEffect", "createWaveform", "([JI)Landroid/os/VibrationEffect;", timings, repeat);
    if (!jni::failed("making the vibration pattern"))
        motor.callMethod<void>("vibrate", "(Landroid/os/VibrationEffect;)V", effect.object());
    jni::failed("starting the vibration");
    env->DeleteLocalRef(timings);
}

void cancelVibration()
{
    QJniObject motor = vibrator();
    if (!motor.isValid())
        return;
    motor.callMethod<void>("cancel", "()V");
    jni::failed("cancelling the vibration");
}

void requestPermission(const char* permission)
{
    // Newer systems ask for pictures alone in place of the whole storage.
    const QString name = qstrcmp(permission, permissions::readPictures) == 0 && jni::sdkVersion() >= 33
                             ? QStringLiteral("android.permission.READ_MEDIA_IMAGES")
                             : QString::fromLatin1(permission);
    jni::onUiThread([name] {
        QJniObject activity = jni::activity();
        const QJniObject text = QJniObject::fromString(name);
        const jint state =
            activity.callMethod<jint>("checkSelfPermission", "(Ljava/lang/String;)I", text.object());
        if (jni::failed("checking a permission") || state == permissionGranted)
            return;
        QJniEnvironment env;
        jclass stringClass = env.findClass("java/lang/String");
        jobjectArray names = env->NewObjectArray(1, stringClass, text.object());
        activity.callMethod<void>("requestPermissions", "([Ljava/lang/String;I)V", names, permissionRequest);
        if (!jni::failed("asking for a permission"))
            logs::message(QStringLiteral("Permission requested: ") + name);
        env->DeleteLocalRef(names);
    });
}

} // namespace device
