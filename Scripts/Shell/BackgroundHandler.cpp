#include "Scripts/Shell/BackgroundHandler.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "platform/Log.h"
#include "platform/Screen.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>
#include <numbers>

const QColor BackgroundHandler::BlackBGColor = QColor(0, 0, 0);
const QColor BackgroundHandler::WhiteBGColor = QColor(244, 245, 247);

namespace {
// A turn about the z axis in the order x, y, z, w. Half the angle in radians is degrees * pi /
// 360, so 90 degrees give about 0.7071 for both z and w.
std::vector<double> quaternionFor(double degrees)
{
    const double half = degrees * std::numbers::pi / 360.0;
    return {0, 0, std::sin(half), std::cos(half)};
}

double degreesOf(const std::vector<double>& q)
{
    if (q.size() < 4)
        return 0; // a damaged turn shows the picture upright
    // Reverses quaternionFor from z and w alone: 0.7071 for both gives an angle of pi / 4, doubled
    // and converted 90 degrees.
    return 2.0 * std::atan2(q[2], q[3]) * 180.0 / std::numbers::pi;
}

// A word that matches none of the three gives no turn.
double turnForWord(const QString& orientation)
{
    if (orientation == words::right)
        return -90;
    if (orientation == words::left)
        return 90;
    if (orientation == words::down)
        return 180;
    return 0;
}

// Asks only for the format and the size, without decoding the whole picture. A format that cannot
// tell its size beforehand is refused too.
bool isPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid();
}
} // namespace

BackgroundHandler::BackgroundHandler(Peers peers, QObject* parent) : QObject(parent), m_peers(peers)
{
    startBrightness = m_peers.screen.brightness();
}

