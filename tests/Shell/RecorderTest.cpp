// The voice recorder on the phone: starting and stopping with either button, the counter and its
// start time, the options window, the level bars from what the microphone hears, and leaving.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Shell/AudioVisualizer.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/Recorder.h"
#include "Scripts/Shell/RecorderTime.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace testing_support;

namespace {
// The recorder is opened by its icon on the home screen, so the icon is switched on before that
// screen is shown. A failed assertion here leaves only this helper; the calling test runs on.
void openRecorder(PhoneDriver& phone)
{
    phone.scene().main().ABRecorderToggle = true;
    phone.scene().main().showScreen(QStringLiteral("HomeScreen"), true);
    phone.advance(300);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABRecorder"))));
    phone.advance(300);
}

// Without a timer on show this gives a null string, so a comparison with a time fails instead of
// the test crashing.
QString shownTime(PhoneDriver& phone)
{
    QQuickItem* text = phone.find(QStringLiteral("TimerText"));
    return text ? text->property("text").toString() : QString();
}

// Looks the button up again before each tap and doesn't check the taps; the callers check the time
// or the text that results.
void tapTimes(PhoneDriver& phone, const char* name, int times)
{
    for (int i = 0; i < times; ++i)
        phone.tap(phone.find(QString::fromLatin1(name)));
}

// The index of the highest bar, the first one if several are equally high.
int loudestBar(const QList<qreal>& heights)
{
    return int(std::max_element(heights.begin(), heights.end()) - heights.begin());
}
} // namespace

// step changes one part and carry then brings the whole into range and gives the text. 59 seconds
// stepped up become 60 and carry to 00:01:00; hours reaching 99 wrap to 00, also when the carry
// comes all the way from the seconds.
TEST(RecorderTime, CarriesStepsAndWraps)
{
    struct Case {
        RecorderTime before;
        const char* part;
        bool up;
        const char* text;
    };
    // Stepping down at zero stays at zero and borrows nothing, so 03:00:05 keeps its hours when
    // the minute goes down. An unknown part such as "week" changes nothing.
    const Case cases[] = {
        {{0, 0, 59}, "second", true, "00:01:00"},   {{0, 0, 0}, "second", false, "00:00:00"},
        {{0, 59, 59}, "second", true, "01:00:00"},  {{98, 0, 0}, "hour", true, "00:00:00"},
        {{98, 59, 59}, "second", true, "00:00:00"}, {{3, 0, 5}, "minute", false, "03:00:05"},
        {{0, 0, 7}, "week", true, "00:00:07"},
    };
    for (const Case& c : cases) {
        // step works on a copy, as the failure message still needs the time before it.
        RecorderTime time = c.before;
        time.step(QString::fromLatin1(c.part), c.up);
        EXPECT_EQ(time.carry(), QString::fromLatin1(c.text))
            << c.part << " from " << c.before.hours << ":" << c.before.minutes << ":" << c.before.seconds;
    }
}

TEST(Recorder, EitherButtonStartsTheCountAndAStopShowsZero)
{
    for (const char* button : {"RecordButton", "RecordTextButton"}) {
        PhoneDriver phone;
        openRecorder(phone);
        EXPECT_TRUE(phone.findText(QStringLiteral("Voice Recorder")));
        EXPECT_TRUE(phone.findText(QStringLiteral("Start Recording")));
        EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Rekorder"));

        ASSERT_TRUE(phone.tap(phone.find(QString::fromLatin1(button))));
        EXPECT_TRUE(phone.scene().recorder().isRecording()) << button;
        EXPECT_TRUE(phone.findText(QStringLiteral("Stop Recording")));
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:00:00"));
        phone.advance(1000);
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:00:01")) << button;
        // One second has been counted already, so 61 more make 62, shown as 00:01:02; this takes
        // the count across a minute.
        phone.advance(61000);
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:01:02")) << button;

        ASSERT_TRUE(phone.tap(phone.find(QString::fromLatin1(button))));
        EXPECT_FALSE(phone.scene().recorder().isRecording());
        phone.advance(3000);
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:00:00")) << "a stopped count stays still";
    }
}

