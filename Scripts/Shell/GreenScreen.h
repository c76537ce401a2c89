#pragma once
// The key-colour screen for compositing, with four tracking markers; the operator steps through
// its colours.

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class GreenScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QColor markerColor READ markerColor NOTIFY changed)
    Q_PROPERTY(int panelColorValue READ panelColorValue NOTIFY changed)
    // Grows at every showing, so that the markers are made anew.
    Q_PROPERTY(int showings READ showings NOTIFY changed)
public:
    explicit GreenScreen(QObject* parent = nullptr);

    static const QList<QColor>& GSPanelColors();

    bool isVisible() const { return m_visible; }
    QColor color() const;
    QColor markerColor() const;
    int panelColorValue() const { return m_panelColorValue; }
    int showings() const { return m_showings; }

    void ShowGreenscreen();
    void Close();
    void ChangeBG(const QString& direction);

signals:
    void changed();

private:
    bool m_visible = false;
    int m_panelColorValue = 0;
    int m_showings = 0;
};
