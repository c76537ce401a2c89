#pragma once
// The glide of a scrolled view onto its resting place once it is let go, a time wheel onto its
// slot or the picture viewer onto its page: in every frame of the phone's animations the view
// covers a part of its way left, the longer the frame the larger, and it comes to rest exactly
// on the place.

#include <QAbstractAnimation>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class SnapGlide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    // The part of the way left that a second's frame would cover.
    static constexpr double snapSpeed = 10;

    explicit SnapGlide(QObject* parent = nullptr);

    // One frame of the glide: the offset after a frame of `frameSeconds`, exactly the target once
    // less than a tenth of a pixel is left.
    static double step(double offset, double target, double frameSeconds);

    bool running() const { return m_frames.state() == QAbstractAnimation::Running; }
    // Glides from `offset` onto `target`, reporting every frame's offset with `moved`.
    Q_INVOKABLE void start(double offset, double target);
    Q_INVOKABLE void stop();

signals:
    void moved(double offset);
    void runningChanged();

private:
    // Ticks with the animations, so that a glide takes as long as the frames it is shown in.
    class Frames : public QAbstractAnimation {
    public:
        explicit Frames(SnapGlide& glide) : m_glide(glide) {}
        int duration() const override { return -1; }
        void begin()
        {
            m_last = 0;
            start();
        }

    protected:
        void updateCurrentTime(int ms) override;

    private:
        SnapGlide& m_glide;
        int m_last = 0;
    };

    void frame(double seconds);

    Frames m_frames{*this};
    double m_offset = 0;
    double m_target = 0;
};