QStringList BackgroundHandler::backgroundImages()
{
    // Listed once, at the first call, and sorted by name: a profile stores only the index, so this
    // order decides which picture it means.
    static const QStringList presets = [] {
        QStringList paths;
        const QDir folder(QStringLiteral(":/images/BGImages"));
        for (const QString& name : folder.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
            paths << folder.filePath(name);
        return paths;
    }();
    return presets;
}

void BackgroundHandler::showPicture(const QUrl& source, QSize size)
{
    m_source = source;
    m_pictureSize = size;
    emit changed();
}

void BackgroundHandler::turnBy(double degrees)
{
    m_turn = degrees;
    emit changed();
}

void BackgroundHandler::ChangeHomescreenBG(int ImageValue)
{
    const QStringList presets = backgroundImages();
    // An index outside the list takes the nearest preset: with 5 presets, 7 becomes 4 and -1
    // becomes 0. An empty list keeps the upper bound at 0, since clamp must not get one below the
    // lower.
    const int index = std::clamp(ImageValue, 0, std::max(0, int(presets.size()) - 1));
    turnBy(0);
    m_homeSource = QUrl(QStringLiteral("image://wallpaper/preset/%1").arg(index));
    m_homeSize = images::imageSize(presets.value(index));
    homescreenPictureName = QFileInfo(presets.value(index)).baseName();
    m_homeIsFile = false;
    showPicture(m_homeSource, m_homeSize);
    imagevalue = index;
    OrientationString.clear();
    bgIsDirectoryFile = false;
    adjustBGObjectfromEdit(actOffsetX);
}

bool BackgroundHandler::showFile(const QString& path)
{
    // Read before any field changes, so a file without a readable size leaves the present
    // wallpaper in place.
    const QSize size = images::imageSize(path);
    if (!size.isValid())
        return false;
    // A new wallpaper of the same profile is written to the same path. The version makes its URL
    // differ, so that the view loads it instead of keeping the old picture.
    ++m_fileVersion;
    // One arg() for both: the encoded path holds "%2F", which a second arg() would fill.
    m_homeSource =
        QUrl(QStringLiteral("image://wallpaper/file/%1?v=%2")
                 .arg(QString::fromLatin1(QUrl::toPercentEncoding(path)), QString::number(m_fileVersion)));
    m_homeSize = size;
    homescreenPictureName.clear();
    m_homeIsFile = true;
    showPicture(m_homeSource, m_homeSize);
    return true;
}

// Reads, checks and copies the picture before it changes any field, so each return of false leaves
// the shown wallpaper as it was.
bool BackgroundHandler::SetHomeScreenBackground(const QString& path, const QString& orientation)
{
    QByteArray bytes;
    if (auto read = files::readAll(path, bytes); !read) {
        logs::error(QStringLiteral("Error: ") + read.error);
        return false;
    }
    if (!isPicture(bytes))
        return false;
    const QString folder = m_peers.store.profileFolder(m_peers.store.selectedProfileID());
    if (folder.isEmpty())
        return false;
    const QString target = folder + QStringLiteral("/Homescreen/BGImage");
    // Asked before the write, after which the folder exists either way; only the message depends
    // on it.
    const bool existed = QDir(folder + QStringLiteral("/Homescreen")).exists();
    if (auto written = files::writeAtomically(target, bytes); !written) {
        logs::error(QStringLiteral("Error: ") + written.error);
        return false;
    }
    bgFileDirectoryString = target;
    logs::message(existed ? QStringLiteral("New BG Image saved!")
                          : QStringLiteral("New Homscreen Directory Created!"));
    showFile(target);
    OrientationString = orientation;
    turnBy(turnForWord(orientation));
    // Kept as a quaternion, the form the profile stores; showHomeWallpaper turns it back into
    // degrees.
    endRotation = quaternionFor(m_turn);
    AdjustBGObject();
    bgIsDirectoryFile = true;
    emit changed();
    return true;
}

// Sets both the offset on show and actOffsetX, the one that is saved; AdjustBGObject touches only
// the first.
void BackgroundHandler::adjustBGObjectfromEdit(double offsetX)
{
    m_holderX = offsetX;
    actOffsetX = offsetX;
    emit changed();
}

void BackgroundHandler::AdjustBGObject()
{
    m_holderX = 0;
    emit changed();
}

void BackgroundHandler::showHomeWallpaper()
{
    m_wallpaperVisible = true;
    showPicture(m_homeSource, m_homeSize);
    adjustBGObjectfromEdit(actOffsetX);
    // Both are checked because LoadData can show a preset in place of a missing file and still
    // keep the orientation word; the preset must stay upright.
    const bool turned = m_homeIsFile && !OrientationString.isEmpty();
    turnBy(turned ? degreesOf(endRotation) : 0);
}

void BackgroundHandler::ChangeBG(const QString& backgroundName)
{
    const int skin = m_peers.skinHandler.activeSkin();
    STBar& bar = m_peers.sTBar;
    if (backgroundName == QLatin1String("HomeScreen")) {
        showHomeWallpaper();
        if (skin == 1) {
            bar.SetColors(QStringLiteral("black"));
            m_peers.skinHandler.setBarSkins(false);
        }
    } else if (backgroundName == QLatin1String("Phone")) {
        m_wallpaperVisible = true;
        if (skin == 0) {
            bar.SetColors(QStringLiteral("white"));
        } else if (skin == 1) {
            bar.SetColors(QStringLiteral("black"));
            m_peers.skinHandler.setBarSkins(true);
        }
    } else if (backgroundName == QLatin1String("Chat") || backgroundName == QLatin1String("ContactBook")) {
        m_wallpaperVisible = false;
        if (skin == 0) {
            m_plainColor = BlackBGColor;
        } else if (skin == 1) {
            m_plainColor = WhiteBGColor;
            bar.SetColors(QStringLiteral("white"));
            m_peers.skinHandler.setBarSkins(true);
        }
    } else if (backgroundName == QLatin1String("Blackscreen")) {
        m_wallpaperVisible = false;
        m_plainColor = BlackBGColor;
        setBrightness(0);
    } else if (backgroundName == QLatin1String("Rekorder")) {
        m_wallpaperVisible = true;
        const int design = m_peers.main.rekorderDesignValue;
        // Design 0 is shown upright, while design 1 keeps the present turn. Only the shown picture
        // is replaced, so the next "HomeScreen" brings the wallpaper back.
        if (design == 0 || design == 1) {
            if (design == 0)
                turnBy(0);
            showPicture(QUrl(QStringLiteral("image://wallpaper/rekorder/%1").arg(design)), QSize(1080, 2400));
        }
    }
    emit changed();
}

QUrl BackgroundHandler::shownSource() const
{
    if (!m_blurred || m_source.isEmpty())
        return m_source;
    QString url = m_source.toString();
    url.replace(QLatin1String("image://wallpaper/"), QLatin1String("image://wallpaper/blurred/"));
    return QUrl(url);
}

void BackgroundHandler::UpdateBlur()
{
    setBlurred(m_peers.main.blurToggle);
}

void BackgroundHandler::setBlurred(bool blurred)
{
    m_blurred = blurred;
    emit changed();
}

void BackgroundHandler::setBrightness(double value)
{
    m_peers.screen.setBrightness(value);
    // The value lives in the screen object, so this signal is what tells the view to read it
    // again.
    emit changed();
}

double BackgroundHandler::brightness() const
{
    return m_peers.screen.brightness();
}

bool BackgroundHandler::deviceDims() const
{
    return m_peers.screen.dimsItself();
}

void BackgroundHandler::LoadData(const GameDataPtr& data)
{
    const BackgroundFields& bg = data->background;
    imagevalue = bg.imagevalue;
    bgIsDirectoryFile = bg.bgIsDirectoryFile;
    bgFileDirectoryString = bg.bgFileDirectoryString;
    OrientationString = bg.OrientationString;
    // Must be set before a picture is chosen, because ChangeHomescreenBG applies this offset
    // itself.
    actOffsetX = bg.actOffsetX;
    if (!bgIsDirectoryFile) {
        ChangeHomescreenBG(imagevalue);
        return;
    }
    if (!showFile(bgFileDirectoryString)) {
        // A missing wallpaper file shows the stored preset; what the profile holds is kept.
        const QString orientation = OrientationString;
        ChangeHomescreenBG(imagevalue);
        // ChangeHomescreenBG clears the flag and the word, so both are set again after it.
        bgIsDirectoryFile = true;
        OrientationString = orientation;
        return;
    }
    if (!OrientationString.isEmpty()) {
        // A stored turn of fewer than four numbers is replaced by the upright one: 0, 0, 0, 1.
        endRotation = bg.bgObjectRotation.size() >= 4 ? bg.bgObjectRotation : quaternionFor(0);
        turnBy(degreesOf(endRotation));
    } else {
        turnBy(0);
    }
    adjustBGObjectfromEdit(actOffsetX);
}

void BackgroundHandler::SaveData(GameData& data)
{
    BackgroundFields& bg = data.background;
    bg.imagevalue = imagevalue;
    bg.bgIsDirectoryFile = bgIsDirectoryFile;
    bg.bgFileDirectoryString = bgFileDirectoryString;
    bg.OrientationString = OrientationString;
    bg.actOffsetX = actOffsetX;
    // Without an orientation word the stored rotation stays untouched; LoadData does not read it
    // in that case.
    if (!OrientationString.isEmpty())
        bg.bgObjectRotation = endRotation;
}
