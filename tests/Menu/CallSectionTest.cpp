/*
 * Drives the call section of the menu by touch and checks that its controls and the fields of MAIN
 * agree in both directions. A typical test makes a PhoneDriver, opens the section, touches a row
 * and then compares the field with the property or text on screen. Opening the menu reads the
 * stored profile anew, so a field that matters to a test is either saved before the section opens
 * or set after it. The later tests also follow values that come from elsewhere, a number from the
 * name list's table and a picture from the gallery.
 */
#include "tests/Menu/MenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/NameList.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/CallSection.h"
#include "platform/Log.h"
#include "platform/Proximity.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace menu_touches;

// A fresh driver stands for a fresh profile: both toggles are on, and the wait is 2 seconds.
// Without a caller's picture, the rows that delete or size one do not exist, so they are looked up
// for nullptr and not for a hidden state.
TEST(CallSection, ANewProfileShowsItsDefaults)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_call");
    for (const char* row : {"menu_toggle_note", "menu_toggle_timer"})
        EXPECT_TRUE(child(phone.find(QString::fromLatin1(row)), "menu_toggle")->property("checked").toBool())
            << row;
    EXPECT_EQ(phone.find(QStringLiteral("menu_button_deleteICPicture")), nullptr);
    EXPECT_EQ(phone.find(QStringLiteral("menu_button_pictureStyle")), nullptr);
    EXPECT_NE(reach(phone, QStringLiteral("menu_slider_ocWait")), nullptr);
    EXPECT_NE(phone.findText(QStringLiteral("Zeit bis Annahme: 2 sekunden")), nullptr);
}

// The black screen shows as it is in effect: as stored with a proximity sensor, and off and
// locked without one, also after a profile that holds it on was loaded.
TEST(CallSection, TheBlackScreenShowsAsItIsInEffect)
{
    // Four rounds cross the sensor with the stored value, each with its own driver so that no
    // state is carried over.
    for (const bool withSensor : {true, false}) {
        for (const bool stored : {true, false}) {
            // Declared before the driver, which gets the bare pointer: locals are destroyed in
            // reverse order, so the sensor outlives its user.
            const std::unique_ptr<Proximity> sensor =
                withSensor ? Proximity::standIn(QStringLiteral("Nahsensor")) : nullptr;
            PhoneDriver phone({.proximity = sensor.get()});
            MAIN& main = phone.scene().main();
            main.set(&MainFields::useSensors, stored);
            // Without this save, opening the menu would bring back the earlier stored value and
            // the round would not test `stored`.
            ASSERT_TRUE(phone.scene().store().SaveProfile());
            openSection(phone, "main_btn_call");
            const std::string what = (withSensor ? "sensor, " : "no sensor, ") + std::to_string(stored);
            EXPECT_EQ(main.useSensors, stored) << what << ": opening the menu read the profile anew";
            QQuickItem* autoBs = phone.find(QStringLiteral("menu_toggle_autoBs"));
            // Reads the property again at each call, so the same lambda serves before and after
            // the tap.
            const auto shown = [&] { return child(autoBs, "menu_toggle")->property("checked").toBool(); };
            EXPECT_EQ(shown(), withSensor && stored) << what;
            ASSERT_TRUE(phone.tap(autoBs));
            // With a sensor the tap flips both field and switch. Without one the switch is locked:
            // a stored true stays true in the profile while the switch shows off before and after
            // the tap.
            EXPECT_EQ(main.useSensors, withSensor ? !stored : stored) << what;
            EXPECT_EQ(shown(), withSensor && !stored) << what;
        }
    }
}

TEST(CallSection, NotificationsOnTurnThePopUpsOnAndOffLeavesThem)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_call");
    MAIN& main = phone.scene().main();
    // Set after the section is open, as the reread on opening would replace it. The pop-ups start
    // off, so the second touch has to turn them on itself.
    main.set(&MainFields::popupNotifications, false);
    ASSERT_TRUE(touch(phone, "menu_toggle_note"));
    EXPECT_FALSE(main.callNotification);
    EXPECT_FALSE(main.popupNotifications);
    ASSERT_TRUE(touch(phone, "menu_toggle_note"));
    EXPECT_TRUE(main.callNotification);
    EXPECT_TRUE(main.popupNotifications);
}

