#include "platform/Device.h"

// A desktop window is not a phone: it has no motor, no system bars to hide beyond the window's
// own full-screen mode, no brightness of its own (the views dim the phone instead), no sleep
// that the program holds off, no refresh rate to choose, and no permissions to ask for.
namespace device {

bool isPhone()
{
    return false;
}

QString model()
{
    return {};
}

QString dataFolder()
{
    return {};
}

void takeOverScreen(QWindow&) {}

void vibrate(const std::vector<qint64>&, int) {}

void cancelVibration() {}

void keepScreenOn(bool) {}

bool setWindowBrightness(double)
{
    return false;
}

void setPreferredRefreshRate(int) {}

void requestPermission(const char*) {}

} // namespace device
