#pragma once
// The desktop window that shows the phone's screen: 1:1 where it fits the display, else
// scaled down evenly; the mouse is the finger.

#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>

class PhoneWindow : public QQuickWindow {
    Q_OBJECT
public:
    PhoneWindow(QSize requested, bool fullscreen);

    // The phone's screen in pixels: the requested size, or the display's own on a portrait
    // display in full screen.
    QSize phoneSize() const { return m_phoneSize; }
    // The item the scene's views go into, sized to the phone's screen.
    QQuickItem* phone() { return &m_phone; }
    void present();

private:
    void fit();

    QSize m_phoneSize;
    bool m_fullscreen;
    QQuickItem m_phone;
};
