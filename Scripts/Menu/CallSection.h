#pragma once
// The Call section: whether calls are logged and notified, the automatic black screen, the call
// timer, the incoming caller's picture, its size, name and number, the ringing vibration and
// how long an outgoing call rings before it is answered.

#include "Scripts/Core/NameList.h"
#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/ShownPicture.h"
#include "Scripts/Core/Tooltip.h"
#include "platform/Gallery.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CallSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(bool sensorAvailable READ sensorAvailable NOTIFY changed)
    Q_PROPERTY(bool blackScreenInEffect READ blackScreenInEffect NOTIFY changed)
    Q_PROPERTY(ShownPicture icPreview READ icPreview NOTIFY changed)
    Q_PROPERTY(QString waitLabel READ waitLabel NOTIFY changed)
public:
    struct Peers {
        PhoneState& main;
        Pictures& pictures;
        const NameList& nameList;
        Gallery& gallery;
        Tooltip& tooltip;
    };
    // Above this many seconds an outgoing call waits for the operator's key.
    static constexpr int manualWait = 11;

    explicit CallSection(Peers peers, QObject* parent = nullptr);

    // Without a proximity sensor nothing can blank the screen, so the switch goes off.
    void start(bool sensorAvailable);

    bool sensorAvailable() const { return m_sensorAvailable; }
    // Whether a call blanks the screen: only with a sensor, whatever a profile loaded since holds.
    bool blackScreenInEffect() const { return m_sensorAvailable && m_peers.main.useSensors; }
    ShownPicture icPreview() const { return m_peers.pictures.LoadICProfilepicture(); }
    QString waitLabel() const;
    static QString waitLabelFor(double wait);

    Q_INVOKABLE void setCallNotification(bool on);
    Q_INVOKABLE void setUseSensors(bool on);
    Q_INVOKABLE void setCallTimer(bool on);
    Q_INVOKABLE void setVibration(bool on);
    Q_INVOKABLE void pickPicture();
    Q_INVOKABLE void deletePicture();
    Q_INVOKABLE void setPictureMode(int mode);
    Q_INVOKABLE void setName(const QString& name);
    Q_INVOKABLE void setNumber(const QString& number);
    // "Random Nummer": a number from the mobile table becomes the incoming caller's.
    Q_INVOKABLE void randomNumber();
    Q_INVOKABLE void setWait(double seconds);

    // A number from the mobile table; the table's last entry is never drawn.
    static QString generateRandomNumber(const NameList& names);

signals:
    void changed();

private:
    void onPicked(Gallery::Request request, const QString& path, int orientation);

    Peers m_peers;
    bool m_sensorAvailable = false;
    Gallery::Request m_pictureRequest = 0;
};
