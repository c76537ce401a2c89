// Screenshots of the phone's screens in both designs and at the usual sizes, for looking at.
// They are written only when KESTRUNE_SCREENSHOTS names a folder:
//   KESTRUNE_SCREENSHOTS=/tmp/shots build/tests/kestrune_tests --gtest_filter='Screenshots.*'

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/SkinHandler.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {
struct Shot {
    const char* name;
    std::function<void(PhoneDriver&)> prepare;
};

void showAllApps(PhoneDriver& phone)
{
    MAIN& main = phone.scene().main();
    for (bool MainFields::*toggle :
         {&MainFields::ABInternetToggle, &MainFields::ABCalendarToggle, &MainFields::ABCameraToggle,
          &MainFields::ABGalleryToggle, &MainFields::ABRetroToggle, &MainFields::ABClockToggle,
          &MainFields::ABDating1Toggle, &MainFields::ABDating2Toggle, &MainFields::ABFinanceToggle,
          &MainFields::ABMusicToggle, &MainFields::ABRadarToggle, &MainFields::ABWeatherToggle,
          &MainFields::ABSocial1Toggle, &MainFields::ABEmailToggle, &MainFields::ABRecorderToggle})
        main.*toggle = true;
    main.inboxCallValue = 3;
    main.inboxCallToggle = true;
    main.inboxMessageValue = 12;
    main.inboxMessageToggle = true;
    main.inboxMailValue = 2;
    main.inboxMailToggle = true;
    main.dateToggle = true;
    main.statusStringToggle = true;
    main.statusString = QStringLiteral("Telekomm");
    main.notify();
    phone.scene().main().showScreen(QStringLiteral("HomeScreen"), true);
}

const Shot shots[] = {
    {"home", [](PhoneDriver&) {}},
    {"home-full", showAllApps},
    {"lock", [](PhoneDriver& p) { p.tapKey(Qt::Key_L); }},
    {"lock-pin",
     [](PhoneDriver& p) {
         p.scene().main().set(&MainFields::lockscreenValue, 1);
         p.tapKey(Qt::Key_L);
         p.tapKey(Qt::Key_L);
     }},
    {"alarm", [](PhoneDriver& p) { p.tapKey(Qt::Key_A); }},
    {"green", [](PhoneDriver& p) { p.tapKey(Qt::Key_G); }},
    {"battery", [](PhoneDriver& p) { p.tapKey(Qt::Key_D); }},
    {"brightness", [](PhoneDriver& p) { p.tapKey(Qt::Key_H); }},
    {"brightness-0",
     [](PhoneDriver& p) {
         p.tapKey(Qt::Key_H);
         p.holdKey(Qt::Key_1, 3000);
     }},
};
} // namespace

TEST(Screenshots, EveryScreenInBothDesignsAndSizes)
{
    const QString folder = qEnvironmentVariable("KESTRUNE_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    QDir().mkpath(folder);
    for (const QSize size : {QSize(1080, 2400), QSize(720, 1600), QSize(1080, 1920)}) {
        for (int skin : {0, 1}) {
            for (const Shot& shot : shots) {
                PhoneDriver phone({.size = size});
                phone.scene().skinHandler().setActiveSkin(skin);
                phone.scene().skinHandler().ChangeSkin(skin);
                shot.prepare(phone);
                phone.advance(500);
                const QString file = QStringLiteral("%1/%2-%3-%4x%5.png")
                                         .arg(folder, QLatin1String(shot.name),
                                              skin ? QStringLiteral("light") : QStringLiteral("dark"))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(phone.screenshot(file)) << qPrintable(file);
            }
        }
    }
}
