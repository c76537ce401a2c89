// The screens an operator's key lays over the home screen keep every touch: a tap where a home
// icon lies under them opens nothing under them, whatever the overlay's own buttons do; nor
// does a touch on a panel's or a popup's own controls reach the buttons under them.

#include "tests/support/EveryApp.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/ChatWindow.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Shell/CameraApp.h"
#include "Scripts/Shell/GreenScreen.h"
#include "Scripts/Shell/Recorder.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace testing_support;

namespace {
// One row of the table: the key that raises the overlay, and a predicate that tells whether it is
// up. The predicate decides both whether the key has to be pressed and whether the overlay is
// really there before a tap.
struct Overlay {
    const char* name;
    Qt::Key key;
    std::function<bool(Scene&)> up;
    int lockscreenValue = 0; // 1: a PIN lock, whose second L shows the PIN pad
};

// Walks the item tree and knows an icon by its having both a glyph and a badge property. An
// invisible item ends the descent, which loses nothing, as Qt Quick counts the children of an
// invisible item as invisible too. The centres are in scene coordinates, ready for tapping.
void iconsUnder(QQuickItem* item, std::vector<QPointF>& centres)
{
    if (!item->isVisible())
        return;
    if (item->property("glyph").isValid() && item->property("badge").isValid())
        centres.push_back(item->mapToScene(item->boundingRect().center()));
    for (QQuickItem* child : item->childItems())
        iconsUnder(child, centres);
}

// The same walk as iconsUnder, but it keeps the items, since the slider test needs their
// rectangles and their clicked signals.
void iconItems(QQuickItem* item, std::vector<QQuickItem*>& icons)
{
    if (!item->isVisible())
        return;
    if (item->property("glyph").isValid() && item->property("badge").isValid())
        icons.push_back(item);
    for (QQuickItem* child : item->childItems())
        iconItems(child, icons);
}

// Names whatever is open beyond the home screen; an empty list means that a tap got through to
// nothing. The names end up in the failure message, so it tells which app was opened.
QStringList opened(PhoneDriver& phone)
{
    Scene& scene = phone.scene();
    const MAIN& main = scene.main();
    QStringList shown;
    // The chat list counts only while its canvas is on as well; an open chat window counts by
    // itself.
    if ((main.ChatCanvas && scene.chat().listShown()) || scene.chat().window()->shown())
        shown << QStringLiteral("chat");
    if (main.PhoneCanvas)
        shown << QStringLiteral("phone");
    if (main.MainMenuCanvas)
        shown << QStringLiteral("menu");
    if (scene.contactBook().showContactBook())
        shown << QStringLiteral("contact book");
    if (scene.cameraApp().shown())
        shown << QStringLiteral("camera");
    if (scene.recorder().isOn())
        shown << QStringLiteral("recorder");
    return shown;
}
} // namespace

TEST(OverlayTouches, NoTapOnAnOverlayReachesTheHomeScreenUnderIt)
{
    // The lock screen and the PIN pad share a key and a predicate. What sets them apart is
    // lockscreenValue, which also adds the second key press.
    const Overlay overlays[] = {
        {"lock screen", Qt::Key_L, [](Scene& scene) { return scene.main().lockscreenIsOn; }},
        {"PIN pad", Qt::Key_L, [](Scene& scene) { return scene.main().lockscreenIsOn; }, 1},
        {"black screen", Qt::Key_B, [](Scene& scene) { return scene.main().blackscreenIsOn; }},
        {"green screen", Qt::Key_G, [](Scene& scene) { return scene.greenScreen().isVisible(); }},
        {"empty battery", Qt::Key_D, [](Scene& scene) { return scene.main().DBCanvas; }},
        {"alarm", Qt::Key_A, [](Scene& scene) { return scene.main().AlarmCanvas; }},
    };
    for (const QSize size : {QSize(720, 1600), QSize(1080, 1920)})
        for (const Overlay& overlay : overlays) {
            PhoneDriver phone({.size = size});
            MAIN& main = phone.scene().main();
            main.ABCameraToggle = true;
            main.ABRecorderToggle = true;
            main.lockscreenValue = overlay.lockscreenValue;
            main.showScreen(QStringLiteral("HomeScreen"), true);
            phone.advance(300);
            // The points are gathered while nothing covers the home screen, and the same points
            // are tapped later through the overlay.
            std::vector<QPointF> icons;
            iconsUnder(phone.window().contentItem(), icons);
            ASSERT_GE(icons.size(), 6u);
            for (const QPointF point : icons) {
                // A tap may have hit one of the overlay's own buttons and closed it, so it is
                // raised again for the next point. The key is left alone while the overlay is up,
                // because a second press can take it away.
                if (!overlay.up(phone.scene())) {
                    // A value of 0 gives one press, a value of 1 gives two.
                    for (int press = 0; press <= overlay.lockscreenValue; ++press) {
                        phone.tapKey(overlay.key);
                        phone.advance(300);
                    }
                }
                ASSERT_TRUE(overlay.up(phone.scene())) << overlay.name;
                phone.tapAt(point);
                phone.advance(300);
                EXPECT_EQ(opened(phone).join(QLatin1Char(' ')).toStdString(), "")
                    << overlay.name << " at " << point.x() << "," << point.y() << " on " << size.width()
                    << "x" << size.height();
            }
        }
}

// The brightness panel's slider lies over the icons of a full home screen: a tap on its handle,
// wherever the handle stands, moves the slider at most and clicks no icon under it.
TEST(OverlayTouches, TheBrightnessSliderKeepsItsTouches)
{
    PhoneDriver phone({.size = {720, 1600}});
    MAIN& main = phone.scene().main();
    switchEveryApp(main, true);
    main.showScreen(QStringLiteral("HomeScreen"), true);
    phone.tapKey(Qt::Key_H);
    phone.advance(300);
    std::vector<QQuickItem*> icons;
    iconItems(phone.window().contentItem(), icons);
    QQuickItem* handle = phone.find(QStringLiteral("SliderHandle"));
    QQuickItem* slider = phone.find(QStringLiteral("hSlider"));
    ASSERT_TRUE(handle && slider);
    // Counts the icons found under the handle over all positions. Without the final check on it,
    // the test would pass even if the handle never lay over an icon.
    int covered = 0;
    // Near both ends and in the middle, so that the handle comes to lie over different parts of
    // the home screen.
    for (const qreal value : {0.05, 0.5, 0.95}) {
        slider->setProperty("value", value);
        phone.advance(100);
        const QPointF at = handle->mapToScene(handle->boundingRect().center());
        // New spies for each position start at zero clicks. They are held by pointer because a
        // QObject can't be copied or moved, and they name the signal as text because QQuickItem
        // itself declares no clicked signal.
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (QQuickItem* icon : icons)
            if (icon->mapRectToScene(icon->boundingRect()).contains(at))
                clicks.push_back(std::make_unique<QSignalSpy>(icon, SIGNAL(clicked())));
        covered += int(clicks.size());
        phone.tapAt(at);
        phone.advance(300);
        for (const auto& spy : clicks)
            EXPECT_EQ(spy->count(), 0) << "an icon under the handle at " << value;
        // A second look from the outcome's side: no app may have opened, whichever item took the
        // touch.
        EXPECT_EQ(opened(phone).join(QLatin1Char(' ')).toStdString(), "") << "at " << value;
    }
    EXPECT_GT(covered, 0) << "the handle never lay over an icon";
}
