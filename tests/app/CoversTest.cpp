// The screens that cover the whole phone take every touch on them: a tap on the green screen,
// the empty battery, the black screen, the alarm, a call, the lock screen or the brightness
// panel reaches nothing that lies under it, and a cover that lets the wallpaper through lets
// no screen through, while the cover's own controls keep working.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/AudioVisualizer.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/Recorder.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace testing_support;

namespace {
// Lays covers over a running phone, taps where buttons or icons stood before, and checks that
// nothing underneath answered. The taps go to scene points, not to items: middles collects the
// points while the lower screen is open, the cover is then shown, and tapOnCover taps the points
// that fall on it. That order is needed because an item is looked up by name before the cover
// hides it. Every wait runs on the driver's clock. A last test taps the covers' own buttons, so
// that a cover swallowing everything would fail too.
QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The middles of the named items as they stand now.
QList<QPointF> middles(PhoneDriver& phone, const QStringList& names)
{
    QList<QPointF> points;
    for (const QString& name : names) {
        QQuickItem* item = phone.find(name);
        // A missing item fails the test but the loop goes on. The points keep the order of the
        // names, which a caller relies on when it picks one by index.
        EXPECT_TRUE(item) << name.toStdString();
        if (item)
            points << sceneRect(item).center();
    }
    return points;
}

// Taps every point that lies on the cover and off its own controls; returns how many it tapped.
int tapOnCover(PhoneDriver& phone, const QString& cover, const QStringList& ownControls,
               const QList<QPointF>& points)
{
    QQuickItem* coverItem = phone.find(cover);
    EXPECT_TRUE(coverItem) << cover.toStdString();
    if (!coverItem)
        return 0;
    // The rectangles are measured with the cover already up. A control that is not found adds no
    // rectangle, so no point is spared for it.
    QList<QRectF> controls;
    for (const QString& name : ownControls)
        if (QQuickItem* control = phone.find(name))
            controls << sceneRect(control);
    int tapped = 0;
    for (const QPointF& point : points) {
        // A point is skipped if it is off the cover or on one of the cover's controls, where a tap
        // would rightly do something.
        if (!sceneRect(coverItem).contains(point) ||
            std::any_of(controls.begin(), controls.end(), [&](const QRectF& r) { return r.contains(point); }))
            continue;
        phone.tapAt(point);
        // The clock moves on after each tap, so that whatever the tap set going has time to show
        // before the next one.
        phone.advance(100);
        ++tapped;
    }
    // Callers demand more than 0, since a run that tapped nothing would otherwise pass without
    // testing the cover.
    return tapped;
}

// The named item is drawn, whether or not something drawn later lies over it.
bool drawn(QQuickItem* item, const QString& name)
{
    // In Qt Quick an item inside a hidden parent counts as not visible itself, so the search can
    // drop the whole branch here. Opacity and clipping are not looked at.
    if (!item->isVisible())
        return false;
    if (item->objectName() == name)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](QQuickItem* child) { return drawn(child, name); });
}

// Reaches the options as a user would, by the home screen's icon and then the options button. The
// icon is switched on before the home screen is shown, and each step gets 300 ms so that the next
// item is there to be found.
void openRecorderOptions(PhoneDriver& phone)
{
    phone.scene().main().ABRecorderToggle = true;
    phone.scene().main().showScreen(QStringLiteral("HomeScreen"), true);
    phone.advance(300);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABRecorder"))));
    phone.advance(300);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("RecorderOptions"))));
    phone.advance(300);
}
} // namespace

