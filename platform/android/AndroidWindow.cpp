// The phone's window: the whole display without the system's bars and into the camera cut-out,
// staying awake, its own brightness and refresh rate, and the back key kept from ending a take.

#include "platform/Device.h"
#include "platform/android/Jni.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

namespace {

// View and window constants of the Android SDK.
constexpr jint keepScreenOnFlag = 0x80;
constexpr jint immersiveSticky = 0x1000 | 0x0400 | 0x0200 | 0x0100 | 0x0004 | 0x0002;
constexpr jint cutoutShortEdges = 1;
constexpr jint cutoutAlways = 3;
constexpr jint showBarsBySwipe = 2;

// Runs on the interface thread, as jni::window() requires. It can be repeated at will, which
// takeOverScreen() relies on whenever the program becomes active again.
void hideSystemBars()
{
    QJniObject window = jni::window();
    if (!window.isValid())
        return;
    const int sdk = jni::sdkVersion();
    QJniObject attributes = jni::callObject("reading the window's attributes", window, "getAttributes",
                                            "()Landroid/view/WindowManager$LayoutParams;");
    if (attributes.isValid() && sdk >= 28) {
        // The cut-out field exists from SDK 28 and its "always" value from 30, so 28 and 29 get
        // the short edges and older systems skip the block.
        attributes.setField<jint>("layoutInDisplayCutoutMode", sdk >= 30 ? cutoutAlways : cutoutShortEdges);
        jni::callVoid("reaching into the cut-out", window, "setAttributes",
                      "(Landroid/view/WindowManager$LayoutParams;)V", attributes.object());
    }
    if (sdk >= 30) {
        jni::callVoid("letting the window under the bars", window, "setDecorFitsSystemWindows", "(Z)V",
                      jboolean(false));
        const QJniObject controller =
            jni::callObject("getting the bars' controller", window, "getInsetsController",
                            "()Landroid/view/WindowInsetsController;");
        // Without a controller the bars stay for now; the next return to the active state tries
        // again.
        if (controller.isValid()) {
            const jint bars = jni::callStaticInt("naming the system bars", "android/view/WindowInsets$Type",
                                                 "systemBars", "()I");
            jni::callVoid("hiding the system bars", controller, "hide", "(I)V", bars);
            jni::callVoid("letting a swipe show the bars", controller, "setSystemBarsBehavior", "(I)V",
                          showBarsBySwipe);
        }
        // From SDK 30 on the controller replaces the view flags below, which serve older systems
        // only.
        return;
    }
    const QJniObject decor =
        jni::callObject("getting the window's view", window, "getDecorView", "()Landroid/view/View;");
    jni::callVoid("hiding the system bars", decor, "setSystemUiVisibility", "(I)V", immersiveSticky);
}

// Changes the window's attributes with `change` on the interface thread.
void changeAttributes(const char* what, std::function<void(QJniObject&)> change)
{
    // The work may run after the caller has returned: `change` is moved into it, but `what` stays
    // a bare pointer, so pass a string literal.
    jni::onUiThread([what, change = std::move(change)] {
        QJniObject window = jni::window();
        QJniObject attributes =
            jni::callObject(what, window, "getAttributes", "()Landroid/view/WindowManager$LayoutParams;");
        // An invalid window gives invalid attributes too, so this one check covers both.
        if (!attributes.isValid())
            return;
        change(attributes);
        // Setting a field changes only the Java object; setAttributes makes the window take the
        // new values up.
        jni::callVoid(what, window, "setAttributes", "(Landroid/view/WindowManager$LayoutParams;)V",
                      attributes.object());
    });
}

// The system's back key would close the activity; during a take it does nothing.
class BackKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Press and release of the back key are both swallowed; false lets every other event go on
        // to the window.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Back)
            return false;
        // Accepting marks the key as handled, so that Qt does not fall back to the system's
        // default for it; returning true keeps it from the window.
        key->accept();
        return true;
    }
};

} // namespace

namespace device {

bool isPhone()
{
    return true;
}

void takeOverScreen(QWindow& window)
{
    // The window is the filter's parent and deletes it along with itself.
    window.installEventFilter(new BackKeyFilter(&window));
    jni::onUiThread(hideSystemBars);
    // The system shows its bars again for a picker or another app; coming back hides them.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &window,
                     [](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             jni::onUiThread(hideSystemBars);
                     });
}

void keepScreenOn(bool on)
{
    // The flag works only while this window is showing, so nothing needs releasing when the
    // program goes to the background.
    jni::onUiThread([on] {
        jni::callVoid("keeping the screen on", jni::window(), on ? "addFlags" : "clearFlags", "(I)V",
                      keepScreenOnFlag);
    });
}

bool setWindowBrightness(double value)
{
    // Android reads a negative brightness as "use the system's setting", so the clamp keeps the
    // value an override: -0.2 becomes 0 and 1.4 becomes 1.
    const jfloat brightness = jfloat(std::clamp(value, 0.0, 1.0));
    changeAttributes("setting the brightness", [brightness](QJniObject& attributes) {
        attributes.setField<jfloat>("screenBrightness", brightness);
    });
    // True says that the change was handed to the interface thread, not that it has taken effect.
    return true;
}

void setPreferredRefreshRate(int framesPerSecond)
{
    // The rate is a preference; the system still chooses the display's mode.
    const jfloat rate = jfloat(framesPerSecond);
    changeAttributes("setting the refresh rate", [rate](QJniObject& attributes) {
        attributes.setField<jfloat>("preferredRefreshRate", rate);
    });
}

} // namespace device
