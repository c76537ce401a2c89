// The camera app: which camera it takes, opening a moment after it shows and releasing the
// camera when it hides, with and without a camera, and the scene's switch that turns it off.
// These machines have no camera: the stand-in lists cameras and delivers test pictures.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Shell/CameraApp.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {
void showCameraIcon(PhoneDriver& phone)
{
    phone.scene().main().ABCameraToggle = true;
    phone.scene().main().showScreen(QStringLiteral("HomeScreen"), true);
    phone.advance(300);
}

QStringList logged(PhoneDriver& phone, const std::function<void()>& action)
{
    QStringList lines;
    QObject context;
    QObject::connect(&phone.log(), &Log::logged, &context,
                     [&lines](LogType, const QString& text, const QString&) { lines << text; });
    action();
    return lines;
}
} // namespace

TEST(CameraApp, TakesTheThirdCameraOrTheFirstFacingAway)
{
    struct Case {
        QList<bool> frontFacing;
        int chosen;
    };
    const Case cases[] = {{{}, -1},
                          {{true}, 0},
                          {{true, false}, 1},
                          {{false, true}, 0},
                          {{true, true}, 0},
                          {{true, true, false}, 2},
                          {{false, false, true, false}, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(CameraApp::chooseCamera(c.frontFacing), c.chosen) << c.frontFacing.size();
}

TEST(CameraApp, OpensAfterShowingShowsThePictureAndReleasesTheCameraOnTheWayBack)
{
    PhoneDriver phone;
    StandInCamera& camera = phone.camera();
    camera.listed = {{QStringLiteral("Frontkamera"), true}, {QStringLiteral("Hauptkamera"), false}};
    camera.holdList = true;
    showCameraIcon(phone);
    QStringList lines = logged(phone, [&] {
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABCamera"))));
        EXPECT_TRUE(phone.find(QStringLiteral("CameraShutter"))) << "the screen is up at once";
        EXPECT_EQ(camera.openings, 0) << "the camera opens when the list has come";
        camera.answerList();
        phone.advance(100);
    });
    camera.holdList = false;
    EXPECT_EQ(camera.opened, 1);
    EXPECT_EQ(camera.askedSize, QSize(640, 480));
    EXPECT_EQ(camera.askedRate, 15);
    EXPECT_TRUE(camera.playing());
    EXPECT_EQ(lines, (QStringList{"Getting Camera devices...", "Kamera Name: Frontkamera",
                                  "Frontkamera: True", "Kamera Name: Hauptkamera", "Frontkamera: False",
                                  "Using Camera: Hauptkamera / Rotation: 0"}));

    camera.deliverFrame();
    phone.advance(50);
    QQuickItem* display = phone.find(QStringLiteral("cameraDisplay"));
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->property("hasFrame").toBool());
    // The sky of the test picture fills the top of the viewfinder.
    const QImage shot = phone.grab();
    const QPointF inSky = display->mapToScene(QPointF(display->width() / 2, display->height() / 10));
    const QColor sky = shot.pixelColor(inSky.toPoint());
    EXPECT_GT(sky.blue(), 200) << sky.name().toStdString();
    EXPECT_GT(sky.blue(), sky.red());

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("CameraBack"))));
    phone.advance(100);
    EXPECT_FALSE(camera.playing());
    EXPECT_EQ(camera.opened, -1) << "hiding releases the camera";
    EXPECT_FALSE(phone.find(QStringLiteral("CameraShutter")));
    EXPECT_TRUE(phone.find(QStringLiteral("ABCamera")));

    // Every showing opens it anew.
    phone.tap(phone.find(QStringLiteral("ABCamera")));
    phone.advance(100);
    EXPECT_EQ(camera.openings, 2);
    EXPECT_TRUE(camera.playing());
}

TEST(CameraApp, TheFramesTurnTurnsThePreviewAndIsLogged)
{
    struct Case {
        int rotation;
        bool skyAtRight;
    };
    for (const Case c : {Case{90, true}, Case{270, false}}) {
        PhoneDriver phone;
        phone.camera().listed = {{QStringLiteral("Hauptkamera"), false}};
        showCameraIcon(phone);
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABCamera"))));
        phone.advance(100);
        const QStringList lines = logged(phone, [&] {
            phone.camera().deliverFrame(0, c.rotation);
            phone.camera().deliverFrame(1, c.rotation);
            phone.advance(50);
        });
        EXPECT_EQ(lines, QStringList{"Using Camera: Hauptkamera / Rotation: " + QString::number(c.rotation)});
        EXPECT_EQ(phone.camera().rotation(), c.rotation);

        // The sky, the top of the sensor's picture, stands at the side the turn takes it to.
        QQuickItem* display = phone.find(QStringLiteral("cameraDisplay"));
        ASSERT_TRUE(display);
        const QImage shot = phone.grab();
        const auto at = [&](qreal fx) {
            return shot.pixelColor(
                display->mapToScene(QPointF(display->width() * fx, display->height() / 2)).toPoint());
        };
        const QColor right = at(0.9), left = at(0.1);
        const QColor sky = c.skyAtRight ? right : left, meadow = c.skyAtRight ? left : right;
        EXPECT_GT(sky.blue(), 200) << c.rotation << " " << sky.name().toStdString();
        EXPECT_GT(meadow.green(), meadow.blue()) << c.rotation << " " << meadow.name().toStdString();
    }
}