// Each cover gets a phone of its own with the recorder options open, so a change caused under one
// cover cannot colour the next case. The state is noted, the cover shown, tapped and hidden, and
// the state compared.
TEST(Covers, ATapOnACoverLeavesTheRecorderOptionsUnderItUntouched)
{
    struct Case {
        const char* cover;
        std::function<void(PhoneDriver&)> show;
        std::function<void(PhoneDriver&)> hide;
        QStringList ownControls;
        bool seeThrough; // the cover lets what lies under it show, so that must be hidden
    };
    // The inner function keeps its own copy of the key, because it is called long after this one
    // has returned.
    const auto key = [](Qt::Key k) { return [k](PhoneDriver& phone) { phone.tapKey(k); }; };
    // The caller's name is set before Space starts the call. A second Space, in the table below,
    // ends it.
    const auto ring = [](PhoneDriver& phone) {
        phone.scene().main().set(&MainFields::incomingCallName, QStringLiteral("Lena"));
        phone.tapKey(Qt::Key_Space);
    };
    const Case cases[] = {
        {"GSCanvas", key(Qt::Key_G), key(Qt::Key_G), {}, false},
        {"DBCanvas", key(Qt::Key_D), key(Qt::Key_D), {}, false},
        {"Dimmer", key(Qt::Key_B), key(Qt::Key_B), {}, false},
        {"AlarmCanvas", key(Qt::Key_A), key(Qt::Key_A), {"SnoozeButton", "StopButton"}, false},
        {"PhoneCanvas", ring, key(Qt::Key_Space), {"call_buttonsPanel"}, true},
        {"LockScreen", key(Qt::Key_L), key(Qt::Key_Q), {"UnlockSlider"}, true},
    };
    // The hour's plus button must stay first: the last check of the loop taps points[0] and
    // expects an hour more.
    const QStringList underneath = {"PlusStunde",  "PlusMinute",   "PlusSekunde", "MinusStunde",
                                    "MinusMinute", "MinusSekunde", "GainSlider",  "DesignSchwarz",
                                    "RecorderOk",  "RecorderReset"};
    for (const Case& c : cases) {
        PhoneDriver phone;
        openRecorderOptions(phone);
        // One tap beforehand makes the start time 00:00:01, so that a time put back to zero under
        // the cover would show as well as one counted up.
        phone.tap(phone.find(QStringLiteral("PlusSekunde")));
        const QList<QPointF> points = middles(phone, underneath);
        // Gain and design are compared with what they were before the cover, so the test does not
        // depend on their starting values.
        const double gain = phone.scene().recorder().visualizer()->gain();
        const int design = phone.scene().main().rekorderDesignValue;

        c.show(phone);
        phone.advance(300);
        EXPECT_FALSE(phone.findText(QStringLiteral("Rekorder Optionen"))) << "over " << c.cover;
        // An opaque cover may leave the options drawn beneath it. One that lets the wallpaper
        // through may not, and findText alone would not tell the two apart, so the item tree is
        // searched.
        if (c.seeThrough) {
            EXPECT_FALSE(drawn(phone.window().contentItem(), QStringLiteral("RecorderOptions")))
                << "shows through " << c.cover;
        }
        EXPECT_GT(tapOnCover(phone, QString::fromLatin1(c.cover), c.ownControls, points), 0) << c.cover;
        c.hide(phone);
        phone.advance(300);

        // The options must still be open once the cover is gone: a tap that got through to
        // RecorderOk could have closed them.
        EXPECT_TRUE(phone.findText(QStringLiteral("Rekorder Optionen"))) << c.cover;
        EXPECT_EQ(phone.scene().recorder().newStartTime(), QStringLiteral("00:00:01")) << c.cover;
        EXPECT_EQ(phone.scene().recorder().visualizer()->gain(), gain) << c.cover;
        EXPECT_EQ(phone.scene().main().rekorderDesignValue, design) << c.cover;
        // Uncovered, the same places answer.
        phone.tapAt(points[0]);
        // 00:00:01 becomes 01:00:01. This shows that the point does hit a live button, so the
        // quiet before was the cover's doing.
        EXPECT_EQ(phone.scene().recorder().newStartTime(), QStringLiteral("01:00:01")) << c.cover;
    }
}

// The same check over the home screen, where a tap let through would open an app instead of
// changing a value.
TEST(Covers, ATapOnTheLockScreenTheBlackScreenOrTheBrightnessPanelOpensNoApp)
{
    struct Case {
        const char* cover;
        Qt::Key key;
        QStringList ownControls;
    };
    const Case cases[] = {
        {"LockScreen", Qt::Key_L, {}},
        {"Dimmer", Qt::Key_B, {}},
        {"BrightnessCanvas", Qt::Key_H, {"hSlider"}},
    };
    for (const Case& c : cases) {
        PhoneDriver phone;
        MAIN& main = phone.scene().main();
        // These six icons are switched on through pointers to their fields, before the home screen
        // is shown. ABPhone and ABChat are looked up below without being switched on here.
        for (bool MainFields::*icon :
             {&MainFields::ABRecorderToggle, &MainFields::ABCameraToggle, &MainFields::ABCalendarToggle,
              &MainFields::ABMusicToggle, &MainFields::ABWeatherToggle, &MainFields::ABClockToggle})
            main.*icon = true;
        main.showScreen(QStringLiteral("HomeScreen"), true);
        phone.advance(300);
        const QList<QPointF> icons = middles(phone, {"ABRecorder", "ABCamera", "ABPhone", "ABChat",
                                                     "ABCalendar", "ABMusic", "ABWeather", "ABClock"});
        phone.tapKey(c.key);
        phone.advance(300);
        // Read after the key, so that the comparison judges the taps alone and not what showing
        // the cover may change.
        const QString screen = phone.scene().navigation().actNavMenu();
        EXPECT_GT(tapOnCover(phone, QString::fromLatin1(c.cover), c.ownControls, icons), 0) << c.cover;
        EXPECT_EQ(phone.scene().navigation().actNavMenu(), screen) << c.cover;
        EXPECT_FALSE(phone.scene().recorder().isOn()) << c.cover;
        EXPECT_FALSE(main.CameraCanvas) << c.cover;
        EXPECT_TRUE(phone.openedPages().isEmpty()) << c.cover;
    }
}

// Runs the alarm and then a call on one phone. The alarm is stopped first, so that it does not lie
// over the call's buttons.
TEST(Covers, TheCoversOwnControlsStillAnswer)
{
    PhoneDriver phone;
    phone.tapKey(Qt::Key_A);
    phone.advance(300);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("StopButton"))));
    phone.advance(300);
    EXPECT_FALSE(phone.scene().main().AlarmCanvas);

    phone.scene().main().set(&MainFields::incomingCallName, QStringLiteral("Lena"));
    phone.tapKey(Qt::Key_Space);
    phone.advance(300);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("Call_End"))));
    phone.advance(300);
    EXPECT_FALSE(phone.scene().telephone().activeCall_incoming()) << "declined";
}
