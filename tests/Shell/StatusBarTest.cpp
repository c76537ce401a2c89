// What the status bar shows of the phone state, and its spacers beside the front camera.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Shell/FrontCameraAdjustment.h"
#include "Scripts/Shell/STBar.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace testing_support;

TEST(StatusBar, IndicatorsFollowTheirCountsAndTheirToggles)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    STBar& bar = phone.scene().statusBar();

    main.inboxMessageValue = 0;
    main.inboxMessageToggle = true;
    bar.UpdateStatusbar();
    EXPECT_FALSE(phone.find(QStringLiteral("MessageIcon")));
    EXPECT_FALSE(main.inboxMessageToggle) << "a count of 0 turns its toggle off";

    main.inboxMessageValue = 3;
    bar.UpdateStatusbar();
    EXPECT_FALSE(phone.find(QStringLiteral("MessageIcon"))) << "the toggle stays off until its owner sets it";
    main.inboxMessageToggle = true;
    main.inboxMailValue = 5;
    main.inboxMailToggle = true;
    bar.UpdateStatusbar();
    EXPECT_TRUE(phone.find(QStringLiteral("MessageIcon")));
    EXPECT_TRUE(phone.find(QStringLiteral("MailIcon")));
    const QStringList texts = phone.visibleTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("3")));
    EXPECT_FALSE(texts.contains(QStringLiteral("5"))) << "the mail indicator shows no number";

    main.batteryValue = 25;
    main.timeToggle = false;
    main.statusStringToggle = false;
    main.statusString = QStringLiteral("Funkloch");
    bar.UpdateStatusbar();
    EXPECT_TRUE(phone.visibleTexts().contains(QStringLiteral("25%")));
    EXPECT_DOUBLE_EQ(bar.batteryStatusFill, 0.25);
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
    EXPECT_EQ(bar.spacerWidthL, 37);
    EXPECT_EQ(bar.leftSpacer(), 37) << "the bar moves at once";
    EXPECT_EQ(phone.find(QStringLiteral("STLeft"))->x(), 37);
    adjustment.setRightValue(400);
    adjustment.done();
    adjustment.open();
    EXPECT_EQ(adjustment.rightValue(), 400) << "a wide spacer stays within its slider's range";
    EXPECT_EQ(adjustment.rightMaximum(), 540 - 36);
    adjustment.ResetSliders();
    EXPECT_EQ(bar.leftSpacer(), 36);
    EXPECT_EQ(bar.rightSpacer(), 36);
    adjustment.done();

    GameDataPtr data = phone.scene().store().gameData();
    data->statusBar.spacerWidthL = 90;
    bar.LoadData(data);
    EXPECT_EQ(bar.leftSpacer(), 36) << "nothing is redrawn by a load";
    bar.UpdateStatusbar();
    EXPECT_EQ(bar.leftSpacer(), 90);
}