TEST(CallSection, TheWaitSliderEndsAtTheOperatorsKey)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_call");
    MAIN& main = phone.scene().main();
    // Nine tenths along the slider gives 11, the value above 10 seconds that stands for answering
    // by hand. The label then names the key and no longer a number of seconds.
    slide(phone, "menu_slider_ocWait", 0.9);
    EXPECT_EQ(main.outgoingAnswerWait, 11);
    EXPECT_NE(phone.findText(QStringLiteral("Zeit bis Annahme: Manuell (V)")), nullptr);
    QQuickItem* slider = child(phone.find(QStringLiteral("menu_slider_ocWait")), "Slider");
    // Drags the handle left by 1/10.5 of the width, about 9.5 percent, or 20 on a slider 210 wide.
    // That is enough for one step down, from 11 to 10, and the label counts seconds again.
    phone.drag(child(slider, "SliderHandle"), QPointF(-slider->width() / 10.5, 0), 20);
    EXPECT_EQ(main.outgoingAnswerWait, 10);
    EXPECT_NE(phone.findText(QStringLiteral("Zeit bis Annahme: 10 sekunden")), nullptr);
}

TEST(CallSection, TheCallersNameAndARandomNumberAreTheIncomingCallers)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_call");
    MAIN& main = phone.scene().main();
    // The tap gives the field the focus, and typeText then types into it. The field must be
    // reached first because it may lie outside the visible part of the page.
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menu_if_name")), "inputField")));
    typeText(phone, QStringLiteral("Mama"));
    EXPECT_EQ(main.incomingCallName, QStringLiteral("Mama"));
    const QStringList& table = phone.scene().nameList().NumberHandy;
    // A single draw could miss the last number by chance, so the range of the draw is checked over
    // 30 touches.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(touch(phone, "menu_button_randNumber"));
        ASSERT_TRUE(table.contains(main.incomingCallNumber));
        EXPECT_NE(main.incomingCallNumber, table.last()) << "the table's last number is never drawn";
    }
    EXPECT_NE(phone.findText(main.incomingCallNumber), nullptr);
}

TEST(CallSection, APickedPictureBringsItsSizeSwitchAndDeletingTakesBoth)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    const QString file = phone.path(QStringLiteral("gallery/caller.png"));
    // QImage::save does not create directories, so the folder has to exist before the picture is
    // written.
    QDir().mkpath(phone.path(QStringLiteral("gallery")));
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(file));
    openSection(phone, "main_btn_call");
    // Set after opening so that the reread does not undo it. Mode 1 corresponds to button_two,
    // which must be the marked one once the picture has been picked.
    main.set(&MainFields::icPictureMode, 1);
    QStringList log;
    QObject::connect(&phone.log(), &Log::logged,
                     [&log](LogType, const QString& line, const QString&) { log << line; });
    ASSERT_TRUE(touch(phone, "button_picture"));
    EXPECT_EQ(phone.gallery().opened, 1);
    phone.gallery().pick(file);
    phone.advance(300);
    EXPECT_TRUE(main.icActiveprofilePicture);
    // The list compares whole strings, so the leading line break and the spaces belong to the
    // expected line.
    EXPECT_TRUE(log.contains(QStringLiteral("\n OnImageLoad : Image Path : ") + file))
        << log.join('|').toStdString();
    ASSERT_NE(reach(phone, QStringLiteral("menu_button_pictureStyle")), nullptr);
    // The size the caller's picture had before is the one marked.
    auto marked = [&phone](const char* button) {
        return phone.find(QString::fromLatin1(button))->property("chosen").toBool();
    };
    EXPECT_FALSE(marked("button_one"));
    EXPECT_TRUE(marked("button_two"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Klein"))));
    EXPECT_EQ(main.icPictureMode, 0);

    // Deleting takes the picture and both of its rows, but not the size: the mode chosen by the
    // tap on "Klein" stays 0.
    ASSERT_TRUE(touch(phone, "menu_button_deleteICPicture"));
    EXPECT_FALSE(main.icActiveprofilePicture);
    EXPECT_EQ(phone.find(QStringLiteral("menu_button_deleteICPicture")), nullptr);
    EXPECT_EQ(phone.find(QStringLiteral("menu_button_pictureStyle")), nullptr);
    EXPECT_EQ(main.icPictureMode, 0);
}
