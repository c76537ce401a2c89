/*
 * Streams one camera through Qt Multimedia into a stored image. open builds a session, a camera
 * and a sink and joins them, play starts the stream, and each frame then runs from the sink
 * through takeFrame to showFrame, which keeps it and signals. stop tears the three objects down
 * and empties the stored picture.
 */
#include "platform/Camera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtConcurrent>

#include <cstdlib>
#include <limits>

Camera::Camera(QObject* parent) : QObject(parent) {}

Camera::~Camera()
{
    Camera::stop();
}

QList<CameraDevice> Camera::devices() const
{
    return platformDevices();
}

QList<CameraDevice> Camera::platformDevices()
{
    QList<CameraDevice> found;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        found.append({device.description(), device.position() == QCameraDevice::FrontFace});
    return found;
}

void Camera::listDevices(QObject* context, std::function<void(const QList<CameraDevice>&)> done)
{
    // platformDevices is static, so the worker thread touches no member of this object.
    auto* watcher = new QFutureWatcher<QList<CameraDevice>>(this);
    // Connected before setFuture, so that a quick result cannot finish unheard.
    connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    // With the context gone nobody would run the handler that deletes the watcher, so it is
    // deleted here.
    connect(context, &QObject::destroyed, watcher, &QObject::deleteLater);
    watcher->setFuture(QtConcurrent::run(&Camera::platformDevices));
}

bool Camera::open(int index, QSize size, int framesPerSecond)
{
    // Runs before the index is checked, so a refused index also leaves the previous camera closed.
    stop();
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    if (index < 0 || index >= inputs.size())
        return false;
    const QCameraDevice& device = inputs[index];
    m_session = std::make_unique<QMediaCaptureSession>();
    m_camera = std::make_unique<QCamera>(device);
    m_sink = std::make_unique<QVideoSink>();
    // The format nearest the size asked for that reaches the frame rate.
    QCameraFormat best;
    // Distance adds the differences of width and height. Asked for 1280x720, a 1920x1080 format is
    // 640+360=1000 away and 640x480 is 640+240=880, so the smaller wins. On a tie the earlier
    // format stays.
    int bestDistance = std::numeric_limits<int>::max();
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize resolution = format.resolution();
        const int distance =
            std::abs(resolution.width() - size.width()) + std::abs(resolution.height() - size.height());
        if (format.maxFrameRate() >= framesPerSecond && distance < bestDistance) {
            best = format;
            bestDistance = distance;
        }
    }
    // When no format reaches the frame rate, best is still null and the camera keeps its own
    // default.
    if (!best.isNull())
        m_camera->setCameraFormat(best);
    m_session->setCamera(m_camera.get());
    m_session->setVideoSink(m_sink.get());
    connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &Camera::takeFrame);
    return true;
}

void Camera::play()
{
    if (!m_camera)
        return;
    m_camera->start();
    setPlaying(true);
}

void Camera::stop()
{
    if (m_camera)
        m_camera->stop();
    // The session goes first because it refers to the camera and the sink by plain pointers.
    m_session.reset();
    m_camera.reset();
    m_sink.reset();
    setPlaying(false);
    m_frame = {};
    m_rotation = 0;
}

void Camera::takeFrame(const QVideoFrame& frame)
{
    // The picture comes as the sensor sees it; the frame tells how it must be turned.
    showFrame(frame.toImage(), int(frame.rotationAngle()));
}

void Camera::showFrame(const QImage& frame, int rotation)
{
    // Stored before any signal, so that a slot reading frame() gets the new picture; a changed
    // rotation is announced ahead of the frame it belongs to.
    m_frame = frame;
    if (frame.isNull()) {
        m_rotation = 0;
    } else if (rotation != m_rotation) {
        m_rotation = rotation;
        emit rotationChanged();
    }
    emit frameChanged();
}

void Camera::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged();
}
