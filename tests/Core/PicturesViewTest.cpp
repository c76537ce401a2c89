// A camera's portrait JPEG, with each of the four turns in its EXIF tag, picked in the gallery
// and shown by the picture view: upright, cropped and never stretched.

#include "tests/Core/PicturesFixture.h"
#include "tests/support/PhoneDriver.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace picture_tests;
using testing_support::PhoneDriver;

namespace {
QQuickItem* showPicture(PhoneDriver& phone, const ShownPicture& picture, QRectF frame)
{
    QQmlEngine* engine = qmlEngine(phone.scene().root());
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Kestrune/Views/Core/PictureImage.qml")));
    auto* item = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("picture"), QVariant::fromValue(picture)}}));
    EXPECT_TRUE(item) << component.errorString().toStdString();
    if (!item)
        return nullptr;
    item->setParent(phone.scene().root());
    item->setParentItem(phone.scene().root());
    item->setZ(1000);
    item->setPosition(frame.topLeft());
    item->setSize(frame.size());
    return item;
}

bool near(QColor seen, QColor wanted)
{
    return std::abs(seen.red() - wanted.red()) < 60 && std::abs(seen.green() - wanted.green()) < 60 &&
           std::abs(seen.blue() - wanted.blue()) < 60;
}
} // namespace

TEST(PicturesView, APortraitPhotoStandsUprightWhicheverWayTheCameraStoredIt)
{
    PhoneDriver phone;
    Pictures& pictures = phone.scene().pictures();
    const struct {
        int exif;
        double rotation; // clockwise, as the view turns
    } cases[] = {{1, 0}, {6, 90}, {3, -180}, {8, -90}};
    QSignalSpy picks(&phone.gallery(), &Gallery::picked);
    for (const auto& c : cases) {
        const QString file = phone.path(QStringLiteral("gallery/portrait-%1.jpg").arg(c.exif));
        ASSERT_TRUE(writeFile(file, cameraJpeg(QSize(300, 400), c.exif)));
        phone.gallery().request();
        phone.gallery().pick(file);
        ASSERT_EQ(picks.size(), 1);
        const QList<QVariant> pick = picks.takeFirst();
        const QString name = QStringLiteral("Anna Maria %1").arg(c.exif);
        ASSERT_TRUE(pictures.AddProfilePicture(name, pick[1].toString(), pick[2].toInt()));
        const ShownPicture shown = pictures.LoadContactPicture(name);
        // Decoded as the file stores it: a quarter turn keeps the camera's landscape rows.
        const bool quarter = c.exif == 6 || c.exif == 8;
        EXPECT_EQ(shown.size, quarter ? QSize(400, 300) : QSize(300, 400)) << c.exif;

        const QRectF frame(240, 600, 600, 600);
        QQuickItem* view = showPicture(phone, shown, frame);
        ASSERT_TRUE(view);
        auto* image = view->findChild<QQuickItem*>(QStringLiteral("PictureImage"));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->rotation(), c.rotation) << c.exif;
        const QImage screen = phone.grab();
        EXPECT_EQ(image->property("status").toInt(), 1) << "ready";
        EXPECT_EQ(image->property("implicitWidth").toDouble() / image->property("implicitHeight").toDouble(),
                  double(shown.size.width()) / shown.size.height());
        const auto at = [&](int x, int y) {
            return screen.pixelColor(int(frame.x()) + x, int(frame.y()) + y);
        };
        // The portrait covers the square by its width, so 100 pixels of its height are cut off
        // above and below; the green corner is then 120 wide and 60 high.
        EXPECT_TRUE(near(at(300, 150), Qt::red)) << c.exif;
        EXPECT_TRUE(near(at(300, 450), Qt::blue)) << c.exif;
        EXPECT_TRUE(near(at(60, 30), Qt::green)) << c.exif << " the corner stays at the top left";
        EXPECT_TRUE(near(at(540, 30), Qt::red)) << c.exif;
        EXPECT_TRUE(near(at(60, 90), Qt::red)) << c.exif << " not stretched";
        delete view;
    }
}
