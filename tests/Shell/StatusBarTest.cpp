// What the status bar shows of the phone state, and its spacers beside the front camera.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Shell/FrontCameraAdjustment.h"
#include "Scripts/Shell/STBar.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace testing_support;

TEST(StatusBar, IndicatorsFollowTheirCountsAndTheirToggles)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    STBar& bar = phone.scene().statusBar();

    // A switched-on toggle with nothing to count. The refresh does more than draw: it writes the
    // toggle back into MAIN, so a caller that raises the count later has to set the toggle again
    // as well.
    main.inboxMessageValue = 0;
    main.inboxMessageToggle = true;
    bar.UpdateStatusbar();
    EXPECT_FALSE(phone.find(QStringLiteral("MessageIcon")));
    EXPECT_FALSE(main.inboxMessageToggle) << "a count of 0 turns its toggle off";

    main.inboxMessageValue = 3;
    bar.UpdateStatusbar();
    EXPECT_FALSE(phone.find(QStringLiteral("MessageIcon"))) << "the toggle stays off until its owner sets it";
    main.inboxMessageToggle = true;
    // The two counts differ, so each number found among the texts can belong to one indicator
    // only.
    main.inboxMailValue = 5;
    main.inboxMailToggle = true;
    bar.UpdateStatusbar();
    EXPECT_TRUE(phone.find(QStringLiteral("MessageIcon")));
    EXPECT_TRUE(phone.find(QStringLiteral("MailIcon")));
    const QStringList texts = phone.visibleTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("3")));
    // contains() compares whole texts, so a "5" inside a longer text such as a time would not
    // count.
    EXPECT_FALSE(texts.contains(QStringLiteral("5"))) << "the mail indicator shows no number";

    main.batteryValue = 25;
    main.timeToggle = false;
    main.statusStringToggle = false;
    main.statusString = QStringLiteral("Funkloch");
    bar.UpdateStatusbar();
    EXPECT_TRUE(phone.visibleTexts().contains(QStringLiteral("25%")));
    // The fill is the level as a fraction: 25 / 100 = 0.25.
    EXPECT_DOUBLE_EQ(bar.batteryStatusFill, 0.25);
    // With its toggle off the clock gets an empty text, while the status text disappears although
    // its string is set.
    EXPECT_EQ(bar.clockText, QString());
    EXPECT_FALSE(phone.findText(QStringLiteral("Funkloch")));

    const QColor icons = bar.iconColor;
    bar.SetColors(QStringLiteral("grau"));
    EXPECT_EQ(bar.iconColor, icons) << "an unknown word recolours nothing";
}

TEST(StatusBar, SpacersTakeWholePixelsAndANewProfileAtTheNextRefresh)
{
    PhoneDriver phone;
    STBar& bar = phone.scene().statusBar();
    FrontCameraAdjustment& adjustment = phone.scene().cameraAdjustment();
    adjustment.open();
    adjustment.setLeftValue(37.9);
    // The fraction is cut off, not rounded: 37.9 becomes 37 and not 38.
    EXPECT_EQ(bar.spacerWidthL, 37);
    // spacerWidthL is the stored width and leftSpacer() the one the bar is drawn with. The slider
    // changes both at once, while a load changes only the first.
    EXPECT_EQ(bar.leftSpacer(), 37) << "the bar moves at once";
    EXPECT_EQ(phone.find(QStringLiteral("STLeft"))->x(), 37);
    adjustment.setRightValue(400);
    adjustment.done();
    // Closing and opening again makes the sliders take their values from the bar, so this shows
    // that 400 was really kept.
    adjustment.open();
    EXPECT_EQ(adjustment.rightValue(), 400) << "a wide spacer stays within its slider's range";
    // 540 - 36 = 504, so the 400 set above fits and is not cut down when the slider is opened.
    EXPECT_EQ(adjustment.rightMaximum(), 540 - 36);
    adjustment.ResetSliders();
    EXPECT_EQ(bar.leftSpacer(), 36);
    EXPECT_EQ(bar.rightSpacer(), 36);
    adjustment.done();

    GameDataPtr data = phone.scene().store().gameData();
    data->statusBar.spacerWidthL = 90;
    bar.LoadData(data);
    EXPECT_EQ(bar.leftSpacer(), 36) << "nothing is redrawn by a load";
    // The refresh is the step that carries the loaded 90 over into the drawn width.
    bar.UpdateStatusbar();
    EXPECT_EQ(bar.leftSpacer(), 90);
}