TEST(Recorder, StartTimeFromTheOptionsComesBackAtEveryStart)
{
    PhoneDriver phone;
    openRecorder(phone);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("RecorderOptions"))));
    EXPECT_TRUE(phone.findText(QStringLiteral("Rekorder Optionen")));
    EXPECT_FALSE(phone.find(QStringLiteral("RecordButton"))) << "the options cover the recorder";
    // Ten steps up set the minutes to 10. The two steps down find the seconds at zero and must not
    // borrow from the minutes, so the start time stays 00:10:00.
    tapTimes(phone, "PlusMinute", 10);
    tapTimes(phone, "MinusSekunde", 2);
    EXPECT_TRUE(phone.findText(QStringLiteral("Timer Start: 00:10:00")));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("RecorderOk"))));
    // OK puts the start time on the counter at once, before any recording runs.
    EXPECT_EQ(shownTime(phone), QStringLiteral("00:10:00"));

    // Two rounds show that a recording doesn't use up the start time. A stop shows zero, not the
    // start time, which comes back only with the next start.
    for (int round = 0; round < 2; ++round) {
        phone.tap(phone.find(QStringLiteral("RecordButton")));
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:10:00")) << round;
        phone.advance(1000);
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:10:01")) << round;
        phone.tap(phone.find(QStringLiteral("RecordButton")));
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:00:00")) << round;
    }

    // Opening the options again, while recording, stops it and starts from the time last set.
    phone.tap(phone.find(QStringLiteral("RecordButton")));
    phone.advance(5000);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("RecorderOptions"))));
    EXPECT_FALSE(phone.scene().recorder().isRecording());
    EXPECT_FALSE(phone.scene().audioVisualizer().isOpen());
    // The options keep the start time last set, not the 00:10:05 the count had reached, so one
    // more second makes 00:10:01.
    EXPECT_TRUE(phone.findText(QStringLiteral("Timer Start: 00:10:00")));
    tapTimes(phone, "PlusSekunde", 1);
    EXPECT_TRUE(phone.findText(QStringLiteral("Timer Start: 00:10:01")));
    phone.tap(phone.find(QStringLiteral("RecorderOk")));
    phone.tap(phone.find(QStringLiteral("RecordTextButton")));
    EXPECT_EQ(shownTime(phone), QStringLiteral("00:10:01"));
}

TEST(Recorder, ResetTakesTheGainAndTheStartTimeBack)
{
    PhoneDriver phone;
    openRecorder(phone);
    phone.tap(phone.find(QStringLiteral("RecorderOptions")));
    // Gives the reset a start time to clear; otherwise the check for 00:00:00 would hold without
    // it.
    tapTimes(phone, "PlusStunde", 2);
    QQuickItem* handle = phone.find(QStringLiteral("SliderHandle"));
    ASSERT_TRUE(handle);
    phone.drag(handle, QPointF(300, 0));
    // The gain is read before OK is tapped: dragging the handle takes effect at once, and the text
    // shows the same value rounded.
    const double dragged = phone.scene().audioVisualizer().gain();
    EXPECT_GT(dragged, 300);
    EXPECT_TRUE(phone.findText(QStringLiteral("Gain: %1").arg(std::round(dragged))));

    phone.tap(phone.find(QStringLiteral("RecorderReset")));
    // Reset brings the gain back to 200 and the start time to zero while the window stays open;
    // the recording started below confirms that the cleared start time is really used.
    EXPECT_EQ(phone.scene().audioVisualizer().gain(), 200);
    EXPECT_TRUE(phone.findText(QStringLiteral("Gain: 200")));
    EXPECT_TRUE(phone.findText(QStringLiteral("Timer Start: 00:00:00")));
    EXPECT_TRUE(phone.find(QStringLiteral("RecorderOptions"))) << "the window stays open";
    phone.tap(phone.find(QStringLiteral("RecorderOk")));
    phone.tap(phone.find(QStringLiteral("RecordButton")));
    EXPECT_EQ(shownTime(phone), QStringLiteral("00:00:00"));
}

TEST(Recorder, DesignIsChosenInTheOptionsAndShownOnOk)
{
    PhoneDriver phone;
    openRecorder(phone);
    phone.tap(phone.find(QStringLiteral("RecorderOptions")));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("DesignSchwarz"))));
    // The choice is stored as soon as the design is tapped, while the options are still open.
    EXPECT_EQ(phone.scene().main().rekorderDesignValue, 1);
    phone.tap(phone.find(QStringLiteral("RecorderOk")));
    phone.advance(300);
    EXPECT_TRUE(phone.find(QStringLiteral("RecordButton")));
}

