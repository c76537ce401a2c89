/*
 * Turns the state of a running phone into plain screen names and into texts that say which rule it
 * breaks; an empty text means the rule holds. One half reads the flags of the scene: they become a
 * list of app screens, and screenName(), shownAgainstRecord() and screenRuleBroken() judge that
 * list together with the overlays, the menu and the navigation record. The other half goes by what
 * the window draws: each visible item is traced up to the layer it lies in, the layer gets a
 * screen name, and coverRuleBroken() objects to more than one. The names are plain literals
 * compared across these functions, so a changed name has to change in each of them.
 */
#include "tests/stress/PhoneRules.h"

#include <QColor>
#include <QHash>

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/ChatGallery.h"
#include "Scripts/Messenger/ChatWindow.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/Contacts/ContactEditor.h"
#include "Scripts/Phone/PhoneElements.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/CameraApp.h"
#include "Scripts/Shell/LockScreen.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/Recorder.h"
#include "tests/support/OnScreen.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace stress {

// Any one of the three signs is enough, and an outgoing call is known by its end button alone.
// appScreensShown() relies on this to keep the phone off its list during a call, and
// overlayOnShow() to count the call as a cover.
bool callOnShow(Scene& scene)
{
    Telephone& telephone = scene.telephone();
    return scene.main().phone_activeCall || telephone.activeCall_incoming() ||
           telephone.elements()->endButton;
}

// The order of the tests matters: callers name the screen by front(), so when two flags are set at
// once the earlier test here decides what shownAgainstRecord() and screenName() speak of.
QStringList appScreensShown(Scene& scene)
{
    const MAIN& main = scene.main();
    QStringList shown;
    if (main.ChatCanvas && scene.chat().listShown())
        shown << QStringLiteral("chat list");
    if (scene.chat().window()->shown())
        shown << QStringLiteral("chat window");
    // Recorder and options exclude each other here. With the options open over a running recorder
    // the list holds "recorder options" alone, so screenRuleBroken() does not count them as two
    // apps.
    if (scene.recorder().isOn() && !scene.recorder().optionsOn())
        shown << QStringLiteral("recorder");
    // The options window stays up until its OK, and gives way to the phone and the lock screen.
    if (scene.recorder().optionsOn() && !main.PhoneCanvas && !scene.lockScreen().isOn())
        shown << QStringLiteral("recorder options");
    if (scene.cameraApp().shown())
        shown << QStringLiteral("camera");
    if (main.PhoneCanvas && !callOnShow(scene))
        shown << QStringLiteral("phone");
    // This is the contact book with a flag of its own. The one inside the phone counts as "phone"
    // above, and screenName() tells it apart by the navigation record.
    if (scene.contactBook().showContactBook())
        shown << QStringLiteral("contact book");
    return shown;
}

bool homeShown(Scene& scene)
{
    return scene.main().AppButtonCanvas || scene.homeScreen().showHomescreen();
}

bool overlayOnShow(Scene& scene)
{
    const MAIN& main = scene.main();
    return main.AlarmCanvas || main.blackscreenIsOn || main.DBCanvas || main.gsOn ||
           scene.lockScreen().isOn() || callOnShow(scene);
}