// From the first frame the bar stands where the profile's spacers put it, with the adjustment
// sliders on the same widths; the clock off leaves its room empty, and the counts keep their own
// colour on a light screen.
TEST(StatusBar, StartsOnTheStoredSpacersAndKeepsEachElementsPlaceAndColour)
{
    PhoneDriver phone;
    // The sides get different widths, so a mix-up of left and right would show. They are only
    // stored and saved here; the restart has to apply them.
    phone.scene().statusBar().spacerWidthL = 90;
    phone.scene().statusBar().spacerWidthR = 70;
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    phone.restart();
    // Fetched after the restart, as objects taken from the earlier scene may no longer exist.
    STBar& bar = phone.scene().statusBar();
    QQuickItem* left = phone.find(QStringLiteral("STLeft"));
    QQuickItem* right = phone.find(QStringLiteral("STRight"));
    ASSERT_TRUE(left && right);
    // Nothing has called UpdateStatusbar() since the restart, so the bar must have placed itself.
    EXPECT_EQ(left->x(), 90);
    // The right spacer is the gap between the right group's end and the window's edge, which is
    // why the group's own width is subtracted.
    EXPECT_NEAR(phone.window().width() - right->x() - right->width(), 70, 0.5);

    MAIN& main = phone.scene().main();
    main.statusStringToggle = true;
    main.statusString = QStringLiteral("Funkloch");
    main.inboxMessageValue = 4;
    main.inboxMessageToggle = true;
    bar.UpdateStatusbar();
    QQuickItem* status = phone.findText(QStringLiteral("Funkloch"));
    ASSERT_TRUE(status);
    const qreal statusX = status->mapToScene(QPointF(0, 0)).x();
    // The home screen's clock can show the same 10:15, so the test counts the texts and expects
    // exactly one fewer instead of none.
    const qsizetype clocks = phone.visibleTexts().count(QStringLiteral("10:15"));
    main.timeToggle = false;
    bar.UpdateStatusbar();
    EXPECT_EQ(phone.visibleTexts().count(QStringLiteral("10:15")), clocks - 1) << "the bar's clock is empty";
    status = phone.findText(QStringLiteral("Funkloch"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->mapToScene(QPointF(0, 0)).x(), statusX) << "the empty clock keeps its place";

    // Skin 1 has to come last: the check after the loop expects the black icons that it leaves
    // behind.
    for (int skin : {0, 1}) {
        phone.scene().skinHandler().setActiveSkin(skin);
        bar.SetColors(QStringLiteral("white"));
        QQuickItem* count = phone.findText(QStringLiteral("4"));
        ASSERT_TRUE(count) << skin;
        // The number keeps its white on both skins, although SetColors() turns the icons around it
        // black on skin 1.
        EXPECT_EQ(count->property("color").value<QColor>(), QColor(Qt::white)) << skin;
    }
    EXPECT_EQ(bar.iconColor, QColor(Qt::black)) << "the icons themselves turn black";

    FrontCameraAdjustment& adjustment = phone.scene().cameraAdjustment();
    adjustment.open();
    EXPECT_EQ(adjustment.leftValue(), 90);
    EXPECT_EQ(adjustment.rightValue(), 70);
    // Opening the adjustment only reads the widths. It must not move the bar before a slider is
    // touched.
    EXPECT_EQ(bar.leftSpacer(), 90);
}

// The status text takes its own width; only a text that would run into the right half's icons
// gives way there, with the indicators after it still on the bar.
TEST(StatusBar, StatusTextTakesItsWidthUpToTheIcons)
{
    for (const QSize size : {QSize(1080, 2400), QSize(720, 1600)}) {
        PhoneDriver phone({.size = size});
        MAIN& main = phone.scene().main();
        STBar& bar = phone.scene().statusBar();
        main.statusStringToggle = true;
        main.statusString = QStringLiteral("Vodafone.de LTE");
        bar.UpdateStatusbar();
        QQuickItem* status = phone.find(QStringLiteral("ExtraLabel"));
        ASSERT_TRUE(status) << size.width();
        EXPECT_FALSE(status->property("truncated").toBool()) << size.width();
        // A width of at least the implicit width means that the text has all the room it asks for.
        EXPECT_GE(status->width(), status->implicitWidth()) << size.width();

        main.statusString = QStringLiteral("Vodafone.de LTE Roaming im Ausland, Netz des Partneranbieters");
        main.inboxMessageValue = 4;
        main.inboxMessageToggle = true;
        bar.UpdateStatusbar();
        // Lets the new layout take effect without any time passing on the phone's clock.
        phone.advance(0);
        EXPECT_TRUE(status->property("truncated").toBool()) << size.width();
        const qreal statusEnd = status->mapToScene(QPointF(status->width(), 0)).x();
        QQuickItem* messages = phone.find(QStringLiteral("MessageIcon"));
        ASSERT_TRUE(messages) << size.width();
        const qreal messagesEnd = messages->mapToScene(QPointF(messages->width(), 0)).x();
        EXPECT_GT(messages->mapToScene(QPointF(0, 0)).x(), statusEnd) << size.width();
        const qreal iconsStart = phone.find(QStringLiteral("STRight"))->mapToScene(QPointF(0, 0)).x();
        // The gap before the right group is a thirtieth of the width: 36 pixels at 1080, 24 at
        // 720. With the next check the indicator must end within 2 pixels of that limit, so the
        // text is shortened just as far as needed.
        EXPECT_LE(messagesEnd, iconsStart - size.width() / 30) << size.width();
        EXPECT_GT(messagesEnd, iconsStart - size.width() / 30 - 2) << "the text gives way no further";
    }
}
