/*
 * Shows a phone screen of fixed pixel size in a window of any size. The phone item keeps its size,
 * and fit changes just its scale and position each time the window's width or height changes. The
 * phone's size is settled in the constructor, before present shows the window.
 */
#include "app/PhoneWindow.h"

#include <QScreen>

PhoneWindow::PhoneWindow(QSize requested, bool fullscreen) : m_phoneSize(requested), m_fullscreen(fullscreen)
{
    setTitle(QStringLiteral("Kestrune"));
    setColor(Qt::black);
    if (QScreen* display = screen(); fullscreen && display) {
        // The geometry is in device-independent pixels; the ratio turns it into real ones:
        // 540x1200 at 2.0 gives 1080x2400.
        const QSize pixels = display->geometry().size() * display->devicePixelRatio();
        if (pixels.height() > pixels.width())
            m_phoneSize = pixels;
    }
    m_phone.setParentItem(contentItem());
    m_phone.setSize(m_phoneSize);
    // With the scale anchored at the top left corner, fit() can place the item by plain offsets.
    m_phone.setTransformOrigin(QQuickItem::TopLeft);
    m_phone.setClip(true);
    connect(this, &QWindow::widthChanged, this, &PhoneWindow::fit);
    connect(this, &QWindow::heightChanged, this, &PhoneWindow::fit);
}

void PhoneWindow::present()
{
    QScreen* display = screen();
    if (m_fullscreen) {
        showFullScreen();
        return;
    }
    QSize size = m_phoneSize;
    if (display) {
        const QSize room = display->availableGeometry().size();
        // The 1.0 keeps the window from growing beyond the phone: 1080x2400 in a room of 1920x1200
        // gives min(1, 1.78, 0.5), so 540x1200.
        const double scale =
            std::min({1.0, double(room.width()) / size.width(), double(room.height()) / size.height()});
        size = QSize(int(size.width() * scale), int(size.height() * scale));
    }
    resize(size);
    show();
}

void PhoneWindow::fit()
{
    const double scale =
        std::min(double(width()) / m_phoneSize.width(), double(height()) / m_phoneSize.height());
    m_phone.setScale(scale);
    // The room left over is split evenly, which centres the phone between black bars.
    m_phone.setX((width() - m_phoneSize.width() * scale) / 2);
    m_phone.setY((height() - m_phoneSize.height() * scale) / 2);
}
