/*
 * Paints a camera's latest frame so that it covers the item. Each frameChanged from the source
 * only refreshes hasFrame and asks for a repaint; paint fetches picture and rotation itself, so
 * frames arriving between two repaints are skipped.
 */
#include "platform/CameraPreview.h"

#include "platform/Camera.h"

#include <QPainter>

CameraPreview::CameraPreview(QQuickItem* parent) : QQuickPaintedItem(parent) {}

QObject* CameraPreview::source() const
{
    return m_camera;
}

void CameraPreview::setSource(QObject* source)
{
    // An object of another type casts to null and clears the source.
    auto* camera = qobject_cast<Camera*>(source);
    if (camera == m_camera)
        return;
    if (m_camera)
        disconnect(m_camera, nullptr, this, nullptr);
    m_camera = camera;
    if (m_camera)
        connect(m_camera, &Camera::frameChanged, this, &CameraPreview::frameChanged);
    emit sourceChanged();
    frameChanged();
}

void CameraPreview::frameChanged()
{
    const bool has = m_camera && !m_camera->frame().isNull();
    if (has != m_hasFrame) {
        m_hasFrame = has;
        emit hasFrameChanged();
    }
    update();
}

void CameraPreview::paint(QPainter* painter)
{
    if (!m_camera || m_camera->frame().isNull())
        return;
    const QImage& frame = m_camera->frame();
    const int turn = m_camera->rotation();
    const bool sideways = turn % 180 != 0;
    const QSizeF picture = sideways ? QSizeF(frame.height(), frame.width()) : QSizeF(frame.size());
    // The larger ratio covers the item. A 640x480 frame turned by 90 counts as 480x640; in a
    // 360x640 item the scale is max(0.75, 1)=1, cutting 60 from each side.
    const qreal scale = std::max(width() / picture.width(), height() / picture.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(width() / 2, height() / 2);
    painter->rotate(turn);
    painter->scale(scale, scale);
    painter->drawImage(QPointF(-frame.width() / 2.0, -frame.height() / 2.0), frame);
}