TEST(CameraApp, WithoutACameraTheScreenStillLooksLikeACameraApp)
{
    PhoneDriver phone;
    showCameraIcon(phone);
    const QStringList lines = logged(phone, [&] {
        phone.tap(phone.find(QStringLiteral("ABCamera")));
        phone.advance(100);
    });
    EXPECT_EQ(lines,
              (QStringList{"No Camera found!", QString::fromUtf8("Cant Play Camera - couldn´t find...")}));
    for (const char* part : {"CameraShutter", "CameraBack", "midPanel", "LastPicture"})
        EXPECT_TRUE(phone.find(QString::fromLatin1(part))) << part;
    EXPECT_FALSE(phone.find(QStringLiteral("cameraDisplay")));
    EXPECT_TRUE(phone.findText(QStringLiteral("FOTO")));
    EXPECT_FALSE(phone.find(QStringLiteral("ABCamera"))) << "the app covers the home screen";
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("CameraBack"))));
    EXPECT_TRUE(phone.find(QStringLiteral("ABCamera")));
}

TEST(CameraApp, AHideBeforeTheCameraOpensOpensNothing)
{
    PhoneDriver phone;
    phone.camera().listed = {{QStringLiteral("Hauptkamera"), false}};
    phone.camera().holdList = true;
    showCameraIcon(phone);
    phone.tap(phone.find(QStringLiteral("ABCamera")));
    phone.scene().cameraApp().showCameraApp(false);
    phone.camera().answerList();
    phone.advance(200);
    EXPECT_EQ(phone.camera().openings, 0);
    EXPECT_FALSE(phone.camera().playing());
}

TEST(CameraApp, TheScenesSwitchTurnsTheIconOff)
{
    PhoneDriver phone({.settingsJson = R"({"cameraEnabled": false})"});
    phone.camera().listed = {{QStringLiteral("Hauptkamera"), false}};
    showCameraIcon(phone);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABCamera"))));
    phone.advance(200);
    EXPECT_FALSE(phone.scene().cameraApp().shown());
    EXPECT_FALSE(phone.find(QStringLiteral("CameraShutter")));
    EXPECT_EQ(phone.camera().openings, 0);
}

TEST(CameraApp, TheAlarmAndTheFullScreenModesCoverIt)
{
    PhoneDriver phone;
    showCameraIcon(phone);
    phone.tap(phone.find(QStringLiteral("ABCamera")));
    phone.advance(100);
    for (Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_B}) {
        phone.tapKey(key);
        phone.advance(300);
        EXPECT_FALSE(phone.find(QStringLiteral("CameraShutter"))) << "covered by key " << key;
        phone.tapKey(key);
        phone.advance(300);
    }
    EXPECT_TRUE(phone.find(QStringLiteral("CameraShutter")));
}

// The operator's way home, the green screen's end (which brings the home screen back), the lock
// and a call leave the camera: it stayed over the home screen, the lock screen and the dial pad
// that the call left.
TEST(CameraApp, TheWayHomeTheLockAndACallLeaveIt)
{
    const std::vector<std::vector<Qt::Key>> ways = {
        {Qt::Key_Q}, {Qt::Key_G, Qt::Key_G}, {Qt::Key_L}, {Qt::Key_Space, Qt::Key_Space}};
    for (const auto& keys : ways) {
        PhoneDriver phone;
        showCameraIcon(phone);
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABCamera"))));
        phone.advance(100);
        for (Qt::Key key : keys) {
            phone.tapKey(key);
            phone.advance(300);
        }
        EXPECT_FALSE(phone.scene().cameraApp().shown()) << "key " << keys.front();
        EXPECT_FALSE(phone.find(QStringLiteral("CameraShutter"))) << "key " << keys.front();
    }

    PhoneDriver phone;
    showCameraIcon(phone);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABCamera"))));
    phone.tapKey(Qt::Key_Space);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("Call_Start"))));
    phone.tapKey(Qt::Key_Space);
    phone.advance(300);
    EXPECT_TRUE(phone.find(QStringLiteral("Button_5"))) << "the dial pad the call left";
    EXPECT_FALSE(phone.scene().cameraApp().shown());
}

// The camera screen and the recorder keep every touch: a tap where the home screen's dock icons
// lie under them opens nothing under them, on a small phone and a large one.
TEST(CameraApp, TouchesOnTheCameraAndTheRecorderStayOnThem)
{
    for (const QSize size : {QSize(720, 1600), QSize(1080, 2400)})
        for (const char* app : {"ABCamera", "ABRecorder"}) {
            PhoneDriver phone({.size = size});
            phone.scene().main().ABRecorderToggle = true;
            showCameraIcon(phone);
            std::vector<QPointF> icons;
            for (const char* name : {"ABPhone", "ABContacts", "ABChat", "ABSettings"}) {
                QQuickItem* icon = phone.find(QString::fromLatin1(name));
                ASSERT_TRUE(icon) << name;
                icons.push_back(icon->mapToScene(icon->boundingRect().center()));
            }
            ASSERT_TRUE(phone.tap(phone.find(QString::fromLatin1(app))));
            phone.advance(300);
            for (const QPointF point : icons) {
                phone.tapAt(point);
                phone.advance(300);
                const MAIN& main = phone.scene().main();
                EXPECT_FALSE(phone.scene().chat().listShown() || main.PhoneCanvas || main.MainMenuCanvas ||
                             phone.scene().contactBook().showContactBook())
                    << app << " at " << point.x() << "," << point.y() << " on " << size.width();
            }
        }
}
