#pragma once
// The Design section: the home wallpaper (a preset or a picture from the gallery), dark mode,
// the notification switches, the colour scheme, the optional apps, the status bar's fit to the
// front camera, the lock screen's kind and code, and the frame rate, which reloads the phone.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/PopupHost.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/Shell/FrontCameraAdjustment.h"
#include "platform/Gallery.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class DesignSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(QUrl wallpaper READ wallpaper NOTIFY changed)
    Q_PROPERTY(int skin READ skin NOTIFY changed)
    Q_PROPERTY(QString frequencyText READ frequencyText CONSTANT)
    Q_PROPERTY(QList<int> frameRates READ frameRateChoices CONSTANT)
    Q_PROPERTY(QStringList frameRateCaptions READ frameRateCaptions CONSTANT)
public:
    struct Peers {
        PhoneState& main;
        SkinHandler& skinHandler;
        BackgroundHandler& background;
        DataPersistanceManager& store;
        Tooltip& tooltip;
        PopupHost& popups;
        FrontCameraAdjustment& cameraAdjustment;
        Gallery& gallery;
    };
    static const QList<int> frameRates;

    // `refreshRate` is the display's; `reload` loads the whole phone anew.
    DesignSection(Peers peers, double refreshRate, std::function<void()> reload, QObject* parent = nullptr);

    QUrl wallpaper() const { return m_peers.background.homeSource(); }
    int skin() const { return m_peers.skinHandler.activeSkin(); }
    QString frequencyText() const;
    QList<int> frameRateChoices() const { return frameRates; }
    QStringList frameRateCaptions() const;
    static QString frequencyTextFor(double refreshRate);

    Q_INVOKABLE void openPresets();
    // The Yes of the preset popup: the marked preset becomes the wallpaper.
    void SetNewBGFromPresets();
    Q_INVOKABLE void pickFromPhone();
    Q_INVOKABLE void setDarkMode(bool on);
    Q_INVOKABLE void setCallNotes(bool on);
    Q_INVOKABLE void setChatNotes(bool on);
    Q_INVOKABLE void setPopupNotes(bool on);
    Q_INVOKABLE void setSkin(int skin);
    Q_INVOKABLE void openApps();
    Q_INVOKABLE void adjustCamera();
    Q_INVOKABLE void setLockscreen(int kind);
    Q_INVOKABLE void setPassword(const QString& code);
    Q_INVOKABLE void chooseFramerate(int rate);

signals:
    void changed();

private:
    void onPicked(Gallery::Request request, const QString& path, int orientation);
    void applyFramerate(int rate);

    Peers m_peers;
    double m_refreshRate;
    std::function<void()> m_reload;
    Gallery::Request m_wallpaperRequest = 0;
};
