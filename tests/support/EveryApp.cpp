/*
 * Writes the same value to each app toggle in one list of member pointers and leaves the other
 * fields as they are.
 */
#include "tests/support/EveryApp.h"

namespace testing_support {

void switchEveryApp(MainFields& main, bool on)
{
    // A toggle added to MainFields is switched here only once its pointer joins this list.
    for (bool MainFields::*toggle :
         {&MainFields::ABInternetToggle, &MainFields::ABCalendarToggle, &MainFields::ABCameraToggle,
          &MainFields::ABGalleryToggle, &MainFields::ABRetroToggle, &MainFields::ABClockToggle,
          &MainFields::ABDating1Toggle, &MainFields::ABDating2Toggle, &MainFields::ABFinanceToggle,
          &MainFields::ABMusicToggle, &MainFields::ABRadarToggle, &MainFields::ABWeatherToggle,
          &MainFields::ABSocial1Toggle, &MainFields::ABEmailToggle, &MainFields::ABRecorderToggle})
        main.*toggle = on;
}

} // namespace testing_support
