/*
 * Runs the camera preview along with the app's visibility. Showing asks for the device list; when
 * it arrives, Initialize lets getCameras choose and open a camera if the profile enables it, and
 * then playback is started. Hiding stops the camera and clears its name, and an empty name also
 * keeps rotation changes out of the log.
 */
#include "Scripts/Shell/CameraApp.h"

#include "Scripts/Core/PhoneState.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Log.h"

CameraApp::CameraApp(Peers peers, QObject* parent) : QObject(parent), m_peers(peers)
{
    connect(&m_peers.camera, &Camera::playingChanged, this, &CameraApp::changed);
    // The turn is known with the frames; a camera whose frames come turned is logged again.
    connect(&m_peers.camera, &Camera::rotationChanged, this, [this] {
        if (!m_deviceName.isEmpty())
            logUsedCamera();
    });
}

CameraApp::~CameraApp()
{
    m_peers.camera.stop();
}

bool CameraApp::shown() const
{
    return m_peers.main.CameraCanvas;
}

bool CameraApp::live() const
{
    return m_peers.camera.playing();
}

QObject* CameraApp::camera() const
{
    return &m_peers.camera;
}

int CameraApp::chooseCamera(const QList<bool>& frontFacing)
{
    // The result is an index into the list: front, back gives 1; front, front gives 0; an empty
    // list gives -1.
    if (frontFacing.size() >= 3)
        return 2;
    const qsizetype back = frontFacing.indexOf(false);
    return back >= 0 ? int(back) : (frontFacing.isEmpty() ? -1 : 0);
}

void CameraApp::showCameraApp(bool active)
{
    m_peers.main.set(&PhoneState::CameraCanvas, active);
    // Each call takes a new number, and the list's callback keeps the number of its own call.
    // After show (1), hide (2), show (3), the list asked for by the first call finds 3 instead of
    // 1 and is dropped, so only the latest showing opens a camera.
    const int showing = ++m_showing;
    if (!active) {
        m_peers.camera.stop();
        m_deviceName.clear();
        emit changed();
        return;
    }
    emit changed();
    // A hide before the list comes opens nothing.
    m_peers.camera.listDevices(this, [this, showing](const QList<CameraDevice>& devices) {
        if (showing != m_showing)
            return;
        Initialize(devices);
        if (devices.isEmpty()) {
            logs::message(QStringLiteral("Cant Play Camera - couldn´t find..."));
            return;
        }
        m_peers.camera.play();
    });
}

void CameraApp::Initialize(const QList<CameraDevice>& devices)
{
    if (m_peers.main.cameraEnabled)
        getCameras(devices);
}

void CameraApp::getCameras(const QList<CameraDevice>& devices)
{
    device::requestPermission(device::permissions::camera);
    device::requestPermission(device::permissions::readPictures);
    if (devices.isEmpty()) {
        logs::message(QStringLiteral("No Camera found!"));
        return;
    }
    logs::message(QStringLiteral("Getting Camera devices..."));
    QList<bool> frontFacing;
    for (const CameraDevice& device : devices) {
        logs::message(QStringLiteral("Kamera Name: ") + device.name);
        logs::message(QStringLiteral("Frontkamera: ") +
                      (device.frontFacing ? QStringLiteral("True") : QStringLiteral("False")));
        frontFacing << device.frontFacing;
    }
    // The flags were gathered in list order, so the index fits devices too. The early return for
    // an empty list rules out -1, which would be out of range for devices[index] below.
    const int index = chooseCamera(frontFacing);
    if (!m_peers.camera.open(index, QSize(previewWidth, previewHeight), previewFrameRate)) {
        logs::warning(QStringLiteral("Camera could not be opened: ") + devices[index].name);
        return;
    }
    m_deviceName = devices[index].name;
    logUsedCamera();
    emit changed();
}

void CameraApp::logUsedCamera()
{
    logs::message(QStringLiteral("Using Camera: ") + m_deviceName + QStringLiteral(" / Rotation: ") +
                  QString::number(m_peers.camera.rotation()));
}