TEST(Recorder, OptionsStayUntilOkWhenTheRecorderIsHiddenAndAreCoveredByTheFullScreenModes)
{
    PhoneDriver phone;
    openRecorder(phone);
    phone.tap(phone.find(QStringLiteral("RecorderOptions")));
    // Q hides the recorder, but the options window has a state of its own and stays until OK
    // closes it.
    phone.tapKey(Qt::Key_Q);
    phone.advance(300);
    EXPECT_FALSE(phone.scene().recorder().isOn());
    EXPECT_TRUE(phone.findText(QStringLiteral("Rekorder Optionen")));

    // Each of these keys switches its mode on and, pressed again, off. The second press clears the
    // way, so that the next key is tested by itself.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_G, Qt::Key_D, Qt::Key_B}) {
        phone.tapKey(key);
        phone.advance(300);
        EXPECT_FALSE(phone.findText(QStringLiteral("Rekorder Optionen"))) << "covered by key " << key;
        phone.tapKey(key);
        phone.advance(300);
    }
    phone.tapKey(Qt::Key_L);
    EXPECT_FALSE(phone.findText(QStringLiteral("Rekorder Optionen"))) << "covered by the lock screen";
    EXPECT_TRUE(phone.findText(QStringLiteral("Slide to Unlock")));
    // Q takes the lock screen away, so the OK button of the options, still open beneath it, can be
    // tapped.
    phone.tapKey(Qt::Key_Q);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("RecorderOk"))));
    EXPECT_FALSE(phone.findText(QStringLiteral("Rekorder Optionen")));
    EXPECT_FALSE(phone.find(QStringLiteral("RecordButton"))) << "the recorder itself was left";
    // Closing the options after the recorder has gone must not leave the recorder's background
    // behind on the home screen.
    const BackgroundHandler& background = phone.scene().backgroundHandler();
    EXPECT_EQ(background.wallpaperSource().toString(), background.homeSource().toString())
        << "the home screen keeps its wallpaper";
}

TEST(Recorder, LeavingStopsTheRecording)
{
    PhoneDriver phone;
    openRecorder(phone);
    // The microphone gets a device name before the start, so that the recording has something to
    // capture from; otherwise the check that capturing ends would prove nothing.
    phone.microphone().names = {QStringLiteral("Mikrofon")};
    phone.tap(phone.find(QStringLiteral("RecordButton")));
    EXPECT_TRUE(phone.microphone().capturing());
    phone.tapKey(Qt::Key_Q);
    phone.advance(300);
    EXPECT_FALSE(phone.scene().recorder().isRecording());
    EXPECT_FALSE(phone.microphone().capturing());
    EXPECT_FALSE(phone.find(QStringLiteral("LevelBars")));

    // The same again by the back button, which must also lead back to the home screen with its
    // recorder icon.
    openRecorder(phone);
    phone.tap(phone.find(QStringLiteral("RecordButton")));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("RecorderBack"))));
    phone.advance(300);
    EXPECT_FALSE(phone.microphone().capturing());
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("HomeScreen"));
    EXPECT_TRUE(phone.find(QStringLiteral("ABRecorder")));
}

