#pragma once
// The camera app: a live picture from the phone's camera between a dark top band and a band of
// controls, opened each time the app is shown and released each time it is hidden. Without a
// camera it still looks like a camera app, with a dark viewfinder.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Camera;
struct CameraDevice;
class PhoneState;

class CameraApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // A camera was opened and shows its picture.
    Q_PROPERTY(bool live READ live NOTIFY changed)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY changed)
    Q_PROPERTY(QObject* camera READ camera CONSTANT)
public:
    // The preview's size and pace.
    static constexpr int previewWidth = 640;
    static constexpr int previewHeight = 480;
    static constexpr int previewFrameRate = 15;

    struct Peers {
        PhoneState& main;
        Camera& camera;
    };
    explicit CameraApp(Peers peers, QObject* parent = nullptr);
    // Cameras that outlive the scene are released with it.
    ~CameraApp() override;

    bool shown() const;
    bool live() const;
    QString deviceName() const { return m_deviceName; }
    QObject* camera() const;

    // Shows or hides the app; the camera opens when the list of cameras has come, so that
    // showing it never waits for the device.
    Q_INVOKABLE void showCameraApp(bool active);
    void Initialize(const QList<CameraDevice>& devices);
    void getCameras(const QList<CameraDevice>& devices);

    // Which of the listed cameras the preview uses: the third, as the phones this was made
    // for list their main camera there; with fewer, the first facing away, else the first.
    static int chooseCamera(const QList<bool>& frontFacing);

signals:
    void changed();

private:
    void logUsedCamera();
    Peers m_peers;
    QString m_deviceName;
    int m_showing = 0;
};
