#pragma once
// What lies behind the phone's screens: the home wallpaper (a preset or a picked picture, with
// its turn and offset), a plain colour behind the lists, the recorder's picture or black; and
// the screen's brightness.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/IDataPersistance.h"
#include "Scripts/Shell/STBar.h"

#include <QColor>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class DataPersistanceManager;
class Screen;

class BackgroundHandler : public QObject, public IDataPersistance {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(bool wallpaperVisible READ wallpaperVisible NOTIFY changed)
    Q_PROPERTY(QUrl wallpaperSource READ wallpaperSource NOTIFY changed)
    Q_PROPERTY(QUrl shownSource READ shownSource NOTIFY changed)
    Q_PROPERTY(QUrl homeSource READ homeSource NOTIFY changed)
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY changed)
    Q_PROPERTY(double wallpaperTurn READ wallpaperTurn NOTIFY changed)
    Q_PROPERTY(double offsetX READ offsetX NOTIFY changed)
    Q_PROPERTY(bool blurred READ blurred NOTIFY changed)
    Q_PROPERTY(QColor plainColor READ plainColor NOTIFY changed)
    Q_PROPERTY(double brightness READ brightness NOTIFY changed)
    Q_PROPERTY(bool deviceDims READ deviceDims NOTIFY changed)
public:
    struct Peers {
        PhoneState& main;
        SkinHandler& skinHandler;
        STBar& sTBar;
        Screen& screen;
        const DataPersistanceManager& store;
    };
    explicit BackgroundHandler(Peers peers, QObject* parent = nullptr);

    // The preset wallpapers in their fixed order; index 12 is a new profile's.
    static QStringList backgroundImages();
    static const QColor BlackBGColor;
    static const QColor WhiteBGColor;

    void ChangeBG(const QString& backgroundName);
    void ChangeHomescreenBG(int ImageValue);
    // Copies a picked picture into the profile and shows it; false when nothing changed.
    bool SetHomeScreenBackground(const QString& path, const QString& orientation);
    void adjustBGObjectfromEdit(double offsetX);
    void AdjustBGObject();
    // The blur switch: the home wallpaper is blurred while the profile asks for it.
    void UpdateBlur();
    void setBlurred(bool blurred);

    void setBrightness(double value);
    double brightness() const;
    // The device darkens its own screen, so the views must not be dimmed as well.
    bool deviceDims() const;
    double startBrightness = 1.0;

    void LoadData(const GameDataPtr& data) override;
    void SaveData(GameData& data) override;

    bool wallpaperVisible() const { return m_wallpaperVisible; }
    QUrl wallpaperSource() const { return m_source; }
    // The home wallpaper, whatever is shown behind the screen on show.
    QUrl homeSource() const { return m_homeSource; }
    QSize homeSize() const { return m_homeSize; }
    // The picture as drawn: the wallpaper's blurred version while the blur is on.
    QUrl shownSource() const;
    QSize pictureSize() const { return m_pictureSize; }
    // Counter-clockwise degrees, as the orientation words and the stored turn count.
    double wallpaperTurn() const { return m_turn; }
    double offsetX() const { return m_holderX; }
    bool blurred() const { return m_blurred; }
    QColor plainColor() const { return m_plainColor; }

    int imagevalue = 12;
    bool bgIsDirectoryFile = false;
    QString bgFileDirectoryString;
    QString OrientationString;
    double actOffsetX = 0.0;
    // The picked wallpaper's turn about the view axis as x, y, z, w.
    std::vector<double> endRotation{0, 0, 0, 1};
    QString homescreenPictureName; // the preset's name, or "" for a picked picture

signals:
    void changed();

private:
    void showHomeWallpaper();
    void showPicture(const QUrl& source, QSize size);
    bool showFile(const QString& path);
    void turnBy(double degrees);

    Peers m_peers;
    bool m_wallpaperVisible = true;
    QUrl m_source;
    QSize m_pictureSize;
    QUrl m_homeSource;
    QSize m_homeSize;
    double m_turn = 0;
    double m_holderX = 0;
    bool m_blurred = false;
    QColor m_plainColor = BlackBGColor;
    int m_fileVersion = 0;
    bool m_homeIsFile = false; // the home wallpaper on show is a picked picture
};
