// What lies behind the screens: a picked wallpaper with its own turn, the presets, the recorder's
// picture and the plain colours of the lists.

#include "tests/Shell/LoggedDuring.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/Shell/STBar.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace testing_support;
using namespace shell_test;

namespace {
// Puts pictures, presets and screen names through the background handler of a running phone and
// reads back what it would show. The helper writes small one-colour PNG files into a folder apart
// from the phone's own. The first test picks two of them and then moves between screens, each step
// building on the state left by the one before, so its steps cannot be reordered freely. The
// second goes through two skins and checks the plain colour together with the status bar's icons,
// because one ChangeBG call has to settle both.
QString picture(const QTemporaryDir& dir, const char* name, QColor colour)
{
    QImage image(60, 120, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(QLatin1String(name));
    image.save(path, "PNG");
    return path;
}
} // namespace

TEST(Wallpaper, APickedPictureIsCopiedAndKeepsItsOwnTurnBehindTheHomeScreen)
{
    PhoneDriver phone;
    BackgroundHandler& bg = phone.scene().backgroundHandler();
    const QTemporaryDir picks;
    const QString first = picture(picks, "first.png", Qt::red);
    const QString second = picture(picks, "second.png", Qt::blue);

    // The order of the picks matters: the first must log the making of the folder, the second the
    // saving of the picture.
    EXPECT_TRUE(loggedDuring(phone, [&] {
                    EXPECT_TRUE(bg.SetHomeScreenBackground(first, "RIGHT"));
                }).contains(QStringLiteral("New Homscreen Directory Created!")));
    EXPECT_TRUE(loggedDuring(phone, [&] {
                    EXPECT_TRUE(bg.SetHomeScreenBackground(second, "RIGHT"));
                }).contains(QStringLiteral("New BG Image saved!")));
    // Both picks ask for "RIGHT"; turns that added up would give -180 here.
    EXPECT_DOUBLE_EQ(bg.wallpaperTurn(), -90) << "two sideways pictures are not turned twice";
    EXPECT_TRUE(bg.bgIsDirectoryFile);
    QFile copy(phone.path(QStringLiteral("Default/Homescreen/BGImage")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    QFile picked(second);
    ASSERT_TRUE(picked.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), picked.readAll()) << "the second pick replaces the first, byte for byte";
    const QUrl home = bg.wallpaperSource();

    phone.scene().main().rekorderDesignValue = 0;
    bg.ChangeBG(QStringLiteral("Rekorder"));
    EXPECT_DOUBLE_EQ(bg.wallpaperTurn(), 0);
    const QUrl recorder = bg.wallpaperSource();
    EXPECT_NE(recorder, home);
    bg.ChangeBG(QStringLiteral("Phone"));
    // "Phone" is compared with the recorder's picture, not the home one, because the recorder was
    // shown last.
    EXPECT_EQ(bg.wallpaperSource(), recorder) << "the phone keeps whatever picture is on show";
    bg.ChangeBG(QStringLiteral("HomeScreen"));
    EXPECT_EQ(bg.wallpaperSource(), home);
    // The recorder had set the turn to 0, so -90 coming back shows that the turn is kept with the
    // home picture.
    EXPECT_DOUBLE_EQ(bg.wallpaperTurn(), -90);

    // The offset is set before the preset is chosen, so that the check for 12 below can tell that
    // a preset drops the turn but not the offset.
    bg.adjustBGObjectfromEdit(12);
    bg.ChangeHomescreenBG(3);
    EXPECT_DOUBLE_EQ(bg.wallpaperTurn(), 0);
    EXPECT_EQ(bg.OrientationString, QString());
    EXPECT_FALSE(bg.bgIsDirectoryFile);
    EXPECT_EQ(bg.bgFileDirectoryString, copy.fileName()) << "the stored file stays named";
    EXPECT_DOUBLE_EQ(bg.actOffsetX, 12);
    GameData saved;
    // Four different values are put in beforehand: had SaveData written a turn, they would not all
    // survive.
    saved.background.bgObjectRotation = {1, 2, 3, 4};
    bg.SaveData(saved);
    EXPECT_EQ(saved.background.bgObjectRotation, (std::vector<double>{1, 2, 3, 4}))
        << "a preset writes no turn";
    EXPECT_EQ(saved.background.imagevalue, 3);
}

TEST(Wallpaper, TheListsBackgroundFollowsTheSkinAndAnUnknownNameChangesNothing)
{
    PhoneDriver phone;
    BackgroundHandler& bg = phone.scene().backgroundHandler();
    STBar& bar = phone.scene().statusBar();
    SkinHandler& skins = phone.scene().skinHandler();
    struct Case {
        int skin;
        QColor plain, icons;
    } const cases[] = {{0, BackgroundHandler::BlackBGColor, QColor(255, 255, 255)},
                       {1, BackgroundHandler::WhiteBGColor, QColor(0, 0, 0)}};
    for (const Case& c : cases) {
        skins.setActiveSkin(c.skin);
        // Each round starts again from the home screen with the same icon colour, so the result
        // for "Chat" does not hang on the round before.
        bg.ChangeBG(QStringLiteral("HomeScreen"));
        bar.SetColors(QStringLiteral("black"));
        bg.ChangeBG(QStringLiteral("Chat"));
        EXPECT_FALSE(bg.wallpaperVisible());
        EXPECT_EQ(bg.plainColor(), c.plain) << c.skin;
        EXPECT_EQ(bar.iconColor, c.icons) << c.skin;

        // This is the unknown name. It follows "Chat", so changing nothing means that the list's
        // plain colour and icons stay.
        bg.ChangeBG(QStringLiteral("Kamera"));
        EXPECT_FALSE(bg.wallpaperVisible());
        EXPECT_EQ(bg.plainColor(), c.plain);
        EXPECT_EQ(bar.iconColor, c.icons);
    }
}