// Compares flags with the navigation record, not with the picture drawn; coverRuleBroken() does
// that part.
QString shownAgainstRecord(Scene& scene)
{
    const MAIN& main = scene.main();
    // Under the menu or an overlay the flags below may still name the screen that was left, so
    // nothing is compared until the cover is gone.
    if (main.MainMenuCanvas || main.CameraAdjustmentCanvas || overlayOnShow(scene))
        return {};
    const QStringList apps = appScreensShown(scene);
    const bool home = homeShown(scene);
    // The camera is opened over the home screen, which it covers whole and keeps the touches of;
    // the recorder's options window stays on show until its OK, whether or not the recorder is.
    const bool overHome = !apps.isEmpty() && (apps.front() == QLatin1String("camera") ||
                                              apps.front() == QLatin1String("recorder options"));
    if (home && !apps.isEmpty() && !overHome)
        return QStringLiteral("the home screen's icons on show under the ") + apps.front();
    const QString record = scene.navigation().actNavMenu();
    // An app wins over the home screen: with the camera open over the icons this gives "camera",
    // and "home screen" needs an empty list.
    const QString shown = apps.isEmpty() ? (home ? QStringLiteral("home screen") : QString()) : apps.front();
    const auto names = [&](std::initializer_list<const char*> recorded) {
        for (const char* name : recorded)
            if (record == QLatin1String(name))
                return true;
        return false;
    };
    // Starts as true so that a screen without a branch below, which is the contact book, passes
    // with any record.
    bool agrees = true;
    // No app and no icons is a fault by itself, whatever the record says, because the menu and the
    // overlays have already returned above.
    if (shown.isEmpty())
        return QStringLiteral("nothing on show, recorded ") + record;
    // The camera has no record of its own and is expected under "HomeScreen". Further down,
    // "recorder options" has to be tested before the startsWith() branch, which would match it too
    // and refuse the "HomeScreen" that the options may be recorded under.
    if (shown == QLatin1String("home screen") || shown == QLatin1String("camera"))
        agrees = names({"HomeScreen"});
    else if (shown == QLatin1String("chat list"))
        agrees = names({"Chat"});
    else if (shown == QLatin1String("chat window"))
        agrees = names({"Chatwindow"});
    else if (shown == QLatin1String("recorder options"))
        agrees = names({"Rekorder", "HomeScreen"});
    else if (shown.startsWith(QLatin1String("recorder")))
        agrees = names({"Rekorder"});
    else if (shown == QLatin1String("phone"))
        agrees = names({"Phone", "PhoneActiveCall", "PhoneLastCalls", "PhoneContactBook"});
    // With the chat list on show and "Phone" recorded this reads "the chat list on show, recorded
    // Phone".
    if (!agrees)
        return QStringLiteral("the %1 on show, recorded %2").arg(shown, record);
    return {};
}

// The order of the returns is the order of precedence. The menu hides everything else, a call is
// named before the lock screen it lies over, and the apps come last.
QString screenName(Scene& scene)
{
    const MAIN& main = scene.main();
    if (main.MainMenuCanvas || main.CameraAdjustmentCanvas)
        return QStringLiteral("menu");
    if (main.gsOn)
        return QStringLiteral("green screen");
    if (main.blackscreenIsOn)
        return QStringLiteral("black screen");
    if (main.AlarmCanvas)
        return QStringLiteral("alarm");
    if (main.DBCanvas)
        return QStringLiteral("empty battery");
    if (callOnShow(scene))
        return QStringLiteral("call");
    if (scene.lockScreen().isOn())
        return scene.lockScreen().pinStage() ? QStringLiteral("PIN pad") : QStringLiteral("lock screen");
    // Asked before the apps, since the gallery belongs to the chat window and would otherwise go
    // by the name "chat window".
    if (scene.chat().window()->gallery()->isOpen())
        return QStringLiteral("picture viewer");
    const QStringList apps = appScreensShown(scene);
    if (apps.isEmpty())
        return homeShown(scene) ? QStringLiteral("home") : QStringLiteral("nothing");
    // The phone's pages share one flag, so the record tells them apart; any other record,
    // "PhoneActiveCall" among them, counts as the dial pad. "phone" itself is therefore not a
    // result of this function.
    if (apps.front() == QLatin1String("phone")) {
        const QString record = scene.navigation().actNavMenu();
        if (record == QLatin1String("PhoneLastCalls"))
            return QStringLiteral("call list");
        if (record == QLatin1String("PhoneContactBook"))
            return QStringLiteral("contact book");
        return QStringLiteral("dial pad");
    }
    return apps.front();
}

