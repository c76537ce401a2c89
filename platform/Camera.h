#pragma once
// The device's cameras: their names and which way they face, and a live picture from one of
// them, opened at a size and frame rate near the ones asked for. The newest picture is kept for
// the preview to draw; nothing is recorded.

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

struct CameraDevice {
    QString name;
    bool frontFacing = false;
};

class Camera : public QObject {
    Q_OBJECT
public:
    explicit Camera(QObject* parent = nullptr);
    ~Camera() override;

    virtual QList<CameraDevice> devices() const;
    // Lists them off the event loop, since the first look at the media system takes a while, and
    // answers on it; `context` gone first, no answer.
    virtual void listDevices(QObject* context, std::function<void(const QList<CameraDevice>&)> done);
    // Opens the device at that index of `devices()`; a later opening replaces it.
    virtual bool open(int index, QSize size, int framesPerSecond);
    virtual void play();
    // Releases the device.
    virtual void stop();
    // How far the newest picture must be turned clockwise to stand upright, in degrees, as the
    // camera marks its frames; 0 until the first frame.
    int rotation() const { return m_rotation; }

    bool playing() const { return m_playing; }
    const QImage& frame() const { return m_frame; }

signals:
    void frameChanged();
    void playingChanged();
    void rotationChanged();

protected:
    void showFrame(const QImage& frame, int rotation = 0);
    void setPlaying(bool playing);

private:
    static QList<CameraDevice> platformDevices();
    void takeFrame(const QVideoFrame& frame);

    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QVideoSink> m_sink;
    QImage m_frame;
    int m_rotation = 0;
    bool m_playing = false;
};
