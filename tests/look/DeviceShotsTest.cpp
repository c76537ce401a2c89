// Screenshots of the voice recorder, its options and the camera app, in both designs and at two
// sizes, for looking at. They are written only when KESTRUNE_SCREENSHOTS names a folder:
//   KESTRUNE_SCREENSHOTS=/tmp/shots build/tests/kestrune_tests --gtest_filter='DeviceShots.*'

#include "tests/look/ShotSizes.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Shell/Recorder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {
struct Shot {
    const char* name;
    std::function<void(PhoneDriver&)> prepare;
};

// The design, 0 for the red recorder and 1 for the black one, is set before the screen is shown,
// so that the screen comes up in it.
void openRecorder(PhoneDriver& phone, int design)
{
    phone.scene().main().rekorderDesignValue = design;
    phone.scene().main().showScreen(QStringLiteral("Rekorder"), true);
    phone.advance(300);
}

// Needs the recorder to be open, since it taps its button. The tones fall in strength with 140 /
// f: 0.3 at 140 Hz, 0.15 at 280 Hz and about 0.04 at 980 Hz. They are played after the long wait,
// which makes them the newest sound when the picture is taken.
void recordAVoice(PhoneDriver& phone)
{
    // A microphone has to be listed before the record button is tapped.
    phone.microphone().names = {QStringLiteral("Mikrofon")};
    phone.tap(phone.find(QStringLiteral("RecordButton")));
    phone.advance(83000);
    // A voice: a low fundamental with falling overtones.
    for (double f : {140.0, 280.0, 420.0, 560.0, 700.0, 980.0})
        phone.microphone().play(f, float(0.3 * 140 / f), 0.03);
    phone.advance(40);
}

// The toggle and the camera list are set before the home screen is shown, because the app is then
// opened by its icon there. Without a camera the list is left as the driver has it.
void showCamera(PhoneDriver& phone, bool withCamera)
{
    phone.scene().main().ABCameraToggle = true;
    if (withCamera)
        phone.camera().listed = {{QStringLiteral("Hauptkamera"), false}};
    phone.scene().main().showScreen(QStringLiteral("HomeScreen"), true);
    phone.advance(300);
    phone.tap(phone.find(QStringLiteral("ABCamera")));
    phone.advance(100);
    // The frame comes after the app has been opened, and the wait that follows gives the app time
    // to deal with it.
    phone.camera().deliverFrame(3);
    phone.advance(100);
}

const Shot shots[] = {
    {"recorder-red", [](PhoneDriver& p) { openRecorder(p, 0); }},
    {"recorder-red-recording",
     [](PhoneDriver& p) {
         openRecorder(p, 0);
         recordAVoice(p);
     }},
    {"recorder-black-recording",
     [](PhoneDriver& p) {
         openRecorder(p, 1);
         recordAVoice(p);
     }},
    // A recording the alarm ended: the recorder comes back stopped, at 00:00:00.
    {"recorder-after-alarm",
     [](PhoneDriver& p) {
         openRecorder(p, 0);
         recordAVoice(p);
         // Two presses, because the shot is of the recorder once the alarm is over, not of the
         // alarm.
         p.tapKey(Qt::Key_A);
         p.tapKey(Qt::Key_A);
     }},
    {"recorder-options",
     [](PhoneDriver& p) {
         openRecorder(p, 0);
         p.tap(p.find(QStringLiteral("RecorderOptions")));
         for (int i = 0; i < 10; ++i)
             p.tap(p.find(QStringLiteral("PlusMinute")));
     }},
    {"recorder-options-locked",
     [](PhoneDriver& p) {
         openRecorder(p, 0);
         p.tap(p.find(QStringLiteral("RecorderOptions")));
         p.tapKey(Qt::Key_L);
     }},
    {"recorder-options-call",
     [](PhoneDriver& p) {
         openRecorder(p, 0);
         p.tap(p.find(QStringLiteral("RecorderOptions")));
         // The caller's name is set before the key that brings the call, so that the call comes in
         // with it.
         p.scene().main().set(&MainFields::incomingCallName, QStringLiteral("Lena Brandt"));
         p.tapKey(Qt::Key_Space);
     }},
    {"camera", [](PhoneDriver& p) { showCamera(p, true); }},
    {"camera-none", [](PhoneDriver& p) { showCamera(p, false); }},
};
} // namespace

TEST(DeviceShots, RecorderAndCameraInBothDesignsAndSizes)
{
    const QString folder = qEnvironmentVariable("KESTRUNE_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    QDir().mkpath(folder);
    for (const QSize size : shotSizes()) {
        for (int skin : {0, 1}) {
            for (const Shot& shot : shots) {
                // A new phone for each shot keeps designs, toggles and recordings of one entry out
                // of the next.
                PhoneDriver phone({.size = size});
                // The skin is chosen before the preparation runs, so that the screens it opens
                // appear in that skin.
                phone.scene().skinHandler().setActiveSkin(skin);
                phone.scene().skinHandler().ChangeSkin(skin);
                shot.prepare(phone);
                phone.advance(300);
                // The first arg fills %1 to %3 in one pass, and the numbers then take the lowest
                // markers left. Size 1080x2400, skin 0 and the entry "camera" give
                // devices-camera-dark-1080x2400.png.
                const QString file = QStringLiteral("%1/devices-%2-%3-%4x%5.png")
                                         .arg(folder, QLatin1String(shot.name),
                                              skin ? QStringLiteral("light") : QStringLiteral("dark"))
                                         .arg(size.width())
                                         .arg(size.height());
                // An expectation, not an assertion: one file that cannot be written does not stop
                // the remaining shots.
                EXPECT_TRUE(phone.screenshot(file)) << qPrintable(file);
            }
        }
    }
}