// Takes the names that screenName() returns. The lock screen, the PIN pad, the home screen, the
// menu and the covers are left out, and RandomRun gives those other steps than a take's.
bool inApp(const QString& screen)
{
    static const QStringList apps = {
        QStringLiteral("call"),         QStringLiteral("picture viewer"), QStringLiteral("chat list"),
        QStringLiteral("chat window"),  QStringLiteral("dial pad"),       QStringLiteral("call list"),
        QStringLiteral("contact book"), QStringLiteral("recorder"),       QStringLiteral("recorder options"),
        QStringLiteral("camera")};
    return apps.contains(screen);
}

namespace {
// Whether the item puts anything on the screen: a rectangle of no colour and an empty text or
// picture are only places.
bool drawsSomething(const QQuickItem& item)
{
    // Qt sets this flag on items that paint something themselves; a plain Item that merely groups
    // others does not have it.
    if (!(item.flags() & QQuickItem::ItemHasContents))
        return false;
    // inherits() compares class names along the whole chain of base classes, so a QML component
    // built on Rectangle matches too, and Qt's private headers are not needed.
    if (item.inherits("QQuickRectangle")) {
        const QObject* border = item.property("border").value<QObject*>();
        // A border counts without a fill: a transparent rectangle with an opaque border 2 wide is
        // drawn, one with a border 0 wide is not.
        return item.property("color").value<QColor>().alpha() > 0 ||
               (border && border->property("width").toReal() > 0 &&
                border->property("color").value<QColor>().alpha() > 0);
    }
    if (item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
        return !testing_support::onscreen::textOf(item).trimmed().isEmpty();
    // Status 1 is Image.Ready; a picture that is still loading or has failed puts nothing on the
    // screen.
    if (item.inherits("QQuickImage"))
        return item.property("status").toInt() == 1 && !item.property("source").toUrl().isEmpty();
    return true;
}

// The screen a direct child of the root view draws, or an empty text for what lies under or
// over every screen.
QString layerOf(Scene& scene, QQuickItem& layer)
{
    // The menu and the camera adjustment share the name "menu", so the two together count as one
    // screen.
    static const QHash<QString, QString> views = {
        {QStringLiteral("Shell/LockScreenView.qml"), QStringLiteral("lock screen")},
        {QStringLiteral("Messenger/ChatListView.qml"), QStringLiteral("chat list")},
        {QStringLiteral("Messenger/ChatWindowView.qml"), QStringLiteral("chat window")},
        {QStringLiteral("Shell/RecorderView.qml"), QStringLiteral("recorder")},
        {QStringLiteral("Shell/CameraAppView.qml"), QStringLiteral("camera")},
        {QStringLiteral("Shell/RecorderOptionsView.qml"), QStringLiteral("recorder options")},
        {QStringLiteral("Phone/PhoneView.qml"), QStringLiteral("phone")},
        {QStringLiteral("Phone/Contacts/ContactBookScreen.qml"), QStringLiteral("contact book")},
        {QStringLiteral("Shell/AlarmView.qml"), QStringLiteral("alarm")},
        {QStringLiteral("Menu/MainMenuView.qml"), QStringLiteral("menu")},
        {QStringLiteral("Shell/FrontCameraAdjustmentView.qml"), QStringLiteral("menu")},
        {QStringLiteral("Shell/GreenScreenView.qml"), QStringLiteral("green screen")},
        {QStringLiteral("Shell/DeadBatteryView.qml"), QStringLiteral("empty battery")},
    };
    // A layer with a view property is judged by that alone. A path missing from the table gives an
    // empty text, which screensSeen() leaves out, so a new full screen needs a line above to be
    // watched.
    const QVariant view = layer.property("view");
    if (view.isValid())
        return views.value(view.toString());
    // QML adds a suffix to the class name of a component: "HomeScreenView_QMLTYPE_12" becomes
    // "HomeScreenView" by cutting at the first underscore.
    const QString type = QString::fromLatin1(layer.metaObject()->className()).section(QLatin1Char('_'), 0, 0);
    if (type == QLatin1String("HomeScreenView"))
        return QStringLiteral("home");
    // The big clock and the notification cards belong to the lock screen while it is on.
    if (type == QLatin1String("BigClockView") || type == QLatin1String("NotificationArea"))
        return scene.lockScreen().isOn() ? QStringLiteral("lock screen") : QStringLiteral("home");
    // The dimmer counts as a screen just while the black screen is on; at other times it falls
    // through to the empty text.
    if (layer.objectName() == QLatin1String("Dimmer") && scene.main().blackscreenIsOn)
        return QStringLiteral("black screen");
    return {};
}
} // namespace

QStringList screensSeen(Scene& scene, QQuickWindow& window)
{
    QStringList seen;
    for (const testing_support::onscreen::Seen& s : testing_support::onscreen::seen(window)) {
        if (!drawsSomething(*s.item))
            continue;
        // The root view is the item that holds the phone's components; its direct children are
        // the screens in their drawing order.
        const auto isRoot = [](const QQuickItem* item) {
            return item->property("lockScreen").isValid() && item->property("telephone").isValid() &&
                   item->property("homeScreen").isValid();
        };
        // Climbs until the parent is the root view. An item outside the root view, or the root
        // view itself, ends at the topmost item, which has no parent and is skipped.
        QQuickItem* layer = s.item;
        while (layer->parentItem() && !isRoot(layer->parentItem()))
            layer = layer->parentItem();
        if (!layer->parentItem())
            continue;
        const QString name = layerOf(scene, *layer);
        // Many items lie in one layer, so a name is added once, at the first item seen of it.
        if (!name.isEmpty() && !seen.contains(name))
            seen << name;
    }
    return seen;
}

// Works from what is drawn, so it finds a screen that shows through even when the flags of the
// scene agree with each other.
QString coverRuleBroken(Scene& scene, QQuickWindow& window)
{
    QStringList seen = screensSeen(scene, window);
    // The recorder's options are a window over the home screen; the camera adjustment lines the
    // status bar up over the phone as it is.
    if (seen.contains(QLatin1String("recorder options")))
        seen.removeAll(QStringLiteral("home"));
    if (scene.main().CameraAdjustmentCanvas)
        return {};
    // One name or none is in order. A home screen drawn together with the chat list gives "two
    // screens seen at once: " and both names.
    if (seen.size() > 1)
        return QStringLiteral("two screens seen at once: ") + seen.join(QStringLiteral(", "));
    return {};
}

// Returns at the first rule broken, so a later one stays unreported until the earlier ones hold.
QString screenRuleBroken(Scene& scene)
{
    const MAIN& main = scene.main();
    const QStringList apps = appScreensShown(scene);
    if (apps.size() > 1)
        return QStringLiteral("two app screens on show: ") + apps.join(QStringLiteral(", "));
    // A call and the alarm lie over the lock screen, which steps aside for them; the recorder's
    // options window gives way to it.
    if (scene.lockScreen().isOn()) {
        // With both flags set the text names the alarm.
        if (main.PhoneCanvas || main.AlarmCanvas)
            return QStringLiteral("the lock screen on show with the %1")
                .arg(main.AlarmCanvas ? QStringLiteral("alarm") : QStringLiteral("phone"));
        if (!apps.isEmpty() && apps.front() != QLatin1String("recorder options"))
            return QStringLiteral("the lock screen on show with the ") + apps.front();
    }

    const bool viewer = scene.chat().window()->gallery()->isOpen();
    const bool edit = scene.contactBook().editor()->editMode();
    // The camera adjustment is the menu's own page, drawn over the phone to line it up.
    const bool menu = main.MainMenuCanvas || main.CameraAdjustmentCanvas;
    // isWriting means the operator's keys are off, and it has to be true exactly when the menu,
    // the viewer or the contact editor is open. With just the viewer open and isWriting false the
    // text reads "the operator's keys are on with menu 0, viewer 1, edit 0".
    if (main.isWriting != (menu || viewer || edit))
        return QStringLiteral("the operator's keys are %1 with menu %2, viewer %3, edit %4")
            .arg(main.isWriting ? QStringLiteral("off") : QStringLiteral("on"))
            .arg(menu)
            .arg(viewer)
            .arg(edit);
    return {};
}

} // namespace stress
