#pragma once
// What only a phone's own system does: the vibration motor, the window's brightness, staying
// awake, the refresh rate, runtime permissions, a full screen without the system's bars, and a
// data folder that can be reached from a computer. A desktop has none of these; its versions do
// nothing and say why where it matters.

#include <QString>
#include <QtGlobal>

#include <vector>

class QWindow;

namespace device {

namespace permissions {
inline constexpr const char* camera = "android.permission.CAMERA";
inline constexpr const char* readPictures = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr const char* recordAudio = "android.permission.RECORD_AUDIO";
} // namespace permissions

// The program runs on a phone, and its display is the phone's screen.
bool isPhone();
// The phone's maker and model, as the log names the device; empty on a desktop.
QString model();
// Where profiles and the log live when no folder is given; empty where the platform's
// application folder serves.
QString dataFolder();
// Takes the whole display for the phone's screen: no system bars, into the camera cut-out, the
// system's back key kept from ending the program. It is taken again whenever the program comes
// back to the front, as after the gallery's picker.
void takeOverScreen(QWindow& window);

// Waits and buzzes in milliseconds, starting with a wait; `repeatFrom` -1 runs it once.
void vibrate(const std::vector<qint64>& pattern, int repeatFrom);
void cancelVibration();
void keepScreenOn(bool on);
// The window's own brightness from 0 to 1; false where the device has none and the views dim.
bool setWindowBrightness(double value);
void setPreferredRefreshRate(int framesPerSecond);
// Asks once for a permission not yet granted; the answer is not waited for.
void requestPermission(const char* permission);

} // namespace device