// A recording that hiding the recorder ends is stopped as the stop button stops it: the recorder
// shows 00:00:00 when it comes back, and the next recording counts from the start time again.
TEST(Recorder, ARecordingEndedByHidingTheRecorderStartsAgainFromTheStartTime)
{
    // Each way takes the recorder off the screen, and where there is a second key, that key ends
    // what the first one brought up.
    const struct {
        const char* way;
        std::vector<Qt::Key> keys; // none: the back button
    } ways[] = {
        {"Q", {Qt::Key_Q}},
        {"L", {Qt::Key_L, Qt::Key_Q}},
        {"a call", {Qt::Key_Space, Qt::Key_Space}},
        {"A", {Qt::Key_A, Qt::Key_A}},
        {"B", {Qt::Key_B, Qt::Key_B}},
        {"the back button", {}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        PhoneDriver phone;
        openRecorder(phone);
        phone.tap(phone.find(QStringLiteral("RecorderOptions")));
        tapTimes(phone, "PlusMinute", 10);
        phone.tap(phone.find(QStringLiteral("RecorderOk")));
        phone.tap(phone.find(QStringLiteral("RecordButton")));
        phone.advance(5000);
        // The start time of ten minutes plus five counted seconds. The value is neither zero nor
        // the start time, so both checks after the return can tell a proper stop from a count that
        // was merely paused.
        ASSERT_EQ(shownTime(phone), QStringLiteral("00:10:05"));

        if (way.keys.empty())
            phone.tap(phone.find(QStringLiteral("RecorderBack")));
        // With no keys this loop does nothing, so the back button's row has only the tap above.
        for (Qt::Key key : way.keys) {
            phone.tapKey(key);
            phone.advance(300);
        }
        EXPECT_FALSE(phone.scene().recorder().isRecording());
        // The recorder is opened from the home screen only if it hasn't come back by itself.
        if (!phone.find(QStringLiteral("RecordButton")))
            openRecorder(phone);
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:00:00"));
        EXPECT_TRUE(phone.findText(QStringLiteral("Start Recording")));
        phone.advance(3000);
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:00:00")) << "a stopped count stays still";

        // Hiding the recorder clears the counter but not the start time, so the next recording
        // begins at 00:10:00 and not at zero or 00:10:05.
        phone.tap(phone.find(QStringLiteral("RecordButton")));
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:10:00"));
        phone.advance(1000);
        EXPECT_EQ(shownTime(phone), QStringLiteral("00:10:01"));
    }
}

TEST(Recorder, BarsFollowTheToneTheMicrophoneHears)
{
    PhoneDriver phone;
    openRecorder(phone);
    StandInMicrophone& microphone = phone.microphone();
    microphone.names = {QStringLiteral("Mikrofon")};
    phone.tap(phone.find(QStringLiteral("RecordButton")));
    // 48000 / 1024 Hz a bin: 750 Hz lies in the middle of bin 16.
    microphone.play(750, 0.3f, 0.1);
    phone.advance(50);
    const QList<qreal> heights = phone.scene().audioVisualizer().heights();
    ASSERT_EQ(heights.size(), 32);
    // 750 / 46.875 is 16, so the tone must raise bar 16 above the others.
    EXPECT_EQ(loudestBar(heights), 16);
    // A bar's height is the gain times the square root of the level: 200 * sqrt(0.3) is about
    // 109.5. Bar 4, far from the tone, has to stay below a tenth of that.
    EXPECT_NEAR(heights[16], 200 * std::sqrt(0.3), 2);
    EXPECT_LT(heights[4], heights[16] / 10);
    QQuickItem* bar = phone.find(QStringLiteral("spectrumPanel16"));
    ASSERT_TRUE(bar);
    // On a 2400-pixel-high screen a unit is two pixels.
    EXPECT_NEAR(bar->height(), 2 * heights[16], 1);
    EXPECT_GT(bar->height(), phone.find(QStringLiteral("spectrumPanel4"))->height() * 5);

    // The gain stretches them.
    phone.scene().recorder().setGain(400);
    // The tone is played again so that the bars are worked out with the new gain. Twice the gain
    // gives twice the height, about 219, and the tolerance is doubled with it.
    microphone.play(750, 0.3f, 0.05);
    phone.advance(50);
    EXPECT_NEAR(phone.scene().audioVisualizer().heights()[16], 400 * std::sqrt(0.3), 4);
}

// No device name is set here. The level display still opens and the count still runs, so neither
// depends on sound coming in.
TEST(Recorder, WithoutAMicrophoneTheBarsStayFlatAndTheCounterCounts)
{
    PhoneDriver phone;
    openRecorder(phone);
    phone.tap(phone.find(QStringLiteral("RecordButton")));
    phone.advance(2000);
    EXPECT_EQ(shownTime(phone), QStringLiteral("00:00:02"));
    EXPECT_TRUE(phone.scene().audioVisualizer().isOpen());
    const QList<qreal> heights = phone.scene().audioVisualizer().heights();
    // The size is checked first, because all_of is true for an empty list and would hide missing
    // bars.
    ASSERT_EQ(heights.size(), 32);
    EXPECT_TRUE(std::all_of(heights.begin(), heights.end(), [](qreal h) { return h == 0; }));
    EXPECT_TRUE(phone.find(QStringLiteral("spectrumPanel0")));
}
