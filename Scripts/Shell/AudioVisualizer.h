#pragma once
// The recorder's 32 red level bars: the lowest bins of the spectrum, each as tall as the gain
// times the root of its level, standing side by side across the middle of the screen.

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

class AudioVisualizer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    // The bars exist between opening and closing.
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    // Heights in pixels of a 1200-pixel-high screen, one per bar.
    Q_PROPERTY(QList<qreal> heights READ heights NOTIFY heightsChanged)
    Q_PROPERTY(double gain READ gain WRITE setGain NOTIFY gainChanged)
public:
    static constexpr int barCount = 32;
    static constexpr double defaultGain = 200;
    static constexpr double minGain = 50;
    static constexpr double maxGain = 1000;

    explicit AudioVisualizer(QObject* parent = nullptr);

    bool isOpen() const { return m_open; }
    QList<qreal> heights() const { return m_heights; }
    double gain() const { return m_gain; }
    void setGain(double gain);

    void OpenVisualizer();
    void CloseVisualizer();
    // One frame: the bars follow the spectrum.
    void show(const std::vector<float>& spectrum);

signals:
    void openChanged();
    void heightsChanged();
    void gainChanged();

private:
    QList<qreal> m_heights;
    double m_gain = defaultGain;
    bool m_open = false;
};
