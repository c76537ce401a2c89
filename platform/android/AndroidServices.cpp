// The phone's vibration motor, its runtime permissions, its model and the data folder an operator
// reaches over USB.

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/android/Jni.h"

#include <QJniEnvironment>

namespace {

// Gives an invalid object when the lookup fails, so callers check isValid() before they use the
// motor.
QJniObject vibrator()
{
    const QJniObject name = QJniObject::fromString(QStringLiteral("vibrator"));
    return jni::callObject("finding the vibration motor", jni::activity(), "getSystemService",
                           "(Ljava/lang/String;)Ljava/lang/Object;", name.object());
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
    // The maker goes in front only where the model does not begin with it, whatever the case:
    // "acme" with "Acme One" stays "Acme One", while "acme" with "One" gives "acme One".
    return name.startsWith(maker, Qt::CaseInsensitive) ? name : maker + QLatin1Char(' ') + name;
}

QString dataFolder()
{
    // The program's folder on the shared storage: Android/data/<package>/files.
    const QJniObject folder =
        jni::callObject("finding the data folder", jni::activity(), "getExternalFilesDir",
                        "(Ljava/lang/String;)Ljava/io/File;", static_cast<jobject>(nullptr));
    // If the folder was not found, this call returns an invalid object as well and the path comes
    // out empty.
    return jni::callObject("reading the data folder's path", folder, "getAbsolutePath",
                           "()Ljava/lang/String;")
        .toString();
}

void vibrate(const std::vector<qint64>& pattern, int repeatFrom)
{
    QJniObject motor = vibrator();
    if (!motor.isValid() || pattern.empty())
        return;
    QJniEnvironment env;
    jlongArray timings = env->NewLongArray(jsize(pattern.size()));
    // qint64 and jlong can be different types of the same width, so the values are copied rather
    // than the pointer cast.
    std::vector<jlong> values(pattern.begin(), pattern.end());
    env->SetLongArrayRegion(timings, 0, jsize(values.size()), values.data());
    // A repeat entry outside the pattern becomes -1, which runs it once: with four entries, 0 to 3
    // repeat from there and 4 does not repeat.
    const jint repeat = repeatFrom >= 0 && repeatFrom < int(pattern.size()) ? repeatFrom : -1;
    const QJniObject effect =
        jni::callStaticObject("making the vibration pattern", "android/os/VibrationEffect", "createWaveform",
                              "([JI)Landroid/os/VibrationEffect;", timings, repeat);
    if (effect.isValid())
        jni::callVoid("starting the vibration", motor, "vibrate", "(Landroid/os/VibrationEffect;)V",
                      effect.object());
    // No QJniObject owns this raw local reference. It is freed by hand, or such references would
    // pile up on a thread that does not return to Java.
    env->DeleteLocalRef(timings);
}

void cancelVibration()
{
    QJniObject motor = vibrator();
    if (!motor.isValid())
        return;
    jni::callVoid("cancelling the vibration", motor, "cancel", "()V");
}

void requestPermission(const char* permission)
{
    // Newer systems ask for pictures alone in place of the whole storage.
    const QString name = qstrcmp(permission, permissions::readPictures) == 0 && jni::sdkVersion() >= 33
                             ? QStringLiteral("android.permission.READ_MEDIA_IMAGES")
                             : QString::fromLatin1(permission);
    // The check and the request run on the interface thread, perhaps after this function has
    // returned, so the name is captured as a copy and the caller learns no outcome.
    jni::onUiThread([name] {
        QJniObject activity = jni::activity();
        const QJniObject text = QJniObject::fromString(name);
        const jint state = jni::callInt("checking a permission", activity, "checkSelfPermission",
                                        "(Ljava/lang/String;)I", text.object());
        if (state == permissionGranted)
            return;
        QJniEnvironment env;
        jclass stringClass = env.findClass("java/lang/String");
        // requestPermissions takes an array of names; this one has a single entry, filled with the
        // name as it is made.
        jobjectArray names = env->NewObjectArray(1, stringClass, text.object());
        // The log line says only that the question was put without an exception; the user's answer
        // comes later and is not awaited here.
        if (jni::callVoid("asking for a permission", activity, "requestPermissions",
                          "([Ljava/lang/String;I)V", names, permissionRequest))
            logs::message(QStringLiteral("Permission requested: ") + name);
        env->DeleteLocalRef(names);
    });
}

} // namespace device
