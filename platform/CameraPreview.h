#pragma once
// Draws a camera's newest picture, turned upright and filling its box as a camera app's
// viewfinder does: cut at the edges rather than shown small.

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class Camera;

class CameraPreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)
public:
    explicit CameraPreview(QQuickItem* parent = nullptr);

    QObject* source() const;
    void setSource(QObject* source);
    bool hasFrame() const { return m_hasFrame; }
    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void hasFrameChanged();

private:
    void frameChanged();

    Camera* m_camera = nullptr;
    bool m_hasFrame = false;
};
